// A report-style grid: column headers, grid lines, rows of texts, whole-row selection of one row
// or, when asked, of several (Ctrl+click, Shift+click, Shift+arrows). Columns can be resized but
// not moved; clicking a header does nothing unless the grid is given `FijaAlOrdenar`. The window
// layer sets the width of a column that stretches.
//
// Its value is the current row, 1-based, when that row is selected; otherwise the first selected
// row, or 0 when none is. Whenever the selection or the current row may have changed (after a
// click, the keyboard, `SetValue` or `DeleteAllItems`), `alElegir` runs with that number; the
// window layer tells a change from the same row reported again.
//
// Home and End go to the first and the last row. Enter on a row or a double click runs
// `alActivar` when there is one; Enter never goes on to the window. Ctrl+C runs `alCopiar`.
// A cell whose text is cut short shows its whole text in a tooltip. While the grid has the focus,
// a dotted frame marks the current row across every column.
//
// This is the Qt side of the window layer's grid (ventana.h); it speaks Qt's types.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <vector>

// A column as Qt shows it: header, width in pixels, alignment of the header and the cells.
struct ColumnaQt {
  QString titulo;
  int ancho = 0;
  Qt::Alignment alineacion = Qt::AlignLeft;
};

class ModeloRejilla : public QAbstractTableModel {
 public:
  explicit ModeloRejilla(QList<ColumnaQt> columnas) : columnas_(std::move(columnas)) {}

  int rowCount(const QModelIndex& padre) const override;
  int columnCount(const QModelIndex& padre) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

  void Agrega(QStringList fila);
  void Vacia();
  const QStringList& Fila(int n) const { return filas_.at(static_cast<std::size_t>(n)); }
  int Filas() const { return static_cast<int>(filas_.size()); }
  const QList<ColumnaQt>& Columnas() const { return columnas_; }

 private:
  QList<ColumnaQt> columnas_;
  std::vector<QStringList> filas_;
};

// Draws the cells without a focus mark of their own (the grid frames the whole row) and shows a
// cell's whole text in a tooltip when the cell cuts it short.
class DelegadoRejilla : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  bool helpEvent(QHelpEvent* e, QAbstractItemView* vista, const QStyleOptionViewItem& opcion,
                 const QModelIndex& indice) override;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override;
};

class TRejilla : public QTableView {
 public:
  TRejilla(const QList<ColumnaQt>& columnas, bool varias = false, QWidget* padre = nullptr);

  void AddItem(QStringList fila);
  void DeleteAllItems();
  int ItemCount() const { return modelo_.Filas(); }
  // The text of a cell; row and column 1-based.
  QString Celda(int fila, int columna) const;

  int Value() const;
  // Selects row n (1-based) alone, makes it current and scrolls it into view; 0 clears the
  // selection.
  void SetValue(int n);
  // The selected rows, 1-based, ascending.
  std::vector<int> Elegidas() const;
  // Scrolls the row (0-based) until it is wholly visible.
  void AseguraVisible(int fila);
  // Whether a cell cuts its text short (row and column 0-based).
  bool Cortada(int fila, int columna) const;

  std::function<void(int)> alElegir;
  std::function<void(int)> alActivar;
  std::function<void()> alCopiar;
  // A click on the header of column n (1-based); without it, clicking a header does nothing.
  void FijaAlOrdenar(std::function<void(int)> alOrdenar);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

 private:
  void Comprueba();

  ModeloRejilla modelo_;
  DelegadoRejilla delegado_;
  std::function<void(int)> alOrdenar_;
};
