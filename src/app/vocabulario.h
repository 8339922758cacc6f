// The program's words, each written once: what every counter is called and under which JSON key
// it goes, what a comparison's situations are called, how a person reads a rejection code, and the
// sentence that says how a run ended. The window, the batch command's outputs and the HTML report
// all take their words from these tables, so the same thing never reads two ways.
//
// The texts are Windows-1252, as every text of the core; the faces convert them as they show them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "compara.h"
#include "progreso.h"

// ---- Counters ----

enum class Contador {
  kLineas,
  kValidas,
  kRechazadas,
  kNoAnalizadas,
  kNoValidas,
  kEmpleados,
  kCodigos,       // rejection entries: one per code of a rejected line
  kConHallazgos,  // a check: lines with at least one finding
  kSinHallazgos,
  kHallazgos,
  kReconocidas,  // lines of a known record type
  kBytesLeidos,
  kBytesTotal,
};

struct NombreContador {
  Contador contador;
  std::string_view cClave;     // the JSON key ("no_validas"); empty where JSON has none
  std::string_view cEtiqueta;  // the window's caption ("Líneas no válidas")
  std::string_view cCorta;     // the reports' label ("No válidas")
};

const NombreContador& Nombre(Contador c);
// The counter's value in a run's summary.
std::int64_t Valor(Contador c, const TResumen& r);

// ---- Situations of a comparison ----

struct NombreSituacionComparada {
  Situacion situacion;
  std::string_view cClave;     // JSON, CSV and the report's style class: "no_reenviado"
  std::string_view cEtiqueta;  // a count's label: "No reenviados"
};

const NombreSituacionComparada& Nombre(Situacion e);
// The situations in their order: fixed, persisting, new, not sent again.
std::span<const NombreSituacionComparada> Situaciones();

// ---- Codes ----

// A rejection code as a person reads it: three digits ("047"); "no válido" for a code slot that
// holds no code (the run's -1 to -3, which only the JSON gives as numbers); "" for a line that is
// not valid, which has none.
std::string TextoCodigo(int nCodigo);

// ---- How a run ended ----

struct NombreEstadoFinal {
  EstadoFinal estado;
  std::string_view cClave;     // one word: "terminado", "cancelado", "incompleto"
  std::string_view cAnalisis;  // "Análisis terminado."
  std::string_view cRevision;  // "Revisión terminada."
  // A comparison's: "Comparación cancelada: los resultados son parciales."
  std::string_view cComparacion;
  // What a report says of results it could not give whole; empty for a finished run.
  std::string_view cParcial;
};

const NombreEstadoFinal& Nombre(EstadoFinal e);
// The sentence of a run's end: an analysis's or a check's.
std::string_view FraseFinal(EstadoFinal e, bool lRevision);

// ---- Cells for a spreadsheet ----

// A spreadsheet would run a cell that starts with "=", "+", "-", "@" or a tab as a formula: such a
// text taken from a file is written with an apostrophe first, which shows it as text.
bool PareceFormula(std::string_view cTexto);
