// The run's progress as a typed record: its counters, how it ended and its times. The run hands it
// to whoever shows it (`Vista`); the window maps it to its labels, the batch command reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "estimacion.h"
#include "motivo_incompleto.h"

// How a run ended: read to the end of its file; stopped by the user; or kept from reading the
// whole file by something found in it (a damaged archive, a member that cannot be read, an archive
// without a file, a read error), which `TResumen::falla` names. Incomplete outranks cancelled.
enum class EstadoFinal { kTerminado, kCancelado, kIncompleto };

// Counters and figures of the last run.
struct TResumen {
  std::int64_t nLineas = 0;
  std::int64_t nValidas = 0;
  std::int64_t nRechazadas = 0;
  std::int64_t nNoAnalizadas = 0;
  std::int64_t nNoValidas = 0;
  std::int64_t nEmpleados = 0;
  std::int64_t nCodigos = 0;      // rejection entries (one per code of a rejected line)
  std::int64_t nReconocidas = 0;  // lines whose record type is one of "01" to "06"
  // Lines of 700 bytes and a known record type whose status area starts "01" or "02": none in a
  // file that was never through the validator.
  std::int64_t nConEstado = 0;
  // The check before sending: the lines with at least one finding, and the findings.
  bool lRevision = false;
  std::int64_t nConHallazgos = 0;
  std::int64_t nHallazgos = 0;
  // The size of what was read: the true size once the data were read to their end, else the size
  // known at the start, never less than the bytes read.
  std::int64_t nBytesTotal = 0;
  std::int64_t nBytesLeidos = 0;
  bool lAbierto = false;   // false when the file could not be opened
  int nErrorApertura = 0;  // why not: the platform's error number (`plataforma::ErrorText`), or 0
  EstadoFinal eEstado = EstadoFinal::kTerminado;  // how the run ended, once it has
  FallaLectura falla;  // the first thing that made the run incomplete, or `kNinguno`
  // An information message that does not make the run incomplete (Windows-1252), or "": a UTF-8
  // byte order mark passed over; what a check found its file to be.
  std::string cAviso;
  // The ZIP member read, as its name was stored (UTF-8; shown through `NombreVisible`), or "" for
  // a plain file.
  std::string cMiembro;
};

// The run's state as whoever shows it needs it. The run hands it over at every pump and once more
// when the run ends; the window maps it to its labels, the batch command reads its counters. The
// times and the share read (`Estimacion`) are worked out by the run, for every display alike.
struct TProgreso : Estimacion {
  enum class Fase {
    kInicio,   // counters reset; the file is not open (yet)
    kLeyendo,  // the file is open and being read
    kFinal,    // the run has ended, as `resumen.eEstado` says
  };
  Fase fase = Fase::kInicio;
  TResumen resumen;  // counters; during the run `nBytesLeidos` counts up to the last line taken
  // The name opened, as it was given (UTF-8; on POSIX any bytes, shown through `NombreVisible`),
  // `kEntradaEstandar` for the standard input; "" until the file is open.
  std::string cArchivo;

  // How the run ended, once it has; nothing while it starts or reads.
  std::optional<EstadoFinal> Fin() const {
    return fase == Fase::kFinal ? std::optional(resumen.eEstado) : std::nullopt;
  }
};
