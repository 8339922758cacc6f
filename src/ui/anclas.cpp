#include "anclas.h"

#include <QString>

Ancla LeeAncla(QStringView texto) {
  if (texto.trimmed().isEmpty()) return {};
  const QString t = texto.toString().toUpper();
  Ancla a;
  a.arriba = t.contains(u"TOP");
  a.izquierda = t.contains(u"LEFT");
  a.abajo = t.contains(u"BOTTOM");
  a.derecha = t.contains(u"RIGHT");
  return a;
}

namespace {

// One axis: the start and length of the control for a container that grew by `crecimiento`.
void Eje(int& inicio, int& largo, int crecimiento, bool cerca, bool lejos) {
  if (lejos && cerca) {
    largo += crecimiento;
  } else if (lejos) {
    inicio += crecimiento;
  }
}

}  // namespace

QRect Reubica(const QRect& inicial, const QSize& referencia, const QSize& actual,
              const Ancla& ancla) {
  int x = inicial.x(), w = inicial.width(), y = inicial.y(), h = inicial.height();
  Eje(x, w, actual.width() - referencia.width(), ancla.izquierda, ancla.derecha);
  Eje(y, h, actual.height() - referencia.height(), ancla.arriba, ancla.abajo);
  return QRect(x, y, qMax(w, 0), qMax(h, 0));
}
