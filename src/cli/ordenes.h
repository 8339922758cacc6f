// The batch command's command line: its options, its help text and every usage error, in Spanish.
// The parsing is CLI11's; the words it would show in English (labels of the help text, error
// messages) are its own no more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "criterio.h"
#include "texto.h"

// Exit statuses of the batch command.
inline constexpr int kSalidaBien = 0;  // read to its end, or stopped with Ctrl-C
// A file could not be opened, or was refused: another format, an empty file to check, a file
// compared with itself or one that was never through the validator.
inline constexpr int kSalidaRechazado = 1;
inline constexpr int kSalidaUso = 2;         // the command line is wrong
inline constexpr int kSalidaIncompleto = 3;  // something in the file kept it from being read whole
inline constexpr int kSalidaEscritura = 4;   // the output could not be written
inline constexpr int kSalidaHallazgos = 5;   // the check before sending found faults

struct Ordenes {
  bool lRevisar = false;  // check a movement file before it is sent
  bool lJson = false;
  bool lCsv = false;
  bool lInforme = false;              // an HTML report instead of the entries
  std::optional<Date> dFechaProceso;  // the day the rules take as today, when given
  std::string cArchivo;               // UTF-8; "-" is the standard input
  // The earlier results file that `cArchivo` is compared with (UTF-8), when one is given.
  std::optional<std::string> cAnterior;
  // What narrows the entries written (`--clase`, `--tipo`, `--codigo`, `--buscar`), and the
  // class and the search as given (UTF-8), for the summary to say so; "" when not given.
  TCriterio criterio;
  std::string cClase;
  std::string cBuscar;
  // The situations whose rows a comparison writes (`--situacion`); none for all.
  std::vector<Situacion> aSituaciones;
};

// What the command line asks for: an analysis, the help text, or nothing but a usage error.
struct LecturaOrdenes {
  enum class Que { kAnalizar, kAyuda, kVersion, kError };
  Que eQue = Que::kAnalizar;
  Ordenes ordenes;
  std::string cTexto;  // the help text, the version, or the error followed by the help text (UTF-8)
};

// `argv` as the console gives it (UTF-8 on every platform), the program's name first.
LecturaOrdenes LeeOrdenes(int argc, char** argv);
