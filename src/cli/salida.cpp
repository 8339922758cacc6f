#include "salida.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "utf16.h"
#else
#include <limits.h>
#include <poll.h>
#include <unistd.h>
#endif

#include <nlohmann/json.hpp>

#include "cp1252.h"
#include "detalle.h"
#include "exporta.h"
#include "json_linea.h"
#include "plataforma.h"
#include "texto.h"
#include "visible.h"
#include "vocabulario.h"

namespace {

// What is written at a time, and what the block holds: room for the entry that fills it.
constexpr std::size_t kBloque = 1 << 16;
constexpr std::size_t kCapacidad = 4 * kBloque;

#ifndef _WIN32
// How long a wait for the output goes, after a first Ctrl-C, without looking for the second.
constexpr int kVigilanciaMs = 20;
#endif

// Line breaks of the detail texts are CR LF; a terminal wants LF.
std::string SaltosDeLinea(std::string texto) {
  std::string out;
  out.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
    out += texto[i];
  }
  return out;
}

std::string Utf8(std::string_view texto) {
  return cp1252::ToUtf8(texto);
}

// A count as the report shows it: whole, with every thousands separator.
std::string Cifra(std::int64_t n) {
  return Agrupado(n);
}

// The information messages and the member read, before the counters of the readable report.
std::string Encabezado(const std::vector<std::string>& avisos, const TResumen& r) {
  std::string texto;
  for (const std::string& aviso : avisos) texto += "Aviso: " + Visible(aviso) + "\n";
  if (!r.cMiembro.empty()) texto += "Miembro comprimido: " + NombreVisible(r.cMiembro) + "\n";
  return texto;
}

// The counters of an analysis's summary, in their order, and where the readable report puts their
// values: an analysis's and a check's.
constexpr Contador kContadoresAnalisis[] = {Contador::kLineas,     Contador::kValidas,
                                            Contador::kRechazadas, Contador::kNoAnalizadas,
                                            Contador::kNoValidas,  Contador::kEmpleados};
constexpr std::size_t kColumnaAnalisis = 20;
constexpr std::size_t kColumnaRevision = 23;

std::string Clave(Contador c) {
  return std::string(Nombre(c).cClave);
}

// A counter of the readable report: its label and colon, its value at column `nColumna`.
std::string LineaContador(Contador c, const TResumen& r, std::size_t nColumna) {
  std::string texto = Utf8(Nombre(c).cCorta) + ":";
  texto.append(nColumna > Caracteres(texto) ? nColumna - Caracteres(texto) : 1, ' ');
  return "\n" + texto + Cifra(Valor(c, r));
}

// The bytes read of the total, with the counters above it.
std::string LineaBytes(const TResumen& r, std::size_t nColumna) {
  return LineaContador(Contador::kBytesLeidos, r, nColumna) + " de " + Cifra(r.nBytesTotal) + "\n";
}

// The table by code of the readable report, under `cTitulo`; `cCuenta` heads the count column.
// The code column is as wide as its widest code ("no válido" for a slot that holds none).
std::string TablaPorCodigo(const std::string& cTitulo, const std::string& cCuenta,
                           const std::vector<TFilaCodigo>& porCodigo) {
  if (porCodigo.empty()) return "\n" + cTitulo + ": ninguno.\n";
  std::size_t ancho = Caracteres("Código");
  for (const TFilaCodigo& f : porCodigo)
    ancho = std::max(ancho, Caracteres(Utf8(TextoCodigo(f.nCodigo))));
  std::string texto = "\n" + cTitulo + ":\n" + cCuenta + "  Tipo  " + Derecha("Código", ancho) +
                      "  Primera línea  Título\n";
  for (const TFilaCodigo& f : porCodigo)
    texto += Derecha(Cifra(f.nEntradas), 9) + "  " + Visible(Utf8(f.cTipo)) + "    " +
             Derecha(Utf8(TextoCodigo(f.nCodigo)), ancho) + "  " +
             Derecha(Cifra(f.nPrimeraLinea), 13) + "  " + Visible(Utf8(f.cTitulo)) + "\n";
  return texto;
}

#ifdef _WIN32
// What `EscribeConsola` returns for a descriptor that is not a console.
constexpr int kNoEsConsola = -2;

// A console takes UTF-16 through `WriteConsoleW`, as Windows' own programs write to it, and then
// shows every character of a name whatever its code page; bytes written to it would go through
// its code page instead. `texto` holds whole characters. The error number of a write that failed,
// 0, `kEscrituraAbandonada`, or `kNoEsConsola` when `destino` is a file or a pipe.
int EscribeConsola(int destino, std::string_view texto, const std::atomic<int>* ctrlC) {
  const auto consola = reinterpret_cast<HANDLE>(_get_osfhandle(destino));
  DWORD modo = 0;
  if (consola == INVALID_HANDLE_VALUE || !GetConsoleMode(consola, &modo)) return kNoEsConsola;
  const std::wstring ancho = utf16::FromUtf8ToShow(texto);
  // In pieces that no console refuses for their size, never between the halves of a pair.
  constexpr std::size_t kPieza = 8192;
  for (std::size_t desde = 0; desde < ancho.size();) {
    if (ctrlC != nullptr && ctrlC->load() >= 2) return kEscrituraAbandonada;
    std::size_t n = std::min(kPieza, ancho.size() - desde);
    if (desde + n < ancho.size() && IS_HIGH_SURROGATE(ancho[desde + n - 1])) --n;
    DWORD escritas = 0;
    if (!WriteConsoleW(consola, ancho.data() + desde, static_cast<DWORD>(n), &escritas, nullptr) ||
        escritas == 0)
      return EIO;
    desde += escritas;
  }
  return 0;
}
#endif

}  // namespace

std::size_t Caracteres(std::string_view texto) {
  std::size_t n = 0;
  for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string Derecha(std::string texto, std::size_t ancho) {
  const std::size_t n = Caracteres(texto);
  if (n < ancho) texto.insert(0, ancho - n, ' ');
  return texto;
}

int EscribeTodo(int destino, std::string_view texto, const std::atomic<int>* ctrlC) {
#ifdef _WIN32
  if (const int r = EscribeConsola(destino, texto, ctrlC); r != kNoEsConsola) return r;
#endif
  while (!texto.empty()) {
    auto parte = std::min<std::size_t>(texto.size(), std::size_t{1} << 30);
    const int pulsaciones = ctrlC != nullptr ? ctrlC->load() : 0;
    if (pulsaciones >= 2) return kEscrituraAbandonada;
#ifdef _WIN32
    const auto n = _write(destino, texto.data(), static_cast<unsigned>(parte));
#else
    if (pulsaciones == 1) {
      // Once Ctrl-C has been pressed, the output is waited for in short spells and then written a
      // piece at a time that the room it has takes whole: a second press that comes just before a
      // write cannot leave that write waiting for a reader that never reads.
      pollfd espera{destino, POLLOUT, 0};
      const int r = poll(&espera, 1, kVigilanciaMs);
      if (r == 0 || (r < 0 && errno == EINTR)) continue;
      parte = std::min<std::size_t>(parte, PIPE_BUF);
    }
    const auto n = write(destino, texto.data(), parte);
#endif
    // An interrupted write (Ctrl-C) goes round again, past the presses counted above.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    texto.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

std::string MensajeErrorEscritura(int error) {
  return "Error al escribir la salida: " + plataforma::ErrnoText(error);
}

void Salida::Informa(std::string_view cMensaje) {
  avisos_.emplace_back(cMensaje);
}

void Salida::Abierto() {
  if (formato_ != Formato::kCsv) return;
  fila_.clear();
  AnexaEncabezadoCsv(fila_, lRevision ? FilasCsv::kHallazgos : FilasCsv::kResultados);
  Escribe(fila_);
}

void Salida::Agrega(const std::shared_ptr<const TResultado>& entrada) {
  const TResultado& e = *entrada;
  ++nEntradas_;
  if (!criterio.Vacio() && !criterio.Pasa(e)) return;
  ++nListadas_;
  if (lRevision) {
    AgregaHallazgo(e);
  } else if (formato_ == Formato::kCsv) {
    fila_.clear();
    AnexaFilaCsv(fila_, e);
    Escribe(fila_);
  } else if (formato_ == Formato::kJson) {
    using Valor = decltype(CampoJson::valor);
    const Valor desde = e.TieneCampo() ? Valor(std::int64_t{e.nDesde}) : Valor(nullptr);
    const Valor largo = e.TieneCampo() ? Valor(std::int64_t{e.nLargo}) : Valor(nullptr);
    const std::initializer_list<CampoJson> campos{{"linea", e.nLinea},
                                                  {"codigo", e.nCodigo},
                                                  {"clase", e.nClase},
                                                  {"tipo", e.cTipo},
                                                  {"curp", e.cCurp},
                                                  {"titulo", e.cTitulo},
                                                  {"explicacion", e.cExplicacion},
                                                  {"desde", desde},
                                                  {"largo", largo}};
    EscribeJson(campos);
  } else {
    // Control characters from the file are shown, not obeyed; the detail's own line breaks stay.
    Escribe(SaltosDeLinea(Visible(cp1252::ToUtf8(TextoDetalle(e)), true)) + "\n\n");
  }
}

// A finding: its line, its codes, where it points and what it says.
void Salida::AgregaHallazgo(const TResultado& e) {
  if (formato_ == Formato::kCsv) {
    fila_.clear();
    AnexaFilaCsv(fila_, e, FilasCsv::kHallazgos);
    Escribe(fila_);
  } else if (formato_ == Formato::kJson) {
    using Valor = decltype(CampoJson::valor);
    const Valor desde = e.TieneCampo() ? Valor(std::int64_t{e.nDesde}) : Valor(nullptr);
    const Valor largo = e.TieneCampo() ? Valor(std::int64_t{e.nLargo}) : Valor(nullptr);
    EscribeJson({{"linea", e.nLinea},
                 {"tipo", e.cTipo},
                 {"curp", e.cCurp},
                 {"codigos", std::span<const int>(e.aCodigos)},
                 {"titulo", e.cTitulo},
                 {"explicacion", e.cExplicacion},
                 {"desde", desde},
                 {"largo", largo}});
  } else {
    std::string texto = TextoDetalle(e);
    if (e.TieneCampo())
      texto += std::string("\r\nPosiciones "_w) + std::to_string(e.nDesde) + " a " +
               std::to_string(e.nDesde + e.nLargo - 1) + ".";
    Escribe(SaltosDeLinea(Visible(cp1252::ToUtf8(texto), true)) + "\n\n");
  }
}

std::string Salida::TextoListado() const {
  if (criterio.Vacio()) return {};
  std::vector<std::string> partes;
  if (criterio.nClase != 0) partes.push_back("clase " + std::string(ClaveDeClase(criterio.nClase)));
  if (!criterio.cTipo.empty()) partes.push_back("tipo " + Visible(Utf8(criterio.cTipo)));
  if (!criterio.aCodigos.empty()) {
    std::string codigos = criterio.aCodigos.size() > 1 ? "códigos " : "código ";
    for (std::size_t i = 0; i < criterio.aCodigos.size(); ++i)
      codigos += (i == 0                              ? ""
                  : i + 1 == criterio.aCodigos.size() ? " o "
                                                      : ", ") +
                 ZeroPadded(criterio.aCodigos[i], 3);
    partes.push_back(codigos);
  }
  if (!cBuscado.empty()) partes.push_back("con «" + Visible(cBuscado) + "»");
  std::string texto = "Listadas:";
  texto.append(
      lRevision ? kColumnaRevision - Caracteres(texto) : kColumnaAnalisis - Caracteres(texto), ' ');
  texto += Cifra(nListadas_) + " de " + Cifra(nEntradas_) + " entradas (";
  for (std::size_t i = 0; i < partes.size(); ++i) texto += (i == 0 ? "" : ", ") + partes[i];
  return texto + ")\n";
}

nlohmann::ordered_json Salida::JsonListado() const {
  nlohmann::ordered_json j;
  j["entradas"] = nListadas_;
  j["de"] = nEntradas_;
  j["clase"] = criterio.nClase != 0 ? nlohmann::ordered_json(ClaveDeClase(criterio.nClase))
                                    : nlohmann::ordered_json(nullptr);
  j["tipo"] = criterio.cTipo.empty() ? nlohmann::ordered_json(nullptr)
                                     : nlohmann::ordered_json(Visible(Utf8(criterio.cTipo)));
  j["codigos"] = criterio.aCodigos;
  j["buscar"] =
      cBuscado.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(cBuscado);
  return j;
}

void Salida::ResumenRevision(const TResumen& r, const std::vector<TFilaCodigo>& porCodigo) {
  if (formato_ == Formato::kJson) {
    nlohmann::ordered_json resumen;
    for (const Contador c : {Contador::kLineas, Contador::kConHallazgos, Contador::kHallazgos})
      resumen[Clave(c)] = Valor(c, r);
    resumen["por_codigo"] = nlohmann::ordered_json::array();
    for (const TFilaCodigo& f : porCodigo) {
      nlohmann::ordered_json fila;
      fila["tipo"] = cp1252::ToUtf8(f.cTipo);
      fila["codigo"] = f.nCodigo;
      fila["lineas"] = f.nEntradas;
      fila["titulo"] = cp1252::ToUtf8(f.cTitulo);
      resumen["por_codigo"].push_back(std::move(fila));
    }
    for (const Contador c : {Contador::kBytesTotal, Contador::kBytesLeidos})
      resumen[Clave(c)] = Valor(c, r);
    resumen["estado"] = Nombre(r.eEstado).cClave;
    resumen["avisos"] = avisos_;
    if (!criterio.Vacio()) resumen["listado"] = JsonListado();
    nlohmann::ordered_json j;
    j["resumen"] = std::move(resumen);
    Escribe(j.dump() + "\n");
    return;
  }
  std::string texto = Encabezado(avisos_, r);
  texto += Utf8(FraseFinal(r.eEstado, true));
  for (const Contador c : {Contador::kLineas, Contador::kConHallazgos, Contador::kHallazgos})
    texto += LineaContador(c, r, kColumnaRevision);
  texto += LineaBytes(r, kColumnaRevision);
  texto += TextoListado();
  texto += TablaPorCodigo("Hallazgos por código", "   Líneas", porCodigo);
  Escribe(texto);
}

void Salida::Resumen(const TResumen& r, const std::vector<TFilaCodigo>& porCodigo) {
  if (lRevision && formato_ != Formato::kCsv) {
    ResumenRevision(r, porCodigo);
    return;
  }
  if (formato_ == Formato::kCsv) {
    Cierra();  // the rows before the messages, when both go to one place
    std::string texto;
    for (const std::string& aviso : avisos_) texto += "Aviso: " + Visible(aviso) + "\n";
    if (r.eEstado == EstadoFinal::kCancelado) texto += Utf8(FraseFinal(r.eEstado, false)) + "\n";
    texto += TextoListado();
    EscribeTodo(2, texto, pCtrlC);
    return;
  }
  if (formato_ == Formato::kJson) {
    nlohmann::ordered_json resumen;
    for (const Contador c : kContadoresAnalisis) resumen[Clave(c)] = Valor(c, r);
    for (const Contador c : {Contador::kBytesTotal, Contador::kBytesLeidos})
      resumen[Clave(c)] = Valor(c, r);
    resumen["estado"] = Nombre(r.eEstado).cClave;
    resumen["miembro"] = r.cMiembro.empty() ? nlohmann::ordered_json(nullptr)
                                            : nlohmann::ordered_json(NombreVisible(r.cMiembro));
    resumen["avisos"] = avisos_;
    resumen["por_codigo"] = nlohmann::ordered_json::array();
    for (const TFilaCodigo& f : porCodigo) {
      nlohmann::ordered_json fila;
      fila["tipo"] = cp1252::ToUtf8(f.cTipo);
      fila["codigo"] = f.nCodigo;
      fila["entradas"] = f.nEntradas;
      fila["primera_linea"] = f.nPrimeraLinea;
      fila["titulo"] = cp1252::ToUtf8(f.cTitulo);
      resumen["por_codigo"].push_back(std::move(fila));
    }
    if (!criterio.Vacio()) resumen["listado"] = JsonListado();
    nlohmann::ordered_json j;
    j["resumen"] = std::move(resumen);
    Escribe(j.dump() + "\n");
    return;
  }
  std::string texto = Encabezado(avisos_, r);
  texto += Utf8(FraseFinal(r.eEstado, false));
  for (const Contador c : kContadoresAnalisis) texto += LineaContador(c, r, kColumnaAnalisis);
  texto += LineaBytes(r, kColumnaAnalisis);
  texto += TextoListado();
  texto += TablaPorCodigo("Rechazos por código", " Entradas", porCodigo);
  Escribe(texto);
}

void Salida::EscribeJson(std::initializer_list<CampoJson> campos) {
  const std::size_t cota = CotaObjetoJson(campos) + 1;
  if (char* p = Hueco(cota)) {
    p = EscribeObjetoJson(p, campos);
    *p++ = '\n';
    usado_ = static_cast<std::size_t>(p - bloque_.get());
    if (usado_ >= kBloque) Cierra();
  } else {  // longer than a block: through a text of its own
    std::string objeto;
    AnexaObjetoJson(objeto, campos);
    Escribe(objeto + "\n");
  }
}

char* Salida::Hueco(std::size_t n) {
  if (!bloque_) bloque_ = std::make_unique_for_overwrite<char[]>(kCapacidad);
  if (usado_ + n > kCapacidad) Cierra();
  return n <= kCapacidad ? bloque_.get() + usado_ : nullptr;
}

void Salida::Escribe(std::string_view texto) {
  if (char* p = Hueco(texto.size())) {
    std::memcpy(p, texto.data(), texto.size());
    usado_ += texto.size();
    if (usado_ >= kBloque) Cierra();
    return;
  }
  Cierra();  // longer than a block: written as it is, after what came before
  Escrito(texto);
}

void Salida::Escrito(std::string_view texto) {
  if (error_ != 0 || abandonada_) return;
  const int r = EscribeTodo(destino_, texto, pCtrlC);
  if (r == kEscrituraAbandonada) {
    abandonada_ = true;  // nothing more is written; the run was cancelled already
  } else if (r != 0) {
    error_ = r;
    if (alFallar) alFallar();
  }
}

bool Salida::Cierra() {
  if (usado_ > 0) Escrito(std::string_view(bloque_.get(), usado_));
  usado_ = 0;
  return error_ == 0;
}
