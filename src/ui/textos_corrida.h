// What the window says of a run (UTF-8): its numbers, what kept it from reading the whole file,
// the notice of a run that stopped short and the message at its end; and its meter. The analysis
// page, the end of a run and the tasks that read the file again all show it so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analizador.h"
#include "modo.h"
#include "ventana.h"

// Windows-1252 text of the core, as the window shows it.
std::string Utf8(std::string_view cp1252Texto);
// A counter or a byte count with every thousands separator: "1,234,567".
std::string Numero(std::int64_t n);

// A meter: the share read as the run works it out (`AvanceDe`), full once the whole file has been
// read, and only then.
void MuestraMedidor(TControl medidor, const TProgreso& p);

// What kept a run from reading the whole file, as the middle of a sentence: "el archivo ZIP está
// dañado".
std::string Motivo(const TProgreso& p);
// The end of a run that could not read everything, and what was lost: all that follows the last
// line analysed.
std::string TerminadoConErrores(const TProgreso& p);
// What the results do not cover of a run that stopped before the end of its file; "" for one read
// whole.
std::string AvisoParcial(const TProgreso& p, const TModo& modo);
// What "Salir" asks while a run or a task reads the file.
inline constexpr const char* kPreguntaSalir =
    "Todavía se está leyendo el archivo. ¿Desea detener la lectura y salir?";

// The message at the end of a run. `lSinResultados`: the check follows an analysis that found
// the file never went through the validator, which it says first.
std::string MensajeFinal(const TProgreso& p, const TModo& modo, bool lSinResultados);
