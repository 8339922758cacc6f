// One result entry of a run: a rejection code of a rejected line, a line that cannot be
// classified, or a finding of the check before sending. The run creates them; the window, the
// batch command, the exports and the comparison read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One result entry, never changed while anyone but the run holds it.
struct TResultado {
  std::int64_t nLinea = 0;
  int nCodigo = 0;  // rejection code 1..999, -1..-3 for a malformed slot, 0 for a not-valid line
  int nClase = 0;   // 1 rejection, 2 not-valid line
  std::string cTitulo;
  std::string cExplicacion;
  std::string cTipo;
  std::string cCurp;
  // The field the code points at (1-based first position and width, as the explanation quotes
  // them); a width of 0 when the code reads no field and on a not-valid line.
  int nDesde = 0;
  int nLargo = 0;
  // The whole line, carried by the entries the run keeps (`nGuardaPorClase`) and empty on the
  // others, so that entries handed on and dropped never copy their line.
  std::string cLinea;
  // A finding of the check before sending: every code that names its fault, sorted (`nCodigo` is
  // the first, 0 when none does). Empty on the entries of an analysis.
  std::vector<int> aCodigos;
  // Where the title quotes the line's value (first byte and length in `cTitulo`), or -1 when it
  // quotes none.
  int nCitaDesde = -1;
  int nCitaLargo = 0;

  bool TieneCampo() const { return nLargo > 0; }
};

inline constexpr int kClaseRechazo = 1;
inline constexpr int kClaseNoValida = 2;
