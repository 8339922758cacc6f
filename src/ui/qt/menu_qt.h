// A control's context menu in Qt: the options the window layer gives (`OpcionMenu`, ventana.h),
// shown where the user asks for it: a right click, the menu key or Shift+F10. Each option runs its
// action once the menu has closed. "&" in a caption marks the option's access key.
//
// The menu key reaches a widget as a context menu event where the platform makes one of it (X11,
// Windows) and as a bare key press elsewhere (Wayland, offscreen), as Shift+F10 always does: the
// menu answers a key press only where the platform has not made the event already.
#pragma once

#include <QObject>
#include <QPoint>
#include <vector>

#include "ventana.h"

class QWidget;

class TMenuContextual : public QObject {
 public:
  // Watches `control` (and its viewport, for a scrolling view); owned by it. Replaces a menu
  // installed before.
  static void Instala(QWidget* control, std::vector<OpcionMenu> opciones);

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  TMenuContextual(QWidget* control, std::vector<OpcionMenu> opciones);
  // Where a menu asked for from the keyboard opens: under the current row of a view, or in the
  // middle of the control.
  QPoint PuntoDeTeclado() const;
  void Muestra(const QPoint& global);

  QWidget* control_;
  std::vector<OpcionMenu> opciones_;
};
