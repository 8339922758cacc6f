/*
 * Works out meter fill, option places and column widths from plain numbers, keeping no state
 * between calls.
 */
#include "reglas_controles.h"

#include <algorithm>

#include "estimacion.h"

EstadoMedidor CalculaMedidor(std::int64_t nValor, std::int64_t nMaximo) {
  if (nMaximo <= 0) return {};
  EstadoMedidor m;
  m.nMaximo = nMaximo;
  // Clamped before the proportions, so a value past the maximum counts as exactly full.
  m.nValor = std::clamp<std::int64_t>(nValor, 0, nMaximo);
  m.nPorcentaje = static_cast<int>(Proporcion(m.nValor, 100, nMaximo));
  m.nLleno = static_cast<int>(Proporcion(m.nValor, kPartesMedidor, nMaximo));
  return m;
}

std::vector<Rect> DisponeOpciones(const std::vector<Medida>& tamanos, int nSeparacion) {
  const int n = static_cast<int>(tamanos.size());
  std::vector<Rect> opciones;
  opciones.reserve(tamanos.size());
  for (int k = 0; k < n; ++k) {
    const Medida& t = tamanos[static_cast<std::size_t>(k)];
    opciones.push_back({k * nSeparacion, 0, t.nAncho, t.nAlto});
  }
  // Also keeps an empty list from `front()` and a single option from dividing by zero.
  if (n <= 2) return opciones;
  // What the inner options leave free between the end of the first and the start of the last,
  // shared out in equal gaps.
  int libre = opciones.back().x - opciones.front().nAncho;
  for (int k = 1; k + 1 < n; ++k) libre -= opciones[static_cast<std::size_t>(k)].nAncho;
  // Widths 50, 30, 40 at spacing 100 leave 120, so gaps of 60 move the middle option from 100 to
  // 110; any remainder widens the last gap.
  const int hueco = libre / (n - 1);
  int x = opciones.front().nAncho;
  for (int k = 1; k + 1 < n; ++k) {
    Rect& r = opciones[static_cast<std::size_t>(k)];
    x += hueco;
    r.x = x;
    x += r.nAncho;
  }
  return opciones;
}

Medida Abarca(const std::vector<Rect>& opciones) {
  Medida m;
  for (const Rect& r : opciones) {
    m.nAncho = std::max(m.nAncho, r.Derecha());
    m.nAlto = std::max(m.nAlto, r.Abajo());
  }
  return m;
}

// Growth widens a stretching column, shrinking never narrows it: 120 defined at 400 gives 180 at
// 460, 120 at 350.
int AnchoColumna(int nDefinido, bool lEstira, int nAnchoDefinido, int nAnchoActual) {
  return lEstira ? nDefinido + std::max(0, nAnchoActual - nAnchoDefinido) : nDefinido;
}
