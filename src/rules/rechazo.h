// The working values of a rejection explanation: the line and the code being explained, what the
// explanation has built so far, and the analyzer's state the code lists read and change. The
// dispatcher (explica.h) fills them through the code lists (lista.h).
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
