/*
 * Shows rows of texts in a Qt table and reports what the user does with them through callbacks.
 * The model holds the rows and numbers them from 0; the callbacks hand them out from 1. Selection
 * signals, a new current row, SetValue and DeleteAllItems all end in Comprueba, which passes
 * Value() to alElegir, so one action can report the same row several times. The tooltip and
 * Cortada share one measure of whether a cell's text fits.
 */
#include "rejilla.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

int ModeloRejilla::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : Filas();
}

int ModeloRejilla::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloRejilla::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || indice.row() >= Filas()) return {};
  if (rol == Qt::DisplayRole) {
    const QStringList& fila = Fila(indice.row());
    // A row may hold fewer texts than there are columns: with two texts in a grid of three, the
    // third cell is blank.
    return indice.column() < fila.size() ? fila.at(indice.column()) : QString();
  }
  if (rol == Qt::TextAlignmentRole)
    return QVariant::fromValue(columnas_.at(indice.column()).alineacion | Qt::AlignVCenter);
  return {};
}

QVariant ModeloRejilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= columnas_.size()) return {};
  if (rol == Qt::DisplayRole) return columnas_.at(seccion).titulo;
  if (rol == Qt::TextAlignmentRole)
    return QVariant::fromValue(columnas_.at(seccion).alineacion | Qt::AlignVCenter);
  return {};
}

void ModeloRejilla::Agrega(QStringList fila) {
  const int n = Filas();
  // The view must hear of the insertion before the vector grows. First and last are the same
  // index: with 3 rows held, the new one is row 3.
  beginInsertRows(QModelIndex(), n, n);
  filas_.push_back(std::move(fila));
  endInsertRows();
}

void ModeloRejilla::Vacia() {
  beginResetModel();
  filas_.clear();
  endResetModel();
}

// ---- The delegate ----

namespace {

// The style elides a cell's text when it needs more than the cell's width: the width it asks for
// holds the text and its margins.
bool CortaTexto(const QStyledItemDelegate& d, const QStyleOptionViewItem& opcion,
                const QModelIndex& indice, const QRect& celda) {
  // sizeHint fills in the cell's text through initStyleOption, so the option passed in needs only
  // the view's font and style.
  return d.sizeHint(opcion, indice).width() > celda.width();
}

}  // namespace

void DelegadoRejilla::initStyleOption(QStyleOptionViewItem* opcion,
                                      const QModelIndex& indice) const {
  QStyledItemDelegate::initStyleOption(opcion, indice);
  opcion->state &= ~QStyle::State_HasFocus;
}

bool DelegadoRejilla::helpEvent(QHelpEvent* e, QAbstractItemView* vista,
                                const QStyleOptionViewItem& opcion, const QModelIndex& indice) {
  if (e->type() != QEvent::ToolTip || !indice.isValid())
    return QStyledItemDelegate::helpEvent(e, vista, opcion, indice);
  const QRect celda = vista->visualRect(indice);
  if (CortaTexto(*this, opcion, indice, celda)) {
    QToolTip::showText(e->globalPos(), indice.data(Qt::DisplayRole).toString(), vista->viewport(),
                       celda);
  } else {
    // Takes away a tip left over from a neighbouring cell when this one shows its text whole.
    QToolTip::hideText();
  }
  return true;
}

// ---- The grid ----

TRejilla::TRejilla(const QList<ColumnaQt>& columnas, bool varias, QWidget* padre)
    : QTableView(padre), modelo_(columnas) {
  // setModel creates the selection model, so it has to come before the connection to
  // selectionModel() below.
  setModel(&modelo_);
  setItemDelegate(&delegado_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(varias ? QAbstractItemView::ExtendedSelection
                          : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  setWordWrap(false);
  setSortingEnabled(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  QHeaderView* cabecera = horizontalHeader();
  cabecera->setSectionsMovable(false);
  cabecera->setSectionsClickable(false);
  cabecera->setHighlightSections(false);
  cabecera->setStretchLastSection(false);
  cabecera->setSectionResizeMode(QHeaderView::Interactive);
  for (int i = 0; i < columnas.size(); ++i) setColumnWidth(i, columnas.at(i).ancho);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Comprueba(); });
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
    if (alActivar && i.isValid()) alActivar(i.row() + 1);
  });
}

void TRejilla::AddItem(QStringList fila) {
  modelo_.Agrega(std::move(fila));
}

void TRejilla::DeleteAllItems() {
  modelo_.Vacia();
  // A model reset clears the selection without emitting selectionChanged, so the 0 has to be
  // reported from here, once the rows are gone.
  Comprueba();
}

QString TRejilla::Celda(int fila, int columna) const {
  if (fila < 1 || fila > ItemCount()) return {};
  const QStringList& celdas = modelo_.Fila(fila - 1);
  return columna >= 1 && columna <= celdas.size() ? celdas.at(columna - 1) : QString();
}

int TRejilla::Value() const {
  const QModelIndex actual = currentIndex();
  const QItemSelectionModel* seleccion = selectionModel();
  // Ctrl+click can leave the current row unselected. With rows 2, 4 and 5 selected and 4 current
  // the value is 4; once 4 is deselected it stays current, and the value falls to 2.
  if (actual.isValid() && seleccion->isRowSelected(actual.row(), QModelIndex()))
    return actual.row() + 1;
  if (!seleccion->hasSelection()) return 0;
  const std::vector<int> filas = Elegidas();
  return filas.empty() ? 0 : filas.front();
}

// The selection is a list of ranges in no promised order, and a row may appear in more than one.
// Ranges over model rows 4 to 5 and row 1 give 5, 6, 2, which become 2, 5, 6.
std::vector<int> TRejilla::Elegidas() const {
  std::vector<int> filas;
  for (const QItemSelectionRange& r : selectionModel()->selection())
    for (int f = r.top(); f <= r.bottom(); ++f) filas.push_back(f + 1);
  std::sort(filas.begin(), filas.end());
  filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
  return filas;
}

void TRejilla::SetValue(int n) {
  if (n < 1 || n > ItemCount()) {
    // The current row stays where it was; Value() still gives 0 because that row is no longer
    // selected.
    selectionModel()->clearSelection();
  } else {
    const QModelIndex indice = modelo_.index(n - 1, 0);
    selectionModel()->setCurrentIndex(
        indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Making the row current already scrolls to it (auto-scroll); a hidden grid, as while a run
    // fills it behind another page, is spared laying its rows out a second time.
    if (isVisible()) scrollTo(indice, QAbstractItemView::EnsureVisible);
  }
  Comprueba();
}

void TRejilla::AseguraVisible(int fila) {
  // A row outside the grid is ignored, including the -1 that a caller counting from 1 gets for row
  // 0.
  if (fila >= 0 && fila < ItemCount())
    scrollTo(modelo_.index(fila, 0), QAbstractItemView::EnsureVisible);
}

bool TRejilla::Cortada(int fila, int columna) const {
  const QModelIndex indice = modelo_.index(fila, columna);
  QStyleOptionViewItem opcion;
  // Loads the view's font into the option; without it the text would be measured in another font
  // than the one drawn.
  initViewItemOption(&opcion);
  return CortaTexto(delegado_, opcion, indice, visualRect(indice));
}

void TRejilla::Comprueba() {
  if (alElegir) alElegir(Value());
}

void TRejilla::FijaAlOrdenar(std::function<void(int)> alOrdenar) {
  alOrdenar_ = std::move(alOrdenar);
  QHeaderView* cabecera = horizontalHeader();
  cabecera->setSectionsClickable(static_cast<bool>(alOrdenar_));
  connect(cabecera, &QHeaderView::sectionClicked, this, [this](int seccion) {
    if (alOrdenar_) alOrdenar_(seccion + 1);
  });
}

void TRejilla::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy) && alCopiar) {
    alCopiar();
    e->accept();
    return;
  }
  const bool intro = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (intro) {
    // Enter never reaches the window's default button from a grid: it activates the current row
    // when the grid has that action, and does nothing otherwise.
    e->accept();
    if (alActivar && currentIndex().isValid()) alActivar(currentIndex().row() + 1);
    return;
  }
  QTableView::keyPressEvent(e);
}

// Home and End go to the first and the last row, as in a list; Qt's table goes to the first and
// the last column of the row, which a whole-row selection does not show.
QModelIndex TRejilla::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) {
  if ((accion == MoveHome || accion == MoveEnd) && ItemCount() > 0) {
    // Keeps the current column, so that the jump does not scroll the grid sideways. Only the
    // target is returned: the base class moves the selection, and Shift+End still extends it where
    // several rows may be selected.
    const int columna = currentIndex().isValid() ? currentIndex().column() : 0;
    return modelo_.index(accion == MoveHome ? 0 : ItemCount() - 1, columna);
  }
  return QTableView::moveCursor(accion, modificadores);
}

void TRejilla::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  const QModelIndex actual = currentIndex();
  if (!hasFocus() || !actual.isValid() || modelo_.columnCount(QModelIndex()) == 0) return;
  const int ultima = modelo_.columnCount(QModelIndex()) - 1;
  const QRect fila = visualRect(modelo_.index(actual.row(), 0))
                         .united(visualRect(modelo_.index(actual.row(), ultima)));
  if (!fila.isValid()) return;
  QPainter p(viewport());
  const bool elegida = selectionModel()->isRowSelected(actual.row(), QModelIndex());
  QPen pluma(palette().color(elegida ? QPalette::HighlightedText : QPalette::Text));
  pluma.setStyle(Qt::DotLine);
  p.setPen(pluma);
  // A one-pixel pen draws a rectangle one pixel wider and taller than its size: a row of 200 by 20
  // is drawn as 199 by 19 to stay inside itself.
  p.drawRect(fila.adjusted(0, 0, -1, -1));
}

// The frame of the current row spans every column: it is drawn again whole when the focus or
// the current row changes.
void TRejilla::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  viewport()->update();
}

void TRejilla::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  viewport()->update();
}

// Qt changes the selection before the current row. Going from row 3 to row 5 in a single-selection
// grid, selectionChanged comes while 3 is still current but no longer selected, so Value() falls
// back to the first selected row, 5; this call then reports 5 again. It also covers a current row
// that moves while the selection stays the same.
void TRejilla::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
  QTableView::currentChanged(actual, anterior);
  if (hasFocus()) viewport()->update();
  Comprueba();
}
