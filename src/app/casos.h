// The use cases the window and the batch command share: analyse a results file, check a movement
// file before it is sent, compare a results file with an earlier one, and read a file again for
// its report. Each takes a run its face has set up (its view, how many entries it keeps, how often
// it pumps), reads, and says how that went: refused, or read to one of the run's end states.
//
// What kind of file a run read is decided here once, and so is what makes no sense to go on with:
// a check of an empty file, a comparison of a file with itself, a comparison with a file that was
// never through the validator. Both faces refuse the same things with the same words.
#pragma once

#include <string>

#include "analizador.h"
#include "clase_archivo.h"
#include "compara.h"
#include "informe.h"

// Why a use case would not go on.
enum class Negativa {
  kNinguna,
  kSinAbrir,       // the file could not be opened, is empty where that is refused, or is in
                   // another format (`TAnalizador::MotivoRechazo`)
  kMismoArchivo,   // a comparison of a file with itself
  kSinResultados,  // a comparison with a file that was never through the validator
  kDetenida,       // a report's comparison stopped in the earlier file: the later was never read
};

// How a use case ended: refused (and why, in a message for the user, UTF-8), or read.
struct TFinCaso {
  Negativa negativa = Negativa::kNinguna;
  std::string cMensaje;
  // The file the refusal is about: 0 for the only file, or the earlier file of a comparison; 1
  // the later file.
  int nArchivo = 0;

  // Nothing to show: a file was refused, or (`kDetenida`) the run was stopped before there was.
  bool Rechazado() const { return negativa != Negativa::kNinguna; }
};

// Reads the results file `cArchivo` (UTF-8; "-" the standard input) with `corrida`.
TFinCaso Analizar(TAnalizador& corrida, const std::string& cArchivo);

// Checks the movement file `cArchivo` before it is sent. An empty file is refused: a check that
// finds nothing in nothing would call it fit to send.
TFinCaso Revisar(TAnalizador& corrida, const std::string& cArchivo);

// Reads the earlier results file, then the later one, and compares their rejections. Refuses a
// file compared with itself before reading, and a file none of whose lines went through the
// validator as soon as it has been read: nothing of the comparison is handed on then.
TFinCaso Comparar(TComparaArchivos& comparador, const std::string& cAnterior,
                  const std::string& cActual);

// Reads `cArchivo` again for its report, keeping what the report lists, and fills `datos` from
// the run (the comparison, when there is one, is the caller's to add).
TFinCaso Informe(TAnalizador& corrida, const std::string& cArchivo, TDatosInforme& datos);
// The report of a comparison: the later file's report with the comparison's summary.
TFinCaso InformeComparado(TComparaArchivos& comparador, const std::string& cAnterior,
                          const std::string& cActual, TDatosInforme& datos);
