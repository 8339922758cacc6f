#include "rejilla.h"

#include <QHeaderView>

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
  beginInsertRows(QModelIndex(), n, n);
  filas_.push_back(std::move(fila));
  endInsertRows();
}

void ModeloRejilla::Vacia() {
  beginResetModel();
  filas_.clear();
  endResetModel();
}

TRejilla::TRejilla(const QList<ColumnaQt>& columnas, QWidget* padre)
    : QTableView(padre), modelo_(columnas) {
  setModel(&modelo_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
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
}

void TRejilla::AddItem(QStringList fila) {
  modelo_.Agrega(std::move(fila));
}

void TRejilla::DeleteAllItems() {
  modelo_.Vacia();
  Comprueba();
}

QString TRejilla::Celda(int fila, int columna) const {
  if (fila < 1 || fila > ItemCount()) return {};
  const QStringList& celdas = modelo_.Fila(fila - 1);
  return columna >= 1 && columna <= celdas.size() ? celdas.at(columna - 1) : QString();
}

int TRejilla::Value() const {
  const QModelIndexList filas = selectionModel()->selectedRows();
  return filas.isEmpty() ? 0 : filas.first().row() + 1;
}

void TRejilla::SetValue(int n) {
  if (n < 1 || n > ItemCount()) {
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
  if (fila >= 0 && fila < ItemCount())
    scrollTo(modelo_.index(fila, 0), QAbstractItemView::EnsureVisible);
}

void TRejilla::Comprueba() {
  const int valor = Value();
  if (valor == reportado_) return;
  reportado_ = valor;
  if (alCambiar) alCambiar(valor);
}
