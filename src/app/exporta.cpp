#include "exporta.h"

#include "cp1252.h"
#include "detalle.h"

namespace {

constexpr std::size_t kBloque = 1 << 16;

void AnexaNumero(std::string& out, std::int64_t n) {
  out += std::to_string(n);
  out += ',';
}

// A Windows-1252 text as a UTF-8 field, between quotes only when it needs them. A text taken from
// the file as it is (`lDelArchivo`: the record type, the CURP) that a spreadsheet would run as a
// formula ("=", "+", "-", "@" or a tab first) starts with an apostrophe, which shows it as text.
void AnexaTexto(std::string& out, std::string_view texto, bool lDelArchivo = false) {
  const bool formula = lDelArchivo && !texto.empty() &&
                       std::string_view("=+-@\t").find(texto.front()) != std::string_view::npos;
  if (texto.find_first_of(",\"\r\n") == std::string_view::npos) {
    if (formula) out += '\'';
    cp1252::AppendUtf8(out, texto);
  } else {
    out += '"';
    if (formula) out += '\'';
    for (std::size_t desde = 0;;) {
      const std::size_t comilla = texto.find('"', desde);
      cp1252::AppendUtf8(out, texto.substr(desde, comilla - desde));
      if (comilla == std::string_view::npos) break;
      out += "\"\"";
      desde = comilla + 1;
    }
    out += '"';
  }
  out += ',';
}

}  // namespace

void AnexaEncabezadoCsv(std::string& out, FilasCsv filas) {
  // Written as it goes out: UTF-8.
  out += "\xEF\xBB\xBF";
  out += filas == FilasCsv::kHallazgos ? "Línea,Códigos,Tipo,CURP,Título,Explicación,Desde,Largo\r\n"
                                       : "Línea,Código,Clase,Tipo,CURP,Título,Explicación,Desde,Largo\r\n";
}

void AnexaFilaCsv(std::string& out, const TResultado& e, FilasCsv filas) {
  AnexaNumero(out, e.nLinea);
  if (filas == FilasCsv::kHallazgos) {
    AnexaTexto(out, CodigosDe(e));
  } else {
    AnexaNumero(out, e.nCodigo);
    AnexaNumero(out, e.nClase);
  }
  AnexaTexto(out, e.cTipo, true);
  AnexaTexto(out, e.cCurp, true);
  AnexaTexto(out, e.cTitulo);
  AnexaTexto(out, e.cExplicacion);
  if (e.TieneCampo()) {
    AnexaNumero(out, e.nDesde);
    out += std::to_string(e.nLargo);
  } else {
    out += ',';
  }
  out += "\r\n";
}

TExportaCsv::TExportaCsv(Escritor escribe, FilasCsv filas)
    : escribe_(std::move(escribe)), filas_(filas) {
  AnexaEncabezadoCsv(buffer_, filas_);
}

void TExportaCsv::Agrega(const TResultado& entrada) {
  AnexaFilaCsv(buffer_, entrada, filas_);
  ++nFilas_;
  if (buffer_.size() >= kBloque) Pasa();
}

bool TExportaCsv::Termina() {
  Pasa();
  return !lError_;
}

void TExportaCsv::Pasa() {
  if (!buffer_.empty() && !lError_ && !escribe_(buffer_)) lError_ = true;
  buffer_.clear();
}
