// What kind of file a run read, decided once for the window and the batch command.
#pragma once

#include <cstdint>

#include "progreso.h"

// What a finished run shows its file to be.
enum class ClaseArchivo {
  kResultados,   // lines through the validator
  kMovimientos,  // lines of known record types none of which carries a status area: a file to send
  kVacio,        // no line at all
  kAjeno,        // fewer than half of its lines have the form of a results line
};

// The class of the file a run read (a check's file is a movement file, unless empty). A run that
// stopped short is judged by what it read.
ClaseArchivo ClaseDe(const TResumen& r);

// Lines with the form of a results line: 700 characters, a record type "01" to "06" and a status
// area. A file with fewer than half of those is not a results file; one line that happens to look
// like one does not make it one.
std::int64_t LineasFormadas(const TResumen& r);
