// The open-file dialog as the user sees it, for tests: Qt's own dialog (not the desktop's) shown on
// a folder of empty files, its file type box and the names it lists under each filter.
#pragma once

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A temporary folder holding empty files with these names.
class CarpetaDeArchivos {
 public:
  explicit CarpetaDeArchivos(const QStringList& nombres) {
    for (const QString& n : nombres) {
      QFile f(dir_.filePath(n));
      if (!f.open(QIODevice::WriteOnly)) qFatal("no se pudo crear %s", qPrintable(n));
    }
  }
  QString Ruta() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// Shows `d` on `carpeta` and waits until it has read the folder; false when it never does.
inline bool MuestraEn(QFileDialog& d, const QString& carpeta) {
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setDirectory(carpeta);
  auto* modelo = d.findChild<QFileSystemModel*>();
  if (modelo == nullptr) return false;
  QSignalSpy cargado(modelo, &QFileSystemModel::directoryLoaded);
  d.show();
  return cargado.count() > 0 || cargado.wait(5000);
}

// The dialog's file type box.
inline QComboBox* Tipos(QFileDialog& d) {
  return d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}

// Chooses filter i and returns the names the list shows, sorted, once they are `esperados` or
// after five seconds: the list follows the filter a moment later.
inline QStringList ListaConFiltro(QFileDialog& d, int i, const QStringList& esperados) {
  d.selectNameFilter(d.nameFilters().at(i));
  auto* lista = d.findChild<QListView*>(QStringLiteral("listView"));
  QStringList vistos;
  // The names seen last tell what went wrong when they never settle.
  (void)QTest::qWaitFor(
      [&] {
        vistos.clear();
        if (lista == nullptr) return false;
        const QModelIndex raiz = lista->rootIndex();
        for (int r = 0; r < lista->model()->rowCount(raiz); ++r)
          vistos << lista->model()->index(r, 0, raiz).data().toString();
        vistos.sort();
        return vistos == esperados;
      },
      5000);
  return vistos;
}
