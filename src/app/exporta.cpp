/*
 * Builds CSV rows by appending to a string, and hands them on in blocks through a callback. Cells
 * carry their own trailing comma, so a row is a run of appends in header order whose last column
 * is written apart, without a comma. `TExportaCsv` gathers header and rows in one buffer and
 * empties it when it reaches the block size; `Termina` must be called at the end, or the last
 * partial block is never written.
 */
#include "exporta.h"

#include "compara.h"
#include "cp1252.h"
#include "detalle.h"
#include "vocabulario.h"

namespace {

constexpr std::size_t kBloque = 1 << 16;

void AnexaNumero(std::string& out, std::int64_t n) {
  out += std::to_string(n);
  out += ',';
}

// A code as a plain number (0 on a line that is not valid); a slot that holds no code reads as it
// reads everywhere else, never as the run's negative number.
void AnexaCodigo(std::string& out, int nCodigo) {
  // Code 7 is written as "7,", without the zero padding that `CodigosDe` gives it in a list of
  // several codes.
  if (nCodigo < 0)
    AnexaCeldaCsv(out, TextoCodigo(nCodigo));
  else
    AnexaNumero(out, nCodigo);
}

}  // namespace

void AnexaCeldaCsv(std::string& out, std::string_view texto, bool lDelArchivo) {
  // The apostrophe goes inside the quotes when the cell has them, so that it is part of the value.
  const bool formula = lDelArchivo && PareceFormula(texto);
  if (texto.find_first_of(",\"\r\n") == std::string_view::npos) {
    if (formula) out += '\'';
    cp1252::AppendUtf8(out, texto);
  } else {
    out += '"';
    if (formula) out += '\'';
    // Copies the stretch up to each quote, then writes that quote twice: a"b comes out as "a""b".
    // On the last stretch `comilla` is npos, and the huge length that results is cut by `substr`
    // to what is left.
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

void AnexaEncabezadoCsv(std::string& out, FilasCsv filas) {
  // Written as it goes out: UTF-8.
  out += "\xEF\xBB\xBF";
  out += filas == FilasCsv::kHallazgos
             ? "Línea,Códigos,Tipo,CURP,Título,Explicación,Desde,Largo\r\n"
             : "Línea,Código,Clase,Tipo,CURP,Título,Explicación,Desde,Largo\r\n";
}

void AnexaFilaCsv(std::string& out, const TResultado& e, FilasCsv filas) {
  AnexaNumero(out, e.nLinea);
  if (filas == FilasCsv::kHallazgos) {
    AnexaCeldaCsv(out, CodigosDe(e));
  } else {
    AnexaCodigo(out, e.nCodigo);
    AnexaNumero(out, e.nClase);
  }
  AnexaCeldaCsv(out, e.cTipo, true);
  AnexaCeldaCsv(out, e.cCurp, true);
  AnexaCeldaCsv(out, e.cTitulo);
  AnexaCeldaCsv(out, e.cExplicacion);
  if (e.TieneCampo()) {
    AnexaNumero(out, e.nDesde);
    out += std::to_string(e.nLargo);
  } else {
    // The explanation's cell already ended with a comma, so this one comma leaves both position
    // and width empty and the row keeps its number of columns.
    out += ',';
  }
  out += "\r\n";
}

TExportaCsv::TExportaCsv(Escritor escribe, FilasCsv filas)
    : escribe_(std::move(escribe)), filas_(filas) {
  // Putting the header in the buffer at once means that a run with no entries still yields a file
  // with its header.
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

// After the first failure the writer is not called again, but the buffer is still cleared, so
// memory stays bounded while entries keep coming. `Filas` goes on counting them, written or not.
void TExportaCsv::Pasa() {
  if (!buffer_.empty() && !lError_ && !escribe_(buffer_)) lError_ = true;
  buffer_.clear();
}

void AnexaEncabezadoComparacionCsv(std::string& out) {
  out +=
      "\xEF\xBB\xBF"
      "Tipo,CURP,Clave,Código,Situación,Título,Línea anterior,Línea actual\r\n";
}

void AnexaFilaComparacionCsv(std::string& out, const TComparado& c) {
  AnexaCeldaCsv(out, c.clave.Tipo(), true);
  AnexaCeldaCsv(out, c.clave.Curp(), true);
  AnexaCeldaCsv(out, c.clave.Clave(), true);
  AnexaCodigo(out, c.nCodigo);
  AnexaCeldaCsv(out, Nombre(c.eSituacion).cClave);
  AnexaCeldaCsv(out, c.cTitulo);
  if (c.nLineaAnterior > 0) out += std::to_string(c.nLineaAnterior);
  out += ',';
  if (c.nLineaActual > 0) out += std::to_string(c.nLineaActual);
  out += "\r\n";
}
