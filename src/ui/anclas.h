// Places and anchors: a control keeps its distances to the named edges of its container when the
// container is resized. Anchored to both opposite edges it stretches; to the right (bottom) edge
// alone it moves with it; otherwise it stays where it was put.
#pragma once

#include <string_view>

struct Punto {
  int x = 0;
  int y = 0;
};

struct Medida {
  int nAncho = 0;
  int nAlto = 0;
  bool operator==(const Medida&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int nAncho = 0;
  int nAlto = 0;
  bool operator==(const Rect&) const = default;
  int Derecha() const { return x + nAncho; }
  int Abajo() const { return y + nAlto; }
};

struct Ancla {
  bool arriba = true;
  bool izquierda = true;
  bool abajo = false;
  bool derecha = false;
};

// An anchor text names its edges in any order and case: "TOPLEFTBOTTOMRIGHT", "BOTTOMRIGHT".
// An empty text is the default: top left, no stretching.
Ancla LeeAncla(std::string_view texto);

// Where a control put at `inicial` in a container of size `referencia` goes when the container
// has the size `actual`.
Rect Reubica(const Rect& inicial, Medida referencia, Medida actual, const Ancla& ancla);
