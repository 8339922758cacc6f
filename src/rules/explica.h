// Rejection explanations: one rejection code of one rejected line becomes a title and, where the
// line shows the fault, an explanation.
//
// The catalogue is a set of code lists. Each list is a table keyed by the code; the dispatcher
// consults the common list for every line and then the lists of the line's record type, in a fixed
// order. Within a list the first entry whose code matches applies; a code no consulted list knows
// keeps the default title "Error código NNN" and an empty explanation. The lists and the order
// they are consulted in are one table (`ListasPorTipo`, listas.cpp).
#pragma once

#include <string_view>

#include "rechazo.h"

// Runs the dispatcher for one code of one line.
Rechazo ExplicaRechazo(int nCodigo, std::string_view cLinea, EstadoRechazo& estado);
// The same into `r`, whose texts are written over (their room is kept for the next code).
void ExplicaRechazo(Rechazo& r, int nCodigo, std::string_view cLinea, EstadoRechazo& estado);
