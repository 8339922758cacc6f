#include "salida.h"

#include <nlohmann/json.hpp>

#include "detalle.h"
#include "exporta.h"
#include "json_linea.h"
#include "cp1252.h"

namespace {

constexpr std::size_t kBloque = 1 << 16;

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

// The code as the detail text writes it: three digits, or the malformed slot's negative number.
std::string Codigo(int nCodigo) {
  return nCodigo > 0 ? ZeroPadded(nCodigo, 3) : std::to_string(nCodigo);
}

// `texto` right-aligned in `ancho` characters.
std::string Derecha(std::string texto, std::size_t ancho) {
  if (texto.size() < ancho) texto.insert(0, ancho - texto.size(), ' ');
  return texto;
}

}  // namespace

void Salida::Informa(std::string_view cMensaje) { avisos_.push_back(cp1252::ToUtf8(cMensaje)); }

void Salida::Abierto() {
  if (formato_ == Formato::kCsv) AnexaEncabezadoCsv(buffer_);
}

void Salida::Agrega(const std::shared_ptr<const TResultado>& entrada) {
  const TResultado& e = *entrada;
  if (formato_ == Formato::kCsv) {
    AnexaFilaCsv(buffer_, e);
    if (buffer_.size() >= kBloque) Cierra();
  } else if (formato_ == Formato::kJson) {
    buffer_ += '{';
    AnexaCampoJson(buffer_, "linea", e.nLinea);
    buffer_ += ',';
    AnexaCampoJson(buffer_, "codigo", e.nCodigo);
    buffer_ += ',';
    AnexaCampoJson(buffer_, "clase", e.nClase);
    buffer_ += ',';
    AnexaCampoJson(buffer_, "tipo", e.cTipo);
    buffer_ += ',';
    AnexaCampoJson(buffer_, "curp", e.cCurp);
    buffer_ += ',';
    AnexaCampoJson(buffer_, "titulo", e.cTitulo);
    buffer_ += ',';
    AnexaCampoJson(buffer_, "explicacion", e.cExplicacion);
    if (e.TieneCampo()) {
      buffer_ += ',';
      AnexaCampoJson(buffer_, "desde", e.nDesde);
      buffer_ += ',';
      AnexaCampoJson(buffer_, "largo", e.nLargo);
    } else {
      buffer_ += ",\"desde\":null,\"largo\":null";
    }
    Escribe("}\n");
  } else {
    Escribe(SaltosDeLinea(cp1252::ToUtf8(TextoDetalle(e))) + "\n\n");
  }
}

void Salida::Resumen(const TResumen& r, const std::vector<TFilaCodigo>& porCodigo) {
  if (formato_ == Formato::kCsv) {
    Cierra();  // the rows before the messages, when both go to one place
    for (const std::string& aviso : avisos_) std::fprintf(stderr, "Aviso: %s\n", aviso.c_str());
    if (r.lCancelado) std::fputs("Análisis cancelado.\n", stderr);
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
    resumen["estado"] = r.lCancelado ? "cancelado" : "terminado";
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
  std::string texto;
  for (const std::string& aviso : avisos_) texto += "Aviso: " + aviso + "\n";
  if (!r.cMiembro.empty()) texto += "Miembro comprimido: " + cp1252::ToUtf8(r.cMiembro) + "\n";
  texto += (r.lCancelado ? "Análisis cancelado." : "Análisis terminado.");
  texto += "\nLíneas leídas:      " + std::to_string(r.nLineas);
  texto += "\nVálidas:            " + std::to_string(r.nValidas);
  texto += "\nRechazadas:         " + std::to_string(r.nRechazadas);
  texto += "\nNo analizadas:      " + std::to_string(r.nNoAnalizadas);
  texto += "\nNo válidas:         " + std::to_string(r.nNoValidas);
  texto += "\nEmpleados:          " + std::to_string(r.nEmpleados);
  texto += "\nBytes leídos:       " + std::to_string(r.nBytesLeidos) + " de " + std::to_string(r.nBytesTotal) + "\n";
  if (porCodigo.empty()) {
    texto += "\nRechazos por código: ninguno.\n";
  } else {
    texto += "\nRechazos por código:\n Entradas  Tipo  Código  Primera línea  Título\n";
    for (const TFilaCodigo& f : porCodigo)
      texto += Derecha(std::to_string(f.nEntradas), 9) + "  " + cp1252::ToUtf8(f.cTipo) + "    " +
               Derecha(Codigo(f.nCodigo), 6) + "  " + Derecha(std::to_string(f.nPrimeraLinea), 13) + "  " +
               cp1252::ToUtf8(f.cTitulo) + "\n";
  }
  Escribe(texto);
}

void Salida::Escribe(std::string_view texto) {
  buffer_ += texto;
  if (buffer_.size() >= kBloque) Cierra();
}

bool Salida::Cierra() {
  if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), destino_) != buffer_.size()) error_ = true;
  buffer_.clear();
  if (std::fflush(destino_) != 0) error_ = true;
  return !error_;
}
