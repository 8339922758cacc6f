/*
 * Turns a plain label into a link that draws its own focus mark and hands mouse and keyboard
 * activation to one callback; the stored address is not opened here.
 */
#include "hipervinculo.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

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
  setFocusPolicy(Qt::StrongFocus);
}

void THipervinculo::keyPressEvent(QKeyEvent* e) {
  const int tecla = e->key();
  // Enter on the keypad arrives with KeypadModifier, so that one is let through; Ctrl+Enter goes
  // on to QLabel.
  const bool abre = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
  if (abre && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space)) {
    if (alPulsar) alPulsar();
    e->accept();
    return;
  }
  QLabel::keyPressEvent(e);
}

void THipervinculo::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  QPainter p(this);
  QStyleOptionFocusRect marco;
  marco.initFrom(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &marco, &p, this);
}

void THipervinculo::mouseReleaseEvent(QMouseEvent* e) {
  // Qt sends the release to the pressed label even when the pointer has left it: letting go
  // outside cancels the click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    if (alPulsar) alPulsar();
    e->accept();
    return;
  }
  QLabel::mouseReleaseEvent(e);
}
