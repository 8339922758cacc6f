// The rules of a few controls, computed once for every toolkit: what a progress meter shows for a
// 64-bit value and maximum, where a radio group's options go, and how wide a grid's stretching
// column is. `TVentana` applies them and hands the toolkit only the results to draw; the functions
// are plain so that the tests can hold each rule against a table of cases.
#pragma once

#include <cstdint>
#include <vector>

#include "anclas.h"

// The share a meter's width is filled in, in parts of this many: a multiple of 100, so that the
// whole percentage of the parts filled is the percentage shown, and far finer than any bar's
// pixels.
inline constexpr int kPartesMedidor = 1'000'000;

// What a meter shows: the value held within 0 .. maximum (both 0 for an empty range), the whole
// percentage it writes (rounded down) and the parts of `kPartesMedidor` it fills.
struct EstadoMedidor {
  std::int64_t nValor = 0;
  std::int64_t nMaximo = 0;
  int nPorcentaje = 0;
  int nLleno = 0;
  bool operator==(const EstadoMedidor&) const = default;
};

// The meter for any 64-bit value and maximum, exact and without overflow; an empty or negative
// range shows 0%.
EstadoMedidor CalculaMedidor(std::int64_t nValor, std::int64_t nMaximo);

// The places of a radio group's options, relative to the group's top-left corner, from each
// option's natural size: left to right `nSeparacion` apart, each sized to its caption, and every
// option between the first and the last in the middle of the gap its neighbours leave (so the
// gaps between the first and the last are equal, but for rounding).
std::vector<Rect> DisponeOpciones(const std::vector<Medida>& tamanos, int nSeparacion);

// The room the options take: from the group's corner to the farthest right and bottom edges.
Medida Abarca(const std::vector<Rect>& opciones);

// The width of a grid's column now: its defined width, and for a stretching column also the
// width the grid has gained beyond its defined width (nothing when it is narrower).
int AnchoColumna(int nDefinido, bool lEstira, int nAnchoDefinido, int nAnchoActual);
