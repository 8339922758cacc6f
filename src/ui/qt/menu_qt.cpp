#include "menu_qt.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "texto_qt.h"

namespace {

// Whether the platform turns this key press into a context menu event of its own: Qt's X11 and
// Windows plugins do so for the menu key.
bool LaPlataformaAbreElMenu(const QKeyEvent& e) {
  const QString plataforma = QGuiApplication::platformName();
  return e.key() == Qt::Key_Menu && (plataforma == u"xcb" || plataforma == u"windows");
}

bool PideMenu(const QKeyEvent& e) {
  const auto modificadores = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                              Qt::AltModifier | Qt::MetaModifier);
  if (e.key() == Qt::Key_Menu) return modificadores == Qt::NoModifier;
  return e.key() == Qt::Key_F10 && modificadores == Qt::ShiftModifier;
}

}  // namespace

void TMenuContextual::Instala(QWidget* control, std::vector<OpcionMenu> opciones) {
  // Found by its C++ type: the class has no meta-object of its own for Qt's casts.
  const QObjectList hijos = control->children();
  for (QObject* hijo : hijos) delete dynamic_cast<TMenuContextual*>(hijo);
  if (opciones.empty()) return;
  new TMenuContextual(control, std::move(opciones));
}

TMenuContextual::TMenuContextual(QWidget* control, std::vector<OpcionMenu> opciones)
    : QObject(control), control_(control), opciones_(std::move(opciones)) {
  control_->installEventFilter(this);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control_))
    area->viewport()->installEventFilter(this);
}

bool TMenuContextual::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::ContextMenu) {
    auto* menu = static_cast<QContextMenuEvent*>(e);
    Muestra(menu->reason() == QContextMenuEvent::Keyboard ? PuntoDeTeclado() : menu->globalPos());
    return true;
  }
  if (e->type() == QEvent::KeyPress && objeto == control_) {
    const auto* tecla = static_cast<QKeyEvent*>(e);
    if (PideMenu(*tecla) && !LaPlataformaAbreElMenu(*tecla)) {
      Muestra(PuntoDeTeclado());
      return true;
    }
  }
  return QObject::eventFilter(objeto, e);
}

QPoint TMenuContextual::PuntoDeTeclado() const {
  if (const auto* vista = qobject_cast<const QAbstractItemView*>(control_)) {
    const QRect fila = vista->visualRect(vista->currentIndex());
    if (fila.isValid() && vista->viewport()->rect().intersects(fila))
      return vista->viewport()->mapToGlobal(fila.bottomLeft());
  }
  return control_->mapToGlobal(control_->rect().center());
}

void TMenuContextual::Muestra(const QPoint& global) {
  // The options are copied: an action may give the control a new menu, which deletes this one.
  const std::vector<OpcionMenu> opciones = opciones_;
  QMenu menu(control_);
  for (const OpcionMenu& o : opciones) menu.addAction(DesdeUtf8(o.cTexto));
  const QPointer<QAction> elegida = menu.exec(global);
  if (elegida == nullptr) return;
  const auto i = static_cast<std::size_t>(menu.actions().indexOf(elegida.data()));
  if (i < opciones.size() && opciones[i].accion) opciones[i].accion();
}
