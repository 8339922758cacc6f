#include "compara.h"

#include <algorithm>
#include <cstring>

#include "clase_archivo.h"
#include "cp1252.h"
#include "detalle.h"
#include "registro.h"
#include "texto.h"

namespace {

// The widths of the fields side by side in the key, in the order of the line.
constexpr std::size_t kTipo = registro::kTipo.nLargo;
constexpr std::size_t kCurp = registro::kCurp.nLargo;
constexpr std::size_t kClave = registro::kClave.nLargo;

}  // namespace

TClaveRegistro TClaveRegistro::DeLinea(std::string_view cLinea) {
  TClaveRegistro k;
  const std::string_view cTipo = registro::Tipo(cLinea);
  const TipoRegistro tipo = TipoDe(cTipo);
  std::memcpy(k.c.data(), cTipo.data(), cTipo.size());
  if (LlevaCurp(tipo)) {
    const std::string_view curp = registro::Curp(cLinea);
    std::memcpy(k.c.data() + kTipo, curp.data(), curp.size());
  }
  if (EsDetalle(tipo)) {
    const std::string_view clave = registro::Clave(cLinea);
    std::memcpy(k.c.data() + kTipo + kCurp, clave.data(), clave.size());
  }
  return k;
}

std::string_view TClaveRegistro::Curp() const {
  return LlevaCurp(TipoDe(Tipo())) ? std::string_view(c.data() + kTipo, kCurp) : std::string_view();
}

std::string_view TClaveRegistro::Clave() const {
  return EsDetalle(TipoDe(Tipo())) ? std::string_view(c.data() + kTipo + kCurp, kClave)
                                   : std::string_view();
}

std::int64_t TFilaComparacion::Antes() const {
  return Cuenta(Situacion::kCorregido) + Cuenta(Situacion::kPersiste) +
         Cuenta(Situacion::kNoReenviado);
}

std::int64_t TFilaComparacion::Ahora() const {
  return Cuenta(Situacion::kPersiste) + Cuenta(Situacion::kNuevo);
}

std::size_t TComparacion::Hash::operator()(const TClaveRegistro& k) const {
  return std::hash<std::string_view>()(std::string_view(k.c.data(), k.c.size()));
}

std::size_t TComparacion::Hash::operator()(const ClaveCodigo& k) const {
  return (*this)(k.clave) ^ (static_cast<std::size_t>(k.nCodigo) * 0x9E3779B97F4A7C15ull);
}

void TComparacion::Entrada(const TResultado& e) {
  if (e.nClase != kClaseRechazo) return;
  if (e.nLinea != nLineaPendiente_) {
    nPendientes_ = 0;
    nLineaPendiente_ = e.nLinea;
  }
  if (nPendientes_ == pendientes_.size()) pendientes_.emplace_back();
  Pendiente& p = pendientes_[nPendientes_++];
  p.nCodigo = e.nCodigo;
  p.cTitulo.assign(e.cTitulo);
  p.nCitaDesde = e.nCitaDesde;
  p.nCitaLargo = e.nCitaLargo;
}

void TComparacion::RegistroAnterior(std::int64_t nLinea, std::string_view cLinea, bool lRechazada) {
  const bool conCodigos = lRechazada && nLineaPendiente_ == nLinea;
  nLineaPendiente_ = -1;
  if (!conCodigos) return;
  const TClaveRegistro clave = TClaveRegistro::DeLinea(cLinea);
  registros_.try_emplace(clave, Registro{nLinea, 0});
  for (std::size_t i = 0; i < nPendientes_; ++i) {
    const Pendiente& p = pendientes_[i];
    const ClaveCodigo k{clave, p.nCodigo};
    if (!indice_.try_emplace(k, static_cast<std::uint32_t>(anteriores_.size())).second) continue;
    anteriores_.push_back({k, nLinea, titulos_.size(), static_cast<std::uint32_t>(p.cTitulo.size()),
                           p.nCitaDesde, p.nCitaLargo, false});
    titulos_ += p.cTitulo;
  }
}

void TComparacion::RegistroActual(std::int64_t nLinea, std::string_view cLinea, bool lRechazada) {
  const bool conCodigos = lRechazada && nLineaPendiente_ == nLinea;
  nLineaPendiente_ = -1;
  const TClaveRegistro clave = TClaveRegistro::DeLinea(cLinea);
  const auto registro = registros_.find(clave);
  if (registro != registros_.end() && registro->second.nLineaActual == 0)
    registro.value().nLineaActual = nLinea;
  if (!conCodigos) return;
  for (std::size_t i = 0; i < nPendientes_; ++i) {
    const Pendiente& p = pendientes_[i];
    const ClaveCodigo k{clave, p.nCodigo};
    // A pair seen before in this file was handed on then: a persisting one is marked in the
    // earlier file's table, a new one kept apart.
    const auto anterior = registro != registros_.end() ? indice_.find(k) : indice_.end();
    if (anterior != indice_.end()) {
      RechazoAnterior& a = anteriores_[anterior->second];
      if (a.lPersiste) continue;
      a.lPersiste = true;
      Entrega(k, Situacion::kPersiste, p.cTitulo, p.nCitaDesde, p.nCitaLargo, a.nLinea, nLinea);
    } else if (nuevos_.insert(k).second) {
      const std::int64_t antes = registro != registros_.end() ? registro->second.nLineaAnterior : 0;
      Entrega(k, Situacion::kNuevo, p.cTitulo, p.nCitaDesde, p.nCitaLargo, antes, nLinea);
    }
  }
}

void TComparacion::Termina() {
  for (const RechazoAnterior& a : anteriores_) {
    if (a.lPersiste) continue;
    const std::int64_t actual = registros_.at(a.clave.clave).nLineaActual;
    const std::string_view titulo(titulos_.data() + a.nTitulo, a.nLargoTitulo);
    Entrega(a.clave, actual != 0 ? Situacion::kCorregido : Situacion::kNoReenviado, titulo,
            a.nCitaDesde, a.nCitaLargo, a.nLinea, actual);
  }
}

void TComparacion::Entrega(const ClaveCodigo& k, Situacion e, std::string_view cTitulo,
                           int nCitaDesde, int nCitaLargo, std::int64_t nAnterior,
                           std::int64_t nActual) {
  ++nSituacion_[static_cast<int>(e)];
  const auto [fila, nueva] = filas_.try_emplace({std::string(k.clave.Tipo()), k.nCodigo});
  if (nueva) {
    fila->second.cTipo = k.clave.Tipo();
    fila->second.nCodigo = k.nCodigo;
    fila->second.cTitulo = TituloDeCodigo(cTitulo, nCitaDesde, nCitaLargo);
  }
  ++fila->second.nSituacion[static_cast<int>(e)];
  if (destino_) destino_({k.clave, k.nCodigo, e, cTitulo, nAnterior, nActual});
}

Situacion TComparacion::SituacionActual(const TClaveRegistro& clave, int nCodigo) const {
  return indice_.contains(ClaveCodigo{clave, nCodigo}) ? Situacion::kPersiste : Situacion::kNuevo;
}

TResumenComparacion TComparacion::Resumen() const {
  TResumenComparacion r;
  std::copy(std::begin(nSituacion_), std::end(nSituacion_), std::begin(r.nSituacion));
  for (const auto& [clave, fila] : filas_) r.filas.push_back(fila);
  std::stable_sort(
      r.filas.begin(), r.filas.end(), [](const TFilaComparacion& a, const TFilaComparacion& b) {
        return a.Antes() + a.Cuenta(Situacion::kNuevo) > b.Antes() + b.Cuenta(Situacion::kNuevo);
      });
  return r;
}

// The view of both runs: what they tell goes on to the caller's view, their entries and records
// to the comparison.
class TComparaArchivos::Lector : public Vista {
 public:
  Lector(Vista& vista, TComparacion& comparacion) : vista_(vista), comparacion_(comparacion) {}
  bool lActual = false;

  void Progreso(const TProgreso& p) override { vista_.Progreso(p); }
  void Informa(std::string_view cMensaje) override {
    vista_.Informa(std::string(kArchivosComparados[lActual ? 1 : 0]) + ": " +
                   std::string(cMensaje));
  }
  void Reinicia() override { vista_.Reinicia(); }
  void Abierto() override { vista_.Abierto(); }
  void Agrega(const std::shared_ptr<const TResultado>& e) override { comparacion_.Entrada(*e); }
  void Registro(std::int64_t nLinea, std::string_view cLinea, bool lRechazada) override {
    if (lActual)
      comparacion_.RegistroActual(nLinea, cLinea, lRechazada);
    else
      comparacion_.RegistroAnterior(nLinea, cLinea, lRechazada);
  }
  void Bombea() override { vista_.Bombea(); }
  void Final(const TProgreso& p) override { vista_.Final(p); }

 private:
  Vista& vista_;
  TComparacion& comparacion_;
};

TComparaArchivos::TComparaArchivos(Vista& vista, TComparacion::Destino destino)
    : comparacion_(std::make_shared<TComparacion>(std::move(destino))),
      lector_(std::make_unique<Lector>(vista, *comparacion_)),
      analizador_(*lector_) {
  analizador_.nGuardaPorClase = 0;  // the comparison keeps what it needs of every entry
}

TComparaArchivos::~TComparaArchivos() = default;

bool TComparaArchivos::Compara(const std::string& cAnterior, const std::string& cActual) {
  lRechazado_ = false;
  analizador_.dFechaProceso = dFechaProceso;
  const std::string* archivos[2] = {&cAnterior, &cActual};
  for (nArchivo_ = 0; nArchivo_ < 2; ++nArchivo_) {
    lector_->lActual = nArchivo_ == 1;
    analizador_.lEntradaEstandar = *archivos[nArchivo_] == "-";
    analizador_.AnalizarArchivo2(*archivos[nArchivo_]);
    resumen_[nArchivo_] = analizador_.Resumen();
    const TResumen& leido = resumen_[nArchivo_];
    if (!leido.lAbierto) return false;
    // A run stopped short leaves nothing to say of what was not read.
    if (leido.eEstado == EstadoFinal::kCancelado) return true;
    if (ClaseDe(leido) == ClaseArchivo::kMovimientos) {
      lRechazado_ = true;
      return false;
    }
  }
  nArchivo_ = 1;
  comparacion_->Termina();
  return true;
}
