/*
 * Matches the rejections of two runs by record and code. Entrada buffers a line's codes and the
 * record call for that same line uses them up: the earlier run fills the table of pairs, the later
 * one marks those pairs or adds new ones. Termina then walks the earlier pairs to tell fixed from
 * not resent, so it must come after both runs. Each situation leaves through Entrega, which counts
 * it and hands it on. Lector joins the two runs to one comparison, the earlier file first.
 */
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

// The array starts as zeros and a field the type lacks is left so, which lets equality and hash
// take the 24 bytes whole. A "05" line fills 2 + 18 + 4 bytes; a "01" line fills only the first
// two.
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

// The type decides whether the field is there, so the zero bytes of an absent one are not handed
// out as text.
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

// Each word has its own multiplier, so the same bytes in another field hash differently. The
// shifts bring the high half down, since a multiplication carries changes only upwards.
std::uint64_t TComparacion::HashDe(const TClaveRegistro& k) {
  std::uint64_t w[3];
  static_assert(sizeof w == sizeof k.c);
  std::memcpy(w, k.c.data(), sizeof w);
  std::uint64_t h = (w[0] * 0x9E3779B97F4A7C15ull) ^ (w[1] * 0xC2B2AE3D27D4EB4Full) ^
                    (w[2] * 0x165667B19E3779F9ull);
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 32);
}

// The quote's place and length are part of a title's identity: the same text quoted elsewhere gets
// its own entry. The hash leaves the length out, so the comparison has to check it.
std::uint32_t TComparacion::Titulos::Agrega(const Pendiente& p) {
  const std::uint64_t nHash = Hash(p.cTitulo, p.nCitaDesde);
  const std::uint32_t n = indice.Busca(nHash, [&](std::uint32_t i) {
    const Titulo& t = lista[i];
    return t.Texto() == p.cTitulo && t.nCitaDesde == p.nCitaDesde && t.nCitaLargo == p.nCitaLargo;
  });
  if (n != TIndiceAbierto::kNinguna) return n;
  // The texts go into blocks that never move, so that the entries may point at them.
  constexpr std::size_t kBloque = std::size_t{2} << 20;
  // A title is not split between blocks: with 100 bytes left, one of 150 opens a new block and the
  // 100 are given up. A title longer than a block gets one of its own size.
  if (p.cTitulo.size() > nLibre) {
    nLibre = std::max(kBloque, p.cTitulo.size());
    bloques.emplace_back(nLibre);
    pLibre = &bloques.back()[0];
  }
  // An empty title asks for no block, so pLibre may still be null here, and memcpy must not be
  // given a null pointer even for zero bytes.
  if (!p.cTitulo.empty()) std::memcpy(pLibre, p.cTitulo.data(), p.cTitulo.size());
  lista.push_back({pLibre, static_cast<std::uint32_t>(p.cTitulo.size()),
                   static_cast<std::int16_t>(p.nCitaDesde),
                   static_cast<std::uint16_t>(p.nCitaLargo)});
  pLibre += p.cTitulo.size();
  nLibre -= p.cTitulo.size();
  indice.Agrega(nHash,
                [this](std::uint32_t i) { return Hash(lista[i].Texto(), lista[i].nCitaDesde); });
  return static_cast<std::uint32_t>(lista.size() - 1);
}

// The default position of -1 wraps to the largest 64-bit value in the cast, which is well defined.
std::uint64_t TComparacion::Titulos::Hash(std::string_view cTexto, int nCitaDesde) {
  return std::hash<std::string_view>()(cTexto) ^
         static_cast<std::uint64_t>(nCitaDesde) * 0x9E3779B97F4A7C15ull;
}

// Compares the record alone, so it stops at the first pair added for it, which is the head.
std::uint32_t TComparacion::Cabeza(std::uint64_t nHash, const TClaveRegistro& clave) const {
  return indice_.Busca(nHash, [&](std::uint32_t n) { return pares_[n].clave == clave; });
}

// Takes the same hash as Cabeza, since the code is not part of it, and so passes over the record's
// other pairs until the code matches too.
std::uint32_t TComparacion::BuscaPar(std::uint64_t nHash, const TClaveRegistro& clave,
                                     int nCodigo) const {
  return indice_.Busca(nHash, [&](std::uint32_t n) {
    const Par& par = pares_[n];
    return par.nCodigo == nCodigo && par.clave == clave;
  });
}

// nHash must be what HashDe gives for the pair's key, because the index is also given that
// function to work out the hash of stored pairs.
void TComparacion::AgregaPar(std::uint64_t nHash, const Par& par) {
  pares_.push_back(par);
  indice_.Agrega(nHash, [this](std::uint32_t n) { return HashDe(pares_[n].clave); });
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
  const std::uint64_t nHash = HashDe(clave);
  // Spares the search for the first code of an unknown record and turns true once a pair is added.
  // Codes 12, 15, 12 on such a record give a head for 12, a plain pair for 15, and nothing for the
  // repeat.
  bool lConocido = Cabeza(nHash, clave) != TIndiceAbierto::kNinguna;
  for (std::size_t i = 0; i < nPendientes_; ++i) {
    const Pendiente& p = pendientes_[i];
    if (lConocido && BuscaPar(nHash, clave, p.nCodigo) != TIndiceAbierto::kNinguna) continue;
    Par par;
    par.clave = clave;
    par.nTitulo = titulos_.Agrega(p);
    par.linea = Linea40::De(nLinea);
    par.nCodigo = static_cast<std::int16_t>(p.nCodigo);
    par.nMarcas = lConocido ? 0 : kCabeza;
    AgregaPar(nHash, par);
    ++nAnteriores_;
    lConocido = true;
  }
}

// Accepted records matter here as well: finding one on the later side is what makes its earlier
// rejections fixed instead of not resent.
void TComparacion::RegistroActual(std::int64_t nLinea, std::string_view cLinea, bool lRechazada) {
  const bool conCodigos = lRechazada && nLineaPendiente_ == nLinea;
  nLineaPendiente_ = -1;
  const TClaveRegistro clave = TClaveRegistro::DeLinea(cLinea);
  const std::uint64_t nHash = HashDe(clave);
  // The earlier file's pairs were all added before any new one: a record it rejected finds its
  // head first.
  const std::uint32_t nCabeza = Cabeza(nHash, clave);
  Par* cabeza = nCabeza != TIndiceAbierto::kNinguna ? &pares_[nCabeza] : nullptr;
  // A head marked kNueva was added by the later file itself, so the record has no earlier line to
  // report.
  const bool lAnterior = cabeza != nullptr && (cabeza->nMarcas & kNueva) == 0;
  if (lAnterior && cabeza->lineaActual.Valor() == 0) cabeza->lineaActual = Linea40::De(nLinea);
  if (!conCodigos) return;
  for (std::size_t i = 0; i < nPendientes_; ++i) {
    const Pendiente& p = pendientes_[i];
    // A pair seen before in this file was handed on then: a persisting one is marked among the
    // earlier file's pairs, a new one kept as new.
    const std::uint32_t n =
        cabeza != nullptr ? BuscaPar(nHash, clave, p.nCodigo) : TIndiceAbierto::kNinguna;
    if (n != TIndiceAbierto::kNinguna) {
      Par& a = pares_[n];
      if ((a.nMarcas & (kPersiste | kNueva)) != 0) continue;
      a.nMarcas |= kPersiste;
      Entrega(clave, p.nCodigo, Situacion::kPersiste, p.cTitulo, p.nCitaDesde, p.nCitaLargo,
              a.linea.Valor(), nLinea);
      continue;
    }
    // Title and line stay unset: a new pair is handed on at once, and Termina stops before the
    // pairs of the later file.
    Par par;
    par.clave = clave;
    par.nCodigo = static_cast<std::int16_t>(p.nCodigo);
    par.nMarcas = cabeza == nullptr ? kNueva | kCabeza : kNueva;
    AgregaPar(nHash, par);
    // Pairs never move: a record first seen now has its head in this pair, for the line's
    // other codes.
    if (cabeza == nullptr) cabeza = &pares_[pares_.size() - 1];
    Entrega(clave, p.nCodigo, Situacion::kNuevo, p.cTitulo, p.nCitaDesde, p.nCitaLargo,
            lAnterior ? cabeza->linea.Valor() : 0, nLinea);
  }
}

void TComparacion::Termina() {
  lTerminada_ = false;
  std::uint32_t nCabeza = TIndiceAbierto::kNinguna;
  for (std::size_t n = 0; n < nAnteriores_; ++n) {
    if (n % 4096 == 0 && pCancelar_ != nullptr && pCancelar_->load(std::memory_order_relaxed))
      return;
    const Par& a = pares_[n];
    // A record's pairs of its first line follow its head; a later line's are looked up.
    if ((a.nMarcas & kCabeza) != 0)
      nCabeza = static_cast<std::uint32_t>(n);
    else if (!(pares_[nCabeza].clave == a.clave))
      nCabeza = Cabeza(HashDe(a.clave), a.clave);
    // The skip comes after the head is settled. The first pair is a head, so nCabeza is set before
    // it serves as an index, even when that pair persists.
    if ((a.nMarcas & kPersiste) != 0) continue;
    const std::int64_t actual = pares_[nCabeza].lineaActual.Valor();
    const Titulo& t = titulos_.lista[a.nTitulo];
    Entrega(a.clave, a.nCodigo, actual != 0 ? Situacion::kCorregido : Situacion::kNoReenviado,
            t.Texto(), t.nCitaDesde, t.nCitaLargo, a.linea.Valor(), actual);
  }
  lTerminada_ = true;
}

void TComparacion::Entrega(const TClaveRegistro& clave, int nCodigo, Situacion e,
                           std::string_view cTitulo, int nCitaDesde, int nCitaLargo,
                           std::int64_t nAnterior, std::int64_t nActual) {
  ++nSituacion_[static_cast<int>(e)];
  const std::string_view tipo = clave.Tipo();
  // The code is shifted by 0x8000 so that negative codes sort before positive ones: -1 becomes
  // 0x7FFF and 12 becomes 0x800C. Type "03" with code 12 gives 0x3033800C.
  const auto [fila, nueva] =
      filas_.try_emplace(static_cast<std::uint32_t>(static_cast<unsigned char>(tipo[0])) << 24 |
                         static_cast<std::uint32_t>(static_cast<unsigned char>(tipo[1])) << 16 |
                         static_cast<std::uint16_t>(nCodigo + 0x8000));
  if (nueva) {
    fila->second.cTipo = clave.Tipo();
    fila->second.nCodigo = nCodigo;
    fila->second.cTitulo = TituloDeCodigo(cTitulo, nCitaDesde, nCitaLargo);
  }
  ++fila->second.nSituacion[static_cast<int>(e)];
  // Counts and rows are kept even when there is no destination.
  if (destino_) destino_({clave, nCodigo, e, cTitulo, nAnterior, nActual});
}

// The later file's own pairs are in the same table, so finding one is not enough: without the
// kNueva test a new rejection would read as persisting once it had been added.
Situacion TComparacion::SituacionActual(const TClaveRegistro& clave, int nCodigo) const {
  const std::uint32_t n = BuscaPar(HashDe(clave), clave, nCodigo);
  return n != TIndiceAbierto::kNinguna && (pares_[n].nMarcas & kNueva) == 0 ? Situacion::kPersiste
                                                                            : Situacion::kNuevo;
}

TResumenComparacion TComparacion::Resumen() const {
  TResumenComparacion r;
  std::copy(std::begin(nSituacion_), std::end(nSituacion_), std::begin(r.nSituacion));
  for (const auto& [clave, fila] : filas_) r.filas.push_back(fila);
  // Before plus new counts each pair once, where before plus now would count the persisting ones
  // twice: 2 fixed, 3 persisting and 1 new make 6, not 9. The map gives the rows by type and code,
  // and the stable sort keeps that order among equals.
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
  // Must be set before each run: it picks both the file named in messages and the side that
  // receives the records.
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

// Each member refers to the one before it, so their order of declaration in the class matters,
// both here and when they are destroyed in reverse.
TComparaArchivos::TComparaArchivos(Vista& vista, TComparacion::Destino destino)
    : comparacion_(std::make_shared<TComparacion>(std::move(destino))),
      lector_(std::make_unique<Lector>(vista, *comparacion_)),
      analizador_(*lector_) {
  analizador_.nGuardaPorClase = 0;  // the comparison keeps what it needs of every entry
  comparacion_->Vigila(&analizador_.lCancelar);
}

// Defined here because Lector is only declared in the header, and unique_ptr needs the complete
// type to delete it.
TComparaArchivos::~TComparaArchivos() = default;

bool TComparaArchivos::Compara(const std::string& cAnterior, const std::string& cActual) {
  lRechazado_ = false;
  analizador_.dFechaProceso = dFechaProceso;
  const std::string* archivos[2] = {&cAnterior, &cActual};
  for (nArchivo_ = 0; nArchivo_ < 2; ++nArchivo_) {
    lector_->lActual = nArchivo_ == 1;
    analizador_.lEntradaEstandar = *archivos[nArchivo_] == "-";
    analizador_.AnalizarArchivo2(*archivos[nArchivo_]);
    // Kept for each file, since the same analyser goes on to read the next one.
    resumen_[nArchivo_] = analizador_.Resumen();
    const TResumen& leido = resumen_[nArchivo_];
    if (!leido.lAbierto) return false;
    // A run stopped short leaves nothing to say of what was not read.
    if (leido.eEstado == EstadoFinal::kCancelado) return true;
    // Tested after the cancelled case, so a file read only in part is not refused for what its
    // first lines show.
    if (ClaseDe(leido) == ClaseArchivo::kMovimientos) {
      lRechazado_ = true;
      return false;
    }
  }
  // The loop leaves the index at 2, while Archivo() must name one of the two files.
  nArchivo_ = 1;
  comparacion_->Termina();
  // Stopped while the rejections not found again were handed on: the comparison is cut short.
  if (!comparacion_->Terminada()) resumen_[1].eEstado = EstadoFinal::kCancelado;
  return true;
}
