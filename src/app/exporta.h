// The entries as CSV, for a spreadsheet: RFC 4180 (comma separators, CR LF line ends, a field
// that holds a comma, a quote or a line break written between quotes with its quotes doubled),
// in UTF-8 with a byte order mark so that a spreadsheet reads the accents right. One row per
// entry, in the order the run creates them; explanations keep their line breaks inside quotes.
//
// Rows are appended to the caller's buffer one at a time, so that a writer passes them on in
// blocks and its memory stays the same whatever the number of entries. The batch command writes
// them to its standard output; `TExportaCsv` writes them wherever its caller says (a file).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "resultado.h"

// What the rows are: the entries of an analysis, or the findings of a check before sending.
enum class FilasCsv { kResultados, kHallazgos };

struct TComparado;

// A Windows-1252 text as a UTF-8 cell followed by its comma, between quotes only when it needs
// them. A text taken from the file as it is (`lDelArchivo`: the record type, the CURP) that a
// spreadsheet would run as a formula ("=", "+", "-", "@" or a tab first) starts with an
// apostrophe, which shows it as text.
void AnexaCeldaCsv(std::string& out, std::string_view texto, bool lDelArchivo = false);

// The byte order mark and the header row.
void AnexaEncabezadoCsv(std::string& out, FilasCsv filas = FilasCsv::kResultados);

// One entry: line, code, class, record type, CURP, title, explanation, and the field's first
// position and width (both empty when the entry points at no field). A finding: line, its codes
// ("013, 231, 235"), record type, CURP, title, explanation, first position and width.
void AnexaFilaCsv(std::string& out, const TResultado& e, FilasCsv filas = FilasCsv::kResultados);

// The comparison of two files, one row per (record, code): the byte order mark and the header
// row, and one row (the line numbers empty where there is none).
void AnexaEncabezadoComparacionCsv(std::string& out);
void AnexaFilaComparacionCsv(std::string& out, const TComparado& c);

// The header, then one row per entry, handed to `escribe` in blocks of some tens of kilobytes.
class TExportaCsv {
 public:
  // Takes a block of the text; false when it could not be written.
  using Escritor = std::function<bool(std::string_view bloque)>;

  explicit TExportaCsv(Escritor escribe, FilasCsv filas = FilasCsv::kResultados);
  void Agrega(const TResultado& entrada);
  // Hands on what is left; false when any block could not be written.
  bool Termina();

  std::int64_t Filas() const { return nFilas_; }

 private:
  void Pasa();

  Escritor escribe_;
  FilasCsv filas_;
  std::string buffer_;
  std::int64_t nFilas_ = 0;
  bool lError_ = false;
};
