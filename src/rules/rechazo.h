// Rejection explanations: one rejection code of one rejected line becomes a title and, where the
// line shows the fault, an explanation.
//
// The catalogue is a set of code lists. Each list is a table keyed by the code; the dispatcher
// consults the common list for every line and then the lists of the line's record type, in a fixed
// order. Within a list the first entry whose code matches applies; a code no consulted list knows
// keeps the default title "Error código NNN" and an empty explanation.
#pragma once

#include <string>
#include <string_view>

#include "texto.h"

// What the lists read and change beyond the line: the analyzer's state.
struct EstadoRechazo {
  std::string cCurpEnUso;  // CURP of the last employee record read; some lists read or clear it
  bool lValidador = true;  // never changed; one entry of the employee lists depends on it
  Date dHoy = kEmptyDate;  // the day of processing, for rules that reject future dates
};

// The working values of one explanation.
struct Rechazo {
  int nCodigo = 0;
  std::string_view cLinea;
  std::string cTitulo;
  std::string cExplicacion;
  std::string cTipo;  // positions 1-2
  std::string cCurp;  // positions 3-20 as the line holds them; empty for type "01"
  // The field the code points at, as its list defines it: the first position and the width
  // (trailing blanks count). A width of 0 means none: the code reads no field, or no list knows it.
  int nDesde = 0;
  int nLargo = 0;
  // Where the title quotes the line's value (its first byte in `cTitulo` and its length), or -1
  // when the title quotes none: the same fault on another line differs only there.
  int nCitaDesde = -1;
  int nCitaLargo = 0;
};

// A code list: applies its entry for `r.nCodigo` to `r` and returns true, or returns false and
// leaves `r` alone when it has none.
using ListaCodigos = bool (*)(Rechazo& r, EstadoRechazo& estado);

// Runs the dispatcher for one code of one line.
Rechazo ExplicaRechazo(int nCodigo, std::string_view cLinea, EstadoRechazo& estado);
// The same into `r`, whose texts are written over (their room is kept for the next code).
void ExplicaRechazo(Rechazo& r, int nCodigo, std::string_view cLinea, EstadoRechazo& estado);

// The lists, by the record types they answer for.
bool ListaComun(Rechazo& r, EstadoRechazo& estado);                // every line
bool ListaIdentificacion(Rechazo& r, EstadoRechazo& estado);       // "01"
bool ListaDetalle(Rechazo& r, EstadoRechazo& estado);              // "03", "05"
bool ListaDetalleAlta(Rechazo& r, EstadoRechazo& estado);          // "03"
bool ListaDetalleModificacion(Rechazo& r, EstadoRechazo& estado);  // "05"
bool ListaEmpleado(Rechazo& r, EstadoRechazo& estado);             // "02", "04", "06"
bool ListaCamposEmpleado(Rechazo& r, EstadoRechazo& estado);       // "02", "04"
bool ListaAlta(Rechazo& r, EstadoRechazo& estado);                 // "02"
bool ListaModificacion(Rechazo& r, EstadoRechazo& estado);         // "04"
bool ListaBaja(Rechazo& r, EstadoRechazo& estado);                 // "06"
