/*
 * Turns an anchor text into edge flags and moves or stretches a rectangle by its container's
 * growth, each axis on its own.
 */
#include "anclas.h"

#include <algorithm>
#include <cctype>
#include <string>

Ancla LeeAncla(std::string_view texto) {
  std::string t;
  for (const char c : texto)
    if (!std::isspace(static_cast<unsigned char>(c)))
      t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Blanks alone count as empty; a text that names no edge leaves all four flags false.
  if (t.empty()) return {};
  Ancla a;
  a.arriba = t.find("TOP") != std::string::npos;
  a.izquierda = t.find("LEFT") != std::string::npos;
  a.abajo = t.find("BOTTOM") != std::string::npos;
  a.derecha = t.find("RIGHT") != std::string::npos;
  return a;
}

namespace {

// One axis: the start and length of the control for a container that grew by `crecimiento`.
void Eje(int& inicio, int& largo, int crecimiento, bool cerca, bool lejos) {
  // With a growth of 50, a start of 10 and a length of 100 become 10 and 150 with both edges, 60
  // and 100 with the far one alone.
  if (lejos && cerca) {
    largo += crecimiento;
  } else if (lejos) {
    inicio += crecimiento;
  }
}

}  // namespace

Rect Reubica(const Rect& inicial, Medida referencia, Medida actual, const Ancla& ancla) {
  Rect r = inicial;
  Eje(r.x, r.nAncho, actual.nAncho - referencia.nAncho, ancla.izquierda, ancla.derecha);
  Eje(r.y, r.nAlto, actual.nAlto - referencia.nAlto, ancla.arriba, ancla.abajo);
  // A stretched control 30 wide in a container that lost 50 would come to -20.
  r.nAncho = std::max(r.nAncho, 0);
  r.nAlto = std::max(r.nAlto, 0);
  return r;
}
