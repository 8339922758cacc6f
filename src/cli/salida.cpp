#include "salida.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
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

const char* FraseEstado(EstadoFinal e) {
  switch (e) {
    case EstadoFinal::kCancelado:
      return "Análisis cancelado.";
    case EstadoFinal::kIncompleto:
      return "Análisis incompleto.";
    case EstadoFinal::kTerminado:
      break;
  }
  return "Análisis terminado.";
}

// The code as the detail text writes it: three digits, or the malformed slot's negative number.
std::string Codigo(int nCodigo) {
  return nCodigo > 0 ? ZeroPadded(nCodigo, 3) : std::to_string(nCodigo);
}

// `texto` right-aligned in `ancho` characters.
std::string Derecha(std::string texto, std::size_t ancho) {
  if (texto.size() < ancho) texto.insert(0, ancho - texto.size(), ' ');
  return texto;
}

// A count as the report shows it: whole, with every thousands separator.
std::string Cifra(std::int64_t n) {
  return Agrupado(n);
}

// The information messages and the member read, before the counters of the readable report.
std::string Encabezado(const std::vector<std::string>& avisos, const TResumen& r) {
  std::string texto;
  for (const std::string& aviso : avisos) texto += "Aviso: " + Visible(aviso) + "\n";
  if (!r.cMiembro.empty())
    texto += "Miembro comprimido: " + Visible(cp1252::ToUtf8(r.cMiembro)) + "\n";
  return texto;
}

// The table by code of the readable report, under `cTitulo`; `cCuenta` heads the count column.
std::string TablaPorCodigo(const std::string& cTitulo, const std::string& cCuenta,
                           const std::vector<TFilaCodigo>& porCodigo) {
  if (porCodigo.empty()) return "\n" + cTitulo + ": ninguno.\n";
  std::string texto = "\n" + cTitulo + ":\n" + cCuenta + "  Tipo  Código  Primera línea  Título\n";
  for (const TFilaCodigo& f : porCodigo)
    texto += Derecha(Cifra(f.nEntradas), 9) + "  " + Visible(cp1252::ToUtf8(f.cTipo)) + "    " +
             Derecha(Codigo(f.nCodigo), 6) + "  " + Derecha(Cifra(f.nPrimeraLinea), 13) + "  " +
             Visible(cp1252::ToUtf8(f.cTitulo)) + "\n";
  return texto;
}

}  // namespace

const char* NombreEstado(EstadoFinal e) {
  switch (e) {
    case EstadoFinal::kCancelado:
      return "cancelado";
    case EstadoFinal::kIncompleto:
      return "incompleto";
    case EstadoFinal::kTerminado:
      break;
  }
  return "terminado";
}

int EscribeTodo(int destino, std::string_view texto, const std::atomic<int>* ctrlC) {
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
  avisos_.push_back(cp1252::ToUtf8(cMensaje));
}

void Salida::Abierto() {
  if (formato_ != Formato::kCsv) return;
  fila_.clear();
  AnexaEncabezadoCsv(fila_, lRevision ? FilasCsv::kHallazgos : FilasCsv::kResultados);
  Escribe(fila_);
}

void Salida::Agrega(const std::shared_ptr<const TResultado>& entrada) {
  const TResultado& e = *entrada;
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

void Salida::ResumenRevision(const TResumen& r, const std::vector<TFilaCodigo>& porCodigo) {
  if (formato_ == Formato::kJson) {
    nlohmann::ordered_json resumen;
    resumen["lineas"] = r.nLineas;
    resumen["lineas_con_hallazgos"] = r.nConHallazgos;
    resumen["hallazgos"] = r.nHallazgos;
    resumen["por_codigo"] = nlohmann::ordered_json::array();
    for (const TFilaCodigo& f : porCodigo) {
      nlohmann::ordered_json fila;
      fila["tipo"] = cp1252::ToUtf8(f.cTipo);
      fila["codigo"] = f.nCodigo;
      fila["lineas"] = f.nEntradas;
      fila["titulo"] = cp1252::ToUtf8(f.cTitulo);
      resumen["por_codigo"].push_back(std::move(fila));
    }
    resumen["bytes_total"] = r.nBytesTotal;
    resumen["bytes_leidos"] = r.nBytesLeidos;
    resumen["estado"] = NombreEstado(r.eEstado);
    resumen["avisos"] = avisos_;
    nlohmann::ordered_json j;
    j["resumen"] = std::move(resumen);
    Escribe(j.dump() + "\n");
    return;
  }
  std::string texto = Encabezado(avisos_, r);
  texto += r.eEstado == EstadoFinal::kCancelado    ? "Revisión cancelada."
           : r.eEstado == EstadoFinal::kIncompleto ? "Revisión incompleta."
                                                   : "Revisión terminada.";
  texto += "\nLíneas leídas:         " + Cifra(r.nLineas);
  texto += "\nLíneas con hallazgos:  " + Cifra(r.nConHallazgos);
  texto += "\nHallazgos:             " + Cifra(r.nHallazgos);
  texto +=
      "\nBytes leídos:          " + Cifra(r.nBytesLeidos) + " de " + Cifra(r.nBytesTotal) + "\n";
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
    if (r.eEstado == EstadoFinal::kCancelado) texto += std::string(FraseEstado(r.eEstado)) + "\n";
    EscribeTodo(2, texto, pCtrlC);
    return;
  }
  if (formato_ == Formato::kJson) {
    nlohmann::ordered_json resumen;
    resumen["lineas"] = r.nLineas;
    resumen["validas"] = r.nValidas;
    resumen["rechazadas"] = r.nRechazadas;
    resumen["no_analizadas"] = r.nNoAnalizadas;
    resumen["no_validas"] = r.nNoValidas;
    resumen["empleados"] = r.nEmpleados;
    resumen["bytes_total"] = r.nBytesTotal;
    resumen["bytes_leidos"] = r.nBytesLeidos;
    resumen["estado"] = NombreEstado(r.eEstado);
    resumen["miembro"] = r.cMiembro.empty() ? nlohmann::ordered_json(nullptr)
                                            : nlohmann::ordered_json(cp1252::ToUtf8(r.cMiembro));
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
    nlohmann::ordered_json j;
    j["resumen"] = std::move(resumen);
    Escribe(j.dump() + "\n");
    return;
  }
  std::string texto = Encabezado(avisos_, r);
  texto += FraseEstado(r.eEstado);
  texto += "\nLíneas leídas:      " + Cifra(r.nLineas);
  texto += "\nVálidas:            " + Cifra(r.nValidas);
  texto += "\nRechazadas:         " + Cifra(r.nRechazadas);
  texto += "\nNo analizadas:      " + Cifra(r.nNoAnalizadas);
  texto += "\nNo válidas:         " + Cifra(r.nNoValidas);
  texto += "\nEmpleados:          " + Cifra(r.nEmpleados);
  texto += "\nBytes leídos:       " + Cifra(r.nBytesLeidos) + " de " + Cifra(r.nBytesTotal) + "\n";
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
