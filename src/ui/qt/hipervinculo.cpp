#include "hipervinculo.h"

#include <QMouseEvent>

THipervinculo::THipervinculo(const QString& texto, const QUrl& direccion, QWidget* padre)
    : QLabel(texto, padre), direccion_(direccion) {
  setTextFormat(Qt::PlainText);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(p);
  setCursor(Qt::PointingHandCursor);
}

void THipervinculo::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    if (alPulsar) alPulsar();
    e->accept();
    return;
  }
  QLabel::mouseReleaseEvent(e);
}
