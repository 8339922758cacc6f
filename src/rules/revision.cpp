#include "revision.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "cp1252.h"
#include "lista.h"

namespace {

constexpr int kClaves = 10000;  // four digits

constexpr std::string_view kTamanoDistinto = "Tamaño distinto a 700 bytes."_w;
constexpr std::string_view kSinIdentificacion =
    "El archivo no comienza con un registro de identificación."_w;
constexpr std::string_view kSinIdentificacionExplica =
    "Un archivo de movimientos comienza con un registro de identificación (tipo '01'); la primera línea es de tipo '"_w;

// The first entry of the lists of `tipo` (a bit of `BitDeTipo`) for `nCodigo`.
const Entrada* EntradaDe(unsigned tipo, int nCodigo) {
  for (const ListaDeTipos& lista : ListasPorTipo()) {
    if (!lista.Responde(tipo)) continue;
    for (const Entrada& e : lista.entradas())
      if (e.codigos.Tiene(nCodigo)) return &e;
  }
  return nullptr;
}

// The entries that tell something from a line of the record type `tipo` (a bit of `BitDeTipo`)
// alone, whole or in a part, in the order of the lists: worked out once per type rather than
// sought among every entry on every line.
std::span<const Entrada* const> PlanDe(unsigned tipo) {
  static const auto planes = [] {
    std::array<std::vector<const Entrada*>, 8> out;
    for (std::size_t n = 1; n < out.size(); ++n) {
      const unsigned bit = 1u << n;
      for (const ListaDeTipos& lista : ListasPorTipo()) {
        if (!lista.Responde(bit)) continue;
        for (const Entrada& e : lista.entradas()) {
          const Prevision p = e.prediccion.prevision;
          if (p == Prevision::kTodo || p == Prevision::kPieza) out[n].push_back(&e);
        }
      }
    }
    return out;
  }();
  const auto n = static_cast<std::size_t>(std::countr_zero(tipo));
  return n < planes.size() ? planes[n] : std::span<const Entrada* const>();
}

std::string_view ValorDe(const Entrada& e, std::string_view cLinea) {
  const std::string_view v = SubText(cLinea, e.nDesde, e.campo.nLargo);
  return e.campo.valor == Trimmed ? TrimRight(v) : v;
}

int ClaveDe(std::string_view v) {
  if (v.size() != registro::kClave.nLargo) return -1;
  int n = 0;
  for (const char c : v) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// A hash of the 18 bytes of a CURP, read as two words and a half-word: a few multiplications,
// where a hash of any text would loop over them. Its upper half must be well mixed, for it places
// the CURP in the set's table.
std::uint64_t Dispersa(const std::array<char, kLargoCurp>& c) {
  static_assert(kLargoCurp == 18);
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::uint16_t r = 0;
  std::memcpy(&a, c.data(), 8);
  std::memcpy(&b, c.data() + 8, 8);
  std::memcpy(&r, c.data() + 16, 2);
  std::uint64_t h = (a * 0x9E3779B97F4A7C15u) ^ std::rotl(b * 0xC2B2AE3D27D4EB4Fu, 29) ^
                    (std::uint64_t{r} * 0x165667B19E3779F9u);
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93u;
  h ^= h >> 32;
  return h;
}

// The finding's title for value v, and where it quotes it.
void Titula(Hallazgo& h, const Titulo& titulo, std::string_view v) {
  const LugarCita cita = TituloDe(titulo, v, h.cTitulo);
  h.nCitaDesde = cita.nDesde;
  h.nCitaLargo = cita.nLargo;
}

}  // namespace

TConjuntoCurp::Curp TConjuntoCurp::Copia(std::string_view cCurp) {
  Curp curp{};
  std::copy_n(cCurp.data(), Smaller<std::size_t>(cCurp.size(), kLargoCurp), curp.data());
  return curp;
}

std::uint64_t TConjuntoCurp::Mitad(const Curp& curp) {
  return Dispersa(curp) >> 32;
}

void TConjuntoCurp::Anticipa(std::string_view cCurp) const {
#if defined(__GNUC__)
  if (!celdas_.empty()) __builtin_prefetch(&celdas_[Mitad(Copia(cCurp)) & (celdas_.size() - 1)]);
#else
  static_cast<void>(cCurp);
#endif
}

bool TConjuntoCurp::Agrega(std::string_view cCurp) {
  if ((nUsadas_ + 1) * 10 > celdas_.size() * 7) Crece();
  const Curp curp = Copia(cCurp);
  const std::uint64_t mitad = Mitad(curp);
  const std::size_t mascara = celdas_.size() - 1;
  for (std::size_t i = mitad & mascara;; i = (i + 1) & mascara) {
    std::uint64_t& celda = celdas_[i];
    if (celda == 0) {
      if (nUsadas_ % kPorBloque == 0)
        bloques_.push_back(std::make_unique_for_overwrite<Curp[]>(kPorBloque));
      bloques_.back()[nUsadas_ % kPorBloque] = curp;
      ++nUsadas_;
      celda = mitad << 32 | nUsadas_;
      return true;
    }
    if (celda >> 32 == mitad &&
        std::string_view(Guardada((celda & 0xFFFFFFFFu) - 1).data(), kLargoCurp) == cCurp)
      return false;
  }
}

void TConjuntoCurp::Crece() {
  std::vector<std::uint64_t> viejas(celdas_.empty() ? 1024 : celdas_.size() * 2, 0);
  viejas.swap(celdas_);
  const std::size_t mascara = celdas_.size() - 1;
  for (const std::uint64_t celda : viejas) {
    if (celda == 0) continue;
    std::size_t i = (celda >> 32) & mascara;
    while (celdas_[i] != 0) i = (i + 1) & mascara;
    celdas_[i] = celda;
  }
}

// A part that gave a text on the line in hand: its entry, its codes, where it points and its text.
struct TRevisor::Parte {
  const Entrada* entrada = nullptr;
  Senal senal;
  std::string cTexto;
};

TRevisor::TRevisor(Date dProceso) : dProceso_(dProceso), aClaves_(kClaves, false) {}

TRevisor::~TRevisor() = default;

Hallazgo& TRevisor::Nuevo() {
  if (nHallazgos_ == hallazgos_.size()) hallazgos_.emplace_back();
  Hallazgo& h = hallazgos_[nHallazgos_++];
  h.aCodigos.clear();
  h.nDesde = h.nLargo = 0;
  h.nCitaDesde = -1;
  h.nCitaLargo = 0;
  return h;
}

std::span<Hallazgo> TRevisor::Revisa(std::string_view cLinea) {
  ++nLinea_;
  nHallazgos_ = 0;
  nPartes_ = 0;
  const std::string_view cTipo = registro::Tipo(cLinea);
  const TipoRegistro tipo = TipoDe(cTipo);
  if (nLinea_ == 1 && tipo != TipoRegistro::kIdentificacion) {
    Hallazgo& h = Nuevo();
    h.cTitulo.assign(kSinIdentificacion);
    h.cExplicacion.assign(kSinIdentificacionExplica).append(cTipo).append("'.");
    h.nDesde = registro::kTipo.nDesde;
    h.nLargo = registro::kTipo.nLargo;
  }
  const bool lSano = cLinea.size() == registro::kLargo && tipo != TipoRegistro::kNinguno;
  if (lSano) {
    const std::string_view estado = registro::Estado(cLinea);
    if (SameText(estado, registro::kAceptado) || SameText(estado, registro::kRechazado))
      lTraeResultados_ = true;
    // The employee's CURP is looked up in its set after the field checks: its cell is on its way
    // meanwhile.
    if (const TConjuntoCurp* curps = CurpsDe(tipo)) curps->Anticipa(registro::Curp(cLinea));
    const unsigned bit = Bit(tipo);
    Campos(cLinea, bit);
    Secuencia(cLinea, tipo, bit);
    Une(cLinea);
  } else {
    Estructura(cLinea, cTipo);
  }
  // Every line but a detail governs the details after it, sound or not.
  if (!EsDetalle(tipo)) {
    tipoRector_ = tipo;
    cCurpRector_.assign(registro::Curp(cLinea));
    lRectorSano_ = cLinea.size() == registro::kLargo;
    lHayRector_ = true;
    for (const int n : aClavesPuestas_) aClaves_[static_cast<std::size_t>(n)] = false;
    aClavesPuestas_.clear();
  }
  return {hallazgos_.data(), nHallazgos_};
}

// A line of another length, or of no known record type: one finding, and no field is checked.
void TRevisor::Estructura(std::string_view cLinea, std::string_view cTipo) {
  Hallazgo& h = Nuevo();
  if (cLinea.size() != registro::kLargo) {
    const Entrada& e = *EntradaDe(kCualquierTipo, 48);
    h.aCodigos.push_back(48);
    Titula(h, e.campo.titulo, {});
    h.cExplicacion.assign(kTamanoDistinto);
    return;
  }
  const Entrada& e = *EntradaDe(kCualquierTipo, 1);
  Rechazo r;
  r.cLinea = cLinea;
  EstadoRechazo estado;
  h.aCodigos.push_back(1);
  Titula(h, e.campo.titulo, cTipo);
  h.cExplicacion = e.campo.regla.explica(e.campo.regla, ValorDe(e, cLinea), r, estado);
  h.nDesde = e.nDesde;
  h.nLargo = e.campo.nLargo;
}

void TRevisor::Campos(std::string_view cLinea, unsigned tipo) {
  Rechazo r;
  r.cLinea = cLinea;
  EstadoRechazo estado;
  estado.dHoy = dProceso_;
  for (const Entrada* const pe : PlanDe(tipo)) {
    const Entrada& e = *pe;
    const Prediccion& p = e.prediccion;
    const std::string_view v = ValorDe(e, cLinea);
    Senal senal{e.campo.nLargo > 0 ? e.nDesde : 0, e.campo.nLargo, p.lEco};
    std::string texto = p.prevision == Prevision::kTodo
                            ? e.campo.regla.explica(e.campo.regla, v, r, estado)
                            : p.pieza(e.campo.regla, v, cLinea, dProceso_, senal);
    if (texto.empty()) continue;
    if (nPartes_ == partes_.size()) partes_.emplace_back();
    Parte& parte = partes_[nPartes_++];
    parte.entrada = &e;
    parte.senal = senal;
    parte.cTexto = std::move(texto);
  }
}

// A relation between lines is at fault: the entry's own text, with the CURP it compares with.
void TRevisor::Dispara(const Entrada& e, std::string_view cLinea, std::string_view cCurpAnterior) {
  Rechazo r;
  r.cLinea = cLinea;
  EstadoRechazo estado;
  estado.cCurpEnUso.assign(cCurpAnterior);
  if (nPartes_ == partes_.size()) partes_.emplace_back();
  Parte& parte = partes_[nPartes_++];
  parte.entrada = &e;
  parte.senal = {e.campo.nLargo > 0 ? e.nDesde : 0, e.campo.nLargo, false};
  parte.cTexto = e.campo.regla.explica(e.campo.regla, ValorDe(e, cLinea), r, estado);
}

void TRevisor::Secuencia(std::string_view cLinea, TipoRegistro tipo, unsigned bit) {
  using enum TipoRegistro;
  const std::string_view cCurp = registro::Curp(cLinea);
  if (EsDetalle(tipo)) {
    const bool lAlta = tipo == kDetalleAlta;
    // A detail follows the nearest line before it that is no detail; a line cut short there says
    // nothing of what it was.
    if (!lHayRector_ || lRectorSano_) {
      if (!lHayRector_ || tipoRector_ != (lAlta ? kAlta : kModificacion))
        Dispara(*EntradaDe(bit, 47), cLinea, {});
      else if (!SameText(cCurp, cCurpRector_))
        Dispara(*EntradaDe(bit, 2), cLinea, cCurpRector_);
    }
    // A key repeated within one employee's details; a malformed key is its own fault. A detail
    // under another CURP than its employee's belongs to no employee here (it has its own finding),
    // so its key repeats nothing: the keys held are at most one employee's, ten thousand bits.
    const int clave = ClaveDe(registro::Clave(cLinea));
    if (clave < 0 || !lHayRector_ || !SameText(cCurp, cCurpRector_)) return;
    const auto i = static_cast<std::size_t>(clave);
    if (aClaves_[i]) {
      Dispara(*EntradaDe(bit, 109), cLinea, {});
    } else {
      aClaves_[i] = true;
      aClavesPuestas_.push_back(clave);
    }
    return;
  }
  // A second record of one kind for one CURP; a malformed CURP is its own fault.
  TConjuntoCurp* curps = CurpsDe(tipo);
  if (curps == nullptr || !ERRORCURP(cCurp).empty()) return;
  if (!curps->Agrega(cCurp)) Dispara(*EntradaDe(bit, 201), cLinea, {});
}

TConjuntoCurp* TRevisor::CurpsDe(TipoRegistro tipo) {
  using enum TipoRegistro;
  const int n = tipo == kAlta ? 0 : tipo == kModificacion ? 1 : tipo == kBaja ? 2 : -1;
  return n < 0 ? nullptr : &curps_[static_cast<std::size_t>(n)];
}

// The parts that point at the same positions are one finding: every code of them, and the text of
// the first one that is not another code's echo.
void TRevisor::Une(std::string_view cLinea) {
  if (nPartes_ == 0) return;
  std::vector<std::size_t>& orden = orden_;
  const std::size_t n = nPartes_;
  orden.resize(n);
  for (std::size_t i = 0; i < n; ++i) orden[i] = i;
  // In the order of their positions, those at the same ones in the order they were found: an
  // insertion sort, which a line's few parts need, and which asks for no memory as a stable sort
  // does.
  const auto antes = [](const Senal& x, const Senal& y) {
    return x.nDesde != y.nDesde ? x.nDesde < y.nDesde : x.nLargo < y.nLargo;
  };
  for (std::size_t i = 1; i < n; ++i) {
    const std::size_t k = orden[i];
    std::size_t j = i;
    for (; j > 0 && antes(partes_[k].senal, partes_[orden[j - 1]].senal); --j)
      orden[j] = orden[j - 1];
    orden[j] = k;
  }
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i;
    const Senal& lugar = partes_[orden[i]].senal;
    Parte* canonica = nullptr;
    Hallazgo& h = Nuevo();
    for (; j < n && partes_[orden[j]].senal.nDesde == lugar.nDesde &&
           partes_[orden[j]].senal.nLargo == lugar.nLargo;
         ++j) {
      Parte& p = partes_[orden[j]];
      h.aCodigos.push_back(p.entrada->codigos.nCodigo);
      if (p.entrada->codigos.nOtro != kNinguno) h.aCodigos.push_back(p.entrada->codigos.nOtro);
      if (canonica == nullptr && !p.senal.lEco) canonica = &p;
    }
    if (canonica == nullptr) canonica = &partes_[orden[i]];
    std::sort(h.aCodigos.begin(), h.aCodigos.end());
    h.aCodigos.erase(std::unique(h.aCodigos.begin(), h.aCodigos.end()), h.aCodigos.end());
    const Entrada& e = *canonica->entrada;
    Titula(h, e.campo.titulo, ValorDe(e, cLinea));
    h.cExplicacion.swap(canonica->cTexto);  // the part's text is written over on the next line
    h.nDesde = lugar.nDesde;
    h.nLargo = lugar.nLargo;
    i = j;
  }
}
