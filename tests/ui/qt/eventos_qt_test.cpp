// The Qt toolkit's grids, meter, link, dropped files, closing, queued events and dialogs, driven
// offscreen through their real widgets.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "ajustes_prueba.h"
#include "dialogo_archivo_prueba.h"
#include "dialogos_mudos.h"
#include "dialogos_qt.h"
#include "grupo_radio.h"
#include "hipervinculo.h"
#include "medidor.h"
#include "rejilla.h"
#include "texto_qt.h"
#include "ventana_controles.h"
#include "ventana_qt.h"

// Exercises the widget layer from both sides: real clicks, keys, drops and close requests go in at
// the Qt widgets, and calls by control name go in through the layer, each checked against the
// other. Most slots build their own `VentanaControles`, whose window is `p.v`, and read what the
// window reported from the lists and counters in `p.e` and `p.dialogos`. Each slot starts from
// fresh objects, so slots can run alone or in a different order, but steps inside a slot often
// build on the state the previous step left.
class EventosQtTest : public QObject {
  Q_OBJECT

  AjustesAparte ajustes_;

 private slots:
  // Checks the Qt model against the `kColumnas` table, then the cells as the layer returns them.
  // The layer counts rows and columns from 1 and Qt's model from 0, so `Celda` 1, 1 is the model's
  // index 0, 0.
  void TheGridsColumns() {
    VentanaControles p;
    TRejilla& g = p.v.Rejilla("Rejilla");
    const Qt::Alignment alineaciones[] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignHCenter};
    QCOMPARE(g.model()->columnCount(), 3);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(g.model()->headerData(i, Qt::Horizontal).toString(),
               DesdeUtf8(kColumnas[static_cast<std::size_t>(i)].cTitulo));
      QCOMPARE(g.columnWidth(i), kColumnas[static_cast<std::size_t>(i)].nAncho);
      QCOMPARE(g.horizontalHeader()->sectionResizeMode(i), QHeaderView::Interactive);
      // The mask drops any vertical flag, so only the horizontal side of the header's alignment is
      // compared; the cell check at the end compares both.
      QCOMPARE(
          g.model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
              Qt::AlignHorizontal_Mask,
          alineaciones[i]);
    }
    // The user may resize columns, as the Interactive mode above says, but not reorder them or
    // click their headers.
    QVERIFY(!g.horizontalHeader()->sectionsMovable());
    QVERIFY(!g.horizontalHeader()->sectionsClickable());
    QVERIFY(g.verticalHeader()->isHidden());
    QCOMPARE(g.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(g.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(g.editTriggers(), QAbstractItemView::NoEditTriggers);

    p.v.AddItem("Rejilla", {"7", "ÑAÑO800101HDFRRR09", "Descripción ü"});
    p.v.AddItem("Rejilla", {"8"});  // a short row: the other cells are empty
    QCOMPARE(p.v.ItemCount("Rejilla"), 2);
    QCOMPARE(p.v.Celda("Rejilla", 1, 2), std::string("ÑAÑO800101HDFRRR09"));
    QCOMPARE(p.v.Celda("Rejilla", 1, 3), std::string("Descripción ü"));
    QCOMPARE(p.v.Celda("Rejilla", 2, 1), std::string("8"));
    QCOMPARE(p.v.Celda("Rejilla", 2, 2), std::string());
    QCOMPARE(p.v.Celda("Rejilla", 3, 1), std::string());  // beyond the rows
    QCOMPARE(g.model()->data(g.model()->index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
  }

  // The change event runs whenever the selected row number differs from the last one reported,
  // whatever changed it: a click, the keyboard, the layer, emptying the grid.
  void TheGridsSelection() {
    VentanaControles p;
    p.MuestraPagina(3);
    TRejilla& g = p.v.Rejilla("Rejilla");
    p.LlenaRejilla(5);
    QVERIFY(p.e.filas.empty());
    // Filling the grid selects nothing and reports nothing; 0 stands for no selected row.
    QCOMPARE(p.v.Control("Rejilla").Valor(), 0);

    struct Paso {
      const char* como;
      std::function<void()> accion;
      int valor;
      std::vector<int> eventos;  // reported by this step
    };
    // The steps run in order on one grid, each starting from the row the previous one left. From
    // row 5, adding a sixth row keeps 5 and reports nothing; writing 0 clears the selection and
    // reports 0; writing 99, which no row has, leaves 0 and so reports nothing.
    const Paso pasos[] = {
        {"clic en la fila 2", [&] { ClicEnFila(g, 2); }, 2, {2}},
        {"clic en la misma fila", [&] { ClicEnFila(g, 2); }, 2, {}},
        {"flecha abajo", [&] { QTest::keyClick(&g, Qt::Key_Down); }, 3, {3}},
        {"escrita la 5", [&] { p.v.Control("Rejilla").SetValor(5); }, 5, {5}},
        {"escrita la misma", [&] { p.v.Control("Rejilla").SetValor(5); }, 5, {}},
        {"fila añadida", [&] { p.LlenaRejilla(1); }, 5, {}},
        {"escrita la 0", [&] { p.v.Control("Rejilla").SetValor(0); }, 0, {0}},
        {"escrita una que no hay", [&] { p.v.Control("Rejilla").SetValor(99); }, 0, {}},
        {"escrita la 1", [&] { p.v.Control("Rejilla").SetValor(1); }, 1, {1}},
        {"vaciada", [&] { p.v.DeleteAllItems("Rejilla"); }, 0, {0}},
        {"vaciada otra vez", [&] { p.v.DeleteAllItems("Rejilla"); }, 0, {}},
    };
    for (const Paso& paso : pasos) {
      // Emptied before each step so that `eventos` holds what this step alone reported, and a
      // repeated or missing event shows up as a mismatch.
      p.e.filas.clear();
      paso.accion();
      QVERIFY2(p.v.Control("Rejilla").Valor() == paso.valor, paso.como);
      QVERIFY2(p.e.filas == paso.eventos, paso.como);
    }
    QCOMPARE(p.v.ItemCount("Rejilla"), 0);
  }

  // `AseguraVisible` and a written selection scroll the row until it is wholly in view, however
  // far it lies in either direction.
  void ARowScrolledIntoView() {
    VentanaControles p;
    p.MuestraPagina(3);
    TRejilla& g = p.v.Rejilla("Rejilla");
    p.LlenaRejilla(200);
    // Takes a row counted from 1. The row's rectangle is in viewport coordinates, so a row cut by
    // the top or bottom edge is not contained and counts as out of view.
    const auto Entera = [&g](int fila) {
      return g.viewport()->rect().contains(g.visualRect(g.model()->index(fila - 1, 0)));
    };
    QVERIFY(Entera(1));
    // Row 150 must start out of view, otherwise the first case would pass without any scrolling.
    QVERIFY(!Entera(150));
    struct Caso {
      const char* como;
      int fila;
      bool seleccion;
    };
    // Order matters: 150 scrolls down from the top, 3 scrolls back up from there, 200 goes to the
    // very end, and 60 scrolls up again through a selection instead of `AseguraVisible`.
    const Caso casos[] = {{"abajo", 150, false},
                          {"arriba", 3, false},
                          {"la última", 200, false},
                          {"seleccionada", 60, true}};
    for (const Caso& c : casos) {
      if (c.seleccion) {
        p.v.Control("Rejilla").SetValor(c.fila);
      } else {
        p.v.AseguraVisible("Rejilla", c.fila);
      }
      // Lets pending layout and scrolling events run before the row's position is measured.
      QCoreApplication::processEvents();
      QVERIFY2(Entera(c.fila), c.como);
    }
    // Scrolling by itself selects nothing.
    p.v.AseguraVisible("Rejilla", 10);
    // 60 is the row the last case selected; bringing row 10 into view must leave it selected.
    QCOMPARE(p.v.Control("Rejilla").Valor(), 60);
  }

  // Byte totals beyond the int range of Qt's bar still show the right share.
  void TheMeterOfLargeFiles() {
    VentanaControles p;
    auto& barra = p.v.MedidorDe("Medidor");
    QCOMPARE(barra.text(), QStringLiteral("0%"));
    struct Caso {
      qint64 valor, maximo;
      int porcentaje;
    };
    // Percentages are cut, not rounded: 5,999,999,999 of 6,000,000,000 is 99.99…% and reads 99, so
    // 100% appears only when the value reaches the maximum. A third of 2^62 times 100 would not
    // fit in 64 bits, so that case fails if the share is computed by plain multiplication.
    const Caso casos[] = {
        {3'000'000'000LL, 6'000'000'000LL, 50},
        {1, 6'000'000'000LL, 0},
        {5'999'999'999LL, 6'000'000'000LL, 99},
        {6'000'000'000LL, 6'000'000'000LL, 100},
        {(1LL << 40) / 4, 1LL << 40, 25},
        {(1LL << 62) / 3, 1LL << 62, 33},
        {2'147'483'648LL, 4'294'967'296LL, 50},
        {700, 2100, 33},
        {0, 0, 0},        // an empty range
        {900, 600, 100},  // held within the range
        {-5, 600, 0},
    };
    for (const Caso& c : casos) {
      p.v.FijaMedidor("Medidor", c.valor, c.maximo);
      const QString texto = QString::number(c.porcentaje) + u'%';
      QCOMPARE(barra.text(), texto);
      QCOMPARE(p.v.Control("Medidor").Texto(), AUtf8(texto));
      QCOMPARE(p.v.Control("Medidor").Valor(), c.porcentaje);
      // The stored value is the clamped one: 900 of 600 is kept as 600, and -5 as 0. The inner
      // `max` keeps the upper bound from falling below 0, which `std::clamp` requires.
      QCOMPARE(barra.Valor(), std::clamp<qint64>(c.valor, 0, std::max<qint64>(c.maximo, 0)));
    }
  }

  // Counts openings through the addresses the test dialogs record. The right button adds none; the
  // left click, Enter and Space add one each, and the letter A none, which gives the final 3.
  void TheLink() {
    VentanaControles p;
    auto* liga = static_cast<THipervinculo*>(p.W("Liga"));
    QCOMPARE(liga->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(liga->font().underline());
    QCOMPARE(liga->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QTest::mouseClick(liga, Qt::RightButton);
    QVERIFY(p.dialogos.direcciones.empty());
    QTest::mouseClick(liga, Qt::LeftButton);
    QCOMPARE(p.dialogos.direcciones, std::vector<std::string>{"https://example.org/ñ"});
    QCOMPARE(liga->Direccion(), QUrl(QStringLiteral("https://example.org/ñ")));
    // Reached with Tab, and opened from the keyboard; Enter stays with the link.
    QVERIFY(liga->focusPolicy() & Qt::TabFocus);
    // A widget has keyboard focus only while its window is the active one, so the window is
    // activated before `setFocus`.
    p.v.Marco().activateWindow();
    liga->setFocus(Qt::TabFocusReason);
    QVERIFY(liga->hasFocus());
    QTest::keyClick(liga, Qt::Key_Return);
    QTest::keyClick(liga, Qt::Key_Space);
    QTest::keyClick(liga, Qt::Key_A);
    QCOMPARE(p.dialogos.direcciones.size(), std::size_t{3});
  }

  // Files dropped anywhere on the window reach it as UTF-8 paths, in the order given; what is not
  // a local file is not taken.
  void DroppedFiles() {
    QTemporaryDir dir;
    // Neither file is created, nor the folder in the first path: the drop is judged by its URLs
    // alone, not by what is on disk.
    const QString uno = dir.filePath(QStringLiteral("Nómina 2024/señal ñ.rech"));
    const QString dos = dir.filePath(QStringLiteral("dos.txt"));
    VentanaControles p;
    struct Caso {
      const char* como;
      QWidget* destino;
      QList<QUrl> urls;
      bool aceptado;
      std::vector<std::string> rutas;
    };
    const Caso casos[] = {
        {"dos en la ventana",
         &p.v.Marco(),
         {QUrl::fromLocalFile(uno), QUrl::fromLocalFile(dos)},
         true,
         {AUtf8(uno), AUtf8(dos)}},
        {"en la caja de texto", p.W("Caja"), {QUrl::fromLocalFile(dos)}, true, {AUtf8(dos)}},
        {"en una edición", p.W("Leame"), {QUrl::fromLocalFile(uno)}, true, {AUtf8(uno)}},
        {"una dirección web",
         &p.v.Marco(),
         {QUrl(QStringLiteral("https://example.org/a.txt"))},
         false,
         {}},
        {"una web y un archivo",
         &p.v.Marco(),
         {QUrl(QStringLiteral("https://example.org/a.txt")), QUrl::fromLocalFile(dos)},
         true,
         {AUtf8(dos)}},
    };
    for (const Caso& c : casos) {
      p.e.soltados.clear();
      QVERIFY2(Suelta(c.destino, c.urls) == c.aceptado, c.como);
      if (c.rutas.empty()) {
        QVERIFY2(p.e.soltados.empty(), c.como);
      } else {
        // One drop gives one report holding all its paths, not one report per file. In the mixed
        // case the drop is accepted and only the local file is in the list.
        QVERIFY2(p.e.soltados.size() == 1 && p.e.soltados[0] == c.rutas, c.como);
      }
    }
    // Without a drop action the window takes nothing.
    p.v.AcceptFiles({});
    p.e.soltados.clear();
    QVERIFY(!Suelta(&p.v.Marco(), {QUrl::fromLocalFile(dos)}));
    QVERIFY(p.e.soltados.empty());
  }

  // Closing asks the window's logic first, whether the user closes it or the program does.
  void ClosingAsksFirst() {
    // Tries three ways of closing: the frame's `close`, the "Salir" button and `Release`. The
    // counter goes 1, 2, 3, so each way asks exactly once; while the answer is no, the window
    // stays visible.
    VentanaControles p;
    p.e.puedeCerrar = false;
    QVERIFY(!p.v.Marco().close());
    QCOMPARE(p.e.preguntasCierre, 1);
    QVERIFY(p.v.Marco().isVisible());
    p.v.Control("Salir").Click();
    QCOMPARE(p.e.preguntasCierre, 2);
    QVERIFY(p.v.Marco().isVisible());
    p.e.puedeCerrar = true;
    p.v.Release();
    QCOMPARE(p.e.preguntasCierre, 3);
    QVERIFY(!p.v.Marco().isVisible());
  }

  // Pumping lets pending events run, then the observer.
  void PendingEventsRun() {
    VentanaControles p;
    std::vector<std::string> orden;
    // A zero timer fires only when events are processed, so "evento" cannot be recorded before
    // `ProcesaMensajes` runs.
    QTimer::singleShot(0, &p.v.Marco(), [&] { orden.push_back("evento"); });
    p.v.ObservaMensajes([&] { orden.push_back("observador"); });
    p.v.ProcesaMensajes();
    QCOMPARE(orden, (std::vector<std::string>{"evento", "observador"}));
    // An empty function removes the observer. The timer was single-shot too, so the second pump
    // adds nothing and the count stays at 2.
    p.v.ObservaMensajes({});
    p.v.ProcesaMensajes();
    QCOMPARE(orden.size(), std::size_t{2});
  }

  // The dialogs are the window's own until others are installed.
  void TheToolkitsOwnDialogs() {
    TVentanaQt v;
    QVERIFY(dynamic_cast<DialogosQt*>(&v.Dialogo()) != nullptr);
    DialogosMudos prueba;
    v.InstalaDialogos(&prueba);
    QCOMPARE(&v.Dialogo(), static_cast<Dialogos*>(&prueba));
    // Null brings back the window's own dialogs. It also detaches `prueba`, which is declared
    // after `v` and so is destroyed before it.
    v.InstalaDialogos(nullptr);
    QVERIFY(dynamic_cast<DialogosQt*>(&v.Dialogo()) != nullptr);
  }

  // The open-file dialog as Qt shows it: each description exactly as written, the patterns of
  // a filter however spaced, "*.*" every file.
  void TheFileDialog() {
    const CarpetaDeArchivos carpeta({QStringLiteral("a.zip"), QStringLiteral("b.txt"),
                                     QStringLiteral("c.acep"), QStringLiteral("sin_extension")});
    const std::vector<FiltroArchivo> filtros = {
        {"Archivos de texto (*.txt; *.acep)", "*.txt; *.acep"},
        {"Comprimidos", "*.zip"},
        {"Todos los archivos", "*.*"},
    };
    // Each list is in sorted order because `ListaConFiltro` sorts the names it sees before
    // comparing; an unsorted list here would wait out the full five seconds and fail.
    // "sin_extension" appears only under "*.*", which must therefore match names without a dot.
    const QStringList esperados[] = {
        {QStringLiteral("b.txt"), QStringLiteral("c.acep")},
        {QStringLiteral("a.zip")},
        {QStringLiteral("a.zip"), QStringLiteral("b.txt"), QStringLiteral("c.acep"),
         QStringLiteral("sin_extension")},
    };
    std::unique_ptr<QFileDialog> d(
        CreaDialogoArchivo(nullptr, QStringLiteral("Elija un archivo"), filtros));
    QCOMPARE(d->windowTitle(), QStringLiteral("Elija un archivo"));
    QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
    // Must come before the file type box and the list are looked up: it switches the dialog to
    // Qt's own widgets, which are what those helpers search for by name.
    QVERIFY(MuestraEn(*d, carpeta.Ruta()));
    QComboBox* tipos = Tipos(*d);
    QVERIFY(tipos != nullptr);
    QCOMPARE(tipos->count(), 3);
    QCOMPARE(tipos->currentIndex(), 0);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(tipos->itemText(i), DesdeUtf8(filtros[static_cast<std::size_t>(i)].cDescripcion));
      QCOMPARE(ListaConFiltro(*d, i, esperados[i]), esperados[i]);
    }
  }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc file is
// included below because the `Q_OBJECT` class is defined in this source file, not in a header.
QTEST_MAIN(EventosQtTest)
#include "eventos_qt_test.moc"
