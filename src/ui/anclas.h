// Anchors: a control keeps its distances to the named edges of its container when the container
// is resized. Anchored to both opposite edges it stretches; to the right (bottom) edge alone it
// moves with it; otherwise it stays where it was put.
#pragma once

#include <QRect>
#include <QSize>
#include <QStringView>

struct Ancla {
  bool arriba = true;
  bool izquierda = true;
  bool abajo = false;
  bool derecha = false;
};

// An anchor text names its edges in any order and case: "TOPLEFTBOTTOMRIGHT", "BOTTOMRIGHT".
// An empty text is the default: top left, no stretching.
Ancla LeeAncla(QStringView texto);

// Where a control put at `inicial` in a container of size `referencia` goes when the container
// has the size `actual`.
QRect Reubica(const QRect& inicial, const QSize& referencia, const QSize& actual,
              const Ancla& ancla);
