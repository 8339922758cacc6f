// A report-style grid: column headers, grid lines, rows of texts, whole-row single selection.
// Columns can be resized but not moved, and clicking a header does nothing.
//
// Its value is the selected row, 1-based, 0 when none. Whenever that number differs from the one
// last reported (after a click, the keyboard, `SetValue` or `DeleteAllItems`), `alCambiar` runs
// with the new number.
//
// This is the Qt side of the window layer's grid (ventana.h); it speaks Qt's types.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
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

class TRejilla : public QTableView {
 public:
  TRejilla(const QList<ColumnaQt>& columnas, QWidget* padre = nullptr);

  void AddItem(QStringList fila);
  void DeleteAllItems();
  int ItemCount() const { return modelo_.Filas(); }
  // The text of a cell; row and column 1-based.
  QString Celda(int fila, int columna) const;

  int Value() const;
  // Selects row n (1-based) and scrolls it into view; 0 clears the selection.
  void SetValue(int n);
  // Scrolls the row (0-based) until it is wholly visible.
  void AseguraVisible(int fila);

  std::function<void(int)> alCambiar;

 private:
  void Comprueba();

  ModeloRejilla modelo_;
  int reportado_ = 0;
};
