// The window layer's controls for daily use over Qt, driven with real keys, clicks and events:
// Enter on the focused control, Esc, several selected rows, Home and End, a row's action, Ctrl+C,
// the stretching column, tooltips, context menus, selecting text in an edit, the fixed-width edit
// that scrolls across, F1, access keys, the clipboard, the settings and the visible focus.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <string>
#include <vector>

#include "ajustes_prueba.h"
#include "dialogo_archivo_prueba.h"
#include "dialogos_mudos.h"
#include "dialogos_qt.h"
#include "grupo_radio.h"
#include "rejilla.h"
#include "texto_qt.h"
#include "ventana_qt.h"

namespace {

// A window with what daily use asks of the layer: a file box with its own Enter action and a box
// without one, a grid of several rows with an action for Enter and a stretching column, a plain
// grid, a fixed-width edit that scrolls across, a wrapping edit, a radio group, a default button
// and another button, F1.
struct VentanaDeUso {
  VentanaDeUso() {
    v.InstalaDialogos(&dialogos);
    v.FuenteDefecto("MS Sans Serif", 9);
    v.DefineVentana("Uso", "Uso diario", 500, 400);
    v.DefineTexto("Caja", kEnVentana, {10, 10, 200, 19}, "TOPLEFT", {}, [this] { ++intros; });
    v.DefineTexto("Buscar", kEnVentana, {220, 10, 150, 19}, "TOPLEFT", {}, {});
    v.DefineEtiqueta("Nota", kEnVentana, {380, 12, 110, 19}, "Nota");
    v.DefineRejilla(
        "Lista", kEnVentana, {10, 40, 480, 150},
        {{"Línea", 60, Alineacion::kDerecha},
         {"Código", 50, Alineacion::kIzquierda},
         {"Descripción", 300, Alineacion::kIzquierda, true}},
        "TOPLEFTBOTTOMRIGHT", [this](int n) { filas.push_back(n); },
        OpcionesRejilla{.lVarias = true,
                        .alActivarFila = [this](int n) { activadas.push_back(n); },
                        .alCopiar = [this] { ++copias; },
                        .alOrdenar = [this](int c) { ordenes.push_back(c); }});
    v.DefineRejilla("Simple", kEnVentana, {10, 200, 480, 60},
                    {{"Uno", 100, Alineacion::kIzquierda}, {"Dos", 100, Alineacion::kIzquierda}},
                    "BOTTOMLEFTRIGHT", {});
    v.DefineEdicion("Linea", kEnVentana, {10, 270, 480, 40}, "", "BOTTOMLEFTRIGHT", true,
                    EstiloEdicion{.lDesplaza = true, .lMonoespaciada = true});
    v.DefineEdicion("Texto", kEnVentana, {10, 315, 300, 40}, "", "BOTTOMLEFT", true);
    v.DefineRadio("Opcion", kEnVentana, {320, 320}, {"Uno", "Dos"}, 60, 1, {});
    v.DefineBoton("Aceptar", kEnVentana, {330, 365, 75, 25}, "&Aceptar", "BOTTOMRIGHT",
                  [this] { pulsados.push_back("Aceptar"); });
    v.DefineBoton("Otro", kEnVentana, {415, 365, 75, 25}, "&Otro", "BOTTOMRIGHT",
                  [this] { pulsados.push_back("Otro"); });
    v.Atajo(Tecla::kF1, [this] { ++ayudas; });
    v.MinWidth(v.Exterior().nAncho);
    v.MinHeight(v.Exterior().nAlto);
    v.Marco().show();
    v.Marco().activateWindow();
    if (!QTest::qWaitForWindowActive(&v.Marco())) qWarning("la ventana no quedó activa");
  }

  QWidget* W(const char* nombre) { return v.Widget(nombre); }
  QPushButton* Boton(const char* nombre) { return static_cast<QPushButton*>(W(nombre)); }
  QPlainTextEdit* Edicion(const char* nombre) { return static_cast<QPlainTextEdit*>(W(nombre)); }
  TRejilla& Lista() { return v.Rejilla("Lista"); }
  TRejilla& Simple() { return v.Rejilla("Simple"); }

  // Rows "1".."n" in a grid, every cell naming its row.
  void Llena(const char* rejilla, int n) {
    for (int i = 1; i <= n; ++i) {
      const std::string f = std::to_string(i);
      v.AddItem(rejilla, {f, "C" + f, "Descripción " + f});
    }
  }
  // Gives a control the focus as the user would see it: the widget that takes it.
  QWidget* Enfoca(const char* nombre) {
    QWidget* w = v.Tipo(nombre) == TipoControl::kRadio ? v.Radio(nombre).Opcion(1) : W(nombre);
    w->setFocus(Qt::TabFocusReason);
    return QApplication::focusWidget();
  }

  DialogosMudos dialogos;
  int intros = 0, copias = 0, ayudas = 0;
  std::vector<int> filas, activadas, ordenes;  // ordenes: header clicks
  std::vector<std::string> pulsados;
  TVentanaQt v;
};

void ClicEnFila(TRejilla& g, int fila, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
  const QRect r = g.visualRect(g.model()->index(fila - 1, 0));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, modificadores, r.center());
}

// What a context menu showed and how it ended, when a step asked for one.
struct MenuVisto {
  QStringList opciones;  // captions as given, "&" included
  bool visto = false;
};

// Arranges for the next menu that pops up to be read and then answered with `tecla` (an access
// key, or Escape); returns what it saw once the step `pide` is done.
MenuVisto ResponderMenu(const std::function<void()>& pide, Qt::Key tecla) {
  MenuVisto visto;
  QTimer::singleShot(0, [&visto, tecla] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    visto.visto = true;
    for (QAction* a : menu->actions()) visto.opciones << a->text();
    QTest::keyClick(menu, tecla);
  });
  pide();
  QCoreApplication::processEvents();
  return visto;
}

// The tooltip Qt shows for a help event at `punto` of `w`; "" when none shows.
QString AyudaEn(QWidget* w, const QPoint& punto) {
  // A tooltip takes a moment to go.
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000)) return QStringLiteral("?");
  QHelpEvent ayuda(QEvent::ToolTip, punto, w->mapToGlobal(punto));
  QCoreApplication::sendEvent(w, &ayuda);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class UsoQtTest : public QObject {
  Q_OBJECT

  AjustesAparte ajustes_;

 private slots:
  // Enter is the focused control's: a button is pressed, the file box runs its Enter action, a
  // grid its row action (if it has one); a box without an action, an option and an edit do
  // nothing with it, and no other button is pressed.
  void EnterIsTheFocusedControls() {
    struct Caso {
      const char* foco;
      Qt::Key tecla;
      Qt::KeyboardModifiers modificadores;
      std::vector<std::string> pulsados;
      int intros;
      std::vector<int> activadas;
    };
    const Caso casos[] = {
        {"Buscar", Qt::Key_Return, Qt::NoModifier, {}, 0, {}},
        {"Buscar", Qt::Key_Enter, Qt::KeypadModifier, {}, 0, {}},
        {"Simple", Qt::Key_Return, Qt::NoModifier, {}, 0, {}},
        {"Opcion", Qt::Key_Return, Qt::NoModifier, {}, 0, {}},
        {"Caja", Qt::Key_Return, Qt::NoModifier, {}, 1, {}},
        {"Caja", Qt::Key_Return, Qt::ControlModifier, {}, 0, {}},
        {"Lista", Qt::Key_Return, Qt::NoModifier, {}, 0, {2}},
        {"Texto", Qt::Key_Return, Qt::NoModifier, {}, 0, {}},
        {"Linea", Qt::Key_Enter, Qt::KeypadModifier, {}, 0, {}},
        {"Otro", Qt::Key_Return, Qt::NoModifier, {"Otro"}, 0, {}},
        {"Aceptar", Qt::Key_Return, Qt::NoModifier, {"Aceptar"}, 0, {}},
        {"Aceptar", Qt::Key_Enter, Qt::KeypadModifier, {"Aceptar"}, 0, {}},
    };
    VentanaDeUso p;
    p.Llena("Lista", 3);
    p.Llena("Simple", 3);
    p.v.Control("Lista").SetValor(2);
    for (const Caso& c : casos) {
      p.pulsados.clear();
      p.intros = 0;
      p.activadas.clear();
      QWidget* foco = p.Enfoca(c.foco);
      QVERIFY2(foco != nullptr && foco->window() == &p.v.Marco(), c.foco);
      QTest::keyClick(foco, c.tecla, c.modificadores);
      QVERIFY2(p.pulsados == c.pulsados, c.foco);
      QVERIFY2(p.intros == c.intros, c.foco);
      QVERIFY2(p.activadas == c.activadas, c.foco);
    }
  }

  // Esc runs the window's action for it from every control, edits included, and hides nothing.
  void EscRunsItsActionAndHidesNothing() {
    VentanaDeUso p;
    int escapes = 0;
    p.v.Atajo(Tecla::kEscape, [&] { ++escapes; });
    int esperados = 0;
    for (const char* foco : {"Caja", "Buscar", "Lista", "Texto", "Linea", "Opcion", "Aceptar"}) {
      QWidget* w = p.Enfoca(foco);
      QVERIFY2(w != nullptr, foco);
      QTest::keyClick(w, Qt::Key_Escape);
      QVERIFY2(escapes == ++esperados, foco);
      QVERIFY2(p.v.Marco().isVisible() && w->isVisible(), foco);
    }
  }

  // Only the focused button looks like the one Enter presses.
  void TheFocusedButtonLooksDefault() {
    VentanaDeUso p;
    const struct {
      const char* foco;
      bool aceptar, otro;
    } casos[] = {{"Caja", false, false},
                 {"Otro", false, true},
                 {"Lista", false, false},
                 {"Aceptar", true, false}};
    for (const auto& c : casos) {
      p.Enfoca(c.foco);
      QVERIFY2(p.Boton("Aceptar")->isDefault() == c.aceptar, c.foco);
      QVERIFY2(p.Boton("Otro")->isDefault() == c.otro, c.foco);
    }
  }

  // Several rows are selected with Ctrl and Shift, by mouse and keyboard; the value is the current
  // row while it is selected, and the change event reports it.
  void SeveralRowsSelected() {
    VentanaDeUso p;
    p.Llena("Lista", 10);
    TRejilla& g = p.Lista();
    p.Enfoca("Lista");
    struct Paso {
      const char* como;
      std::function<void()> accion;
      int valor;
      std::vector<int> elegidas;
    };
    const Paso pasos[] = {
        {"clic en la 2", [&] { ClicEnFila(g, 2); }, 2, {2}},
        {"Ctrl+clic en la 5", [&] { ClicEnFila(g, 5, Qt::ControlModifier); }, 5, {2, 5}},
        {"Mayús+abajo",
         [&] { QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier); },
         6,
         {2, 5, 6}},
        {"Ctrl+clic en la 2 la quita", [&] { ClicEnFila(g, 2, Qt::ControlModifier); }, 5, {5, 6}},
        {"clic en la 8", [&] { ClicEnFila(g, 8); }, 8, {8}},
        {"Mayús+clic en la 4", [&] { ClicEnFila(g, 4, Qt::ShiftModifier); }, 4, {4, 5, 6, 7, 8}},
        {"Mayús+Fin", [&] { QTest::keyClick(&g, Qt::Key_End, Qt::ShiftModifier); }, 10, {8, 9, 10}},
        {"Inicio", [&] { QTest::keyClick(&g, Qt::Key_Home); }, 1, {1}},
        {"Fin", [&] { QTest::keyClick(&g, Qt::Key_End); }, 10, {10}},
        {"escrita la 3", [&] { p.v.Control("Lista").SetValor(3); }, 3, {3}},
        {"escrita la 0", [&] { p.v.Control("Lista").SetValor(0); }, 0, {}},
    };
    for (const Paso& paso : pasos) {
      paso.accion();
      QVERIFY2(p.v.Control("Lista").Valor() == paso.valor, paso.como);
      QVERIFY2(p.v.Control("Lista").FilasElegidas() == paso.elegidas, paso.como);
      QVERIFY2(!p.filas.empty() && p.filas.back() == paso.valor, paso.como);
    }

    // A grid without several rows keeps one: Ctrl and Shift move it.
    p.Llena("Simple", 5);
    TRejilla& s = p.v.Rejilla("Simple");
    ClicEnFila(s, 1);
    ClicEnFila(s, 3, Qt::ControlModifier);
    QCOMPARE(p.v.Control("Simple").FilasElegidas(), std::vector<int>{3});
    QTest::keyClick(&s, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(p.v.Control("Simple").FilasElegidas(), std::vector<int>{4});
    // Home and End there too.
    QTest::keyClick(&s, Qt::Key_Home);
    QCOMPARE(p.v.Control("Simple").Valor(), 1);
    QTest::keyClick(&s, Qt::Key_End);
    QCOMPARE(p.v.Control("Simple").Valor(), 5);
    QVERIFY(s.viewport()->rect().contains(s.visualRect(s.model()->index(4, 0))));
  }

  // A row's action runs on a double click and on Enter; Ctrl+C runs the copy action.
  void TheListsActions() {
    VentanaDeUso p;
    p.Llena("Lista", 5);
    TRejilla& g = p.Lista();
    const QRect fila4 = g.visualRect(g.model()->index(3, 1));
    // A double click as the window system delivers it: a click, then the double click and its
    // release.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, fila4.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, fila4.center());
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, Qt::NoModifier, fila4.center());
    QCOMPARE(p.activadas, std::vector<int>{4});
    QCOMPARE(p.v.Control("Lista").Valor(), 4);
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_Return);
    QCOMPARE(p.activadas, (std::vector<int>{4, 3}));
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(p.copias, 1);
    QVERIFY(p.pulsados.empty());
  }

  // A click on a header is told to the program with the column, when the grid asks for it; the
  // sort mark shows where the program puts it and stays there after the click.
  void AClickOnTheHeader() {
    VentanaDeUso p;
    p.Llena("Lista", 3);
    p.Llena("Simple", 3);
    TRejilla& g = p.Lista();
    QHeaderView* cabecera = g.horizontalHeader();
    // The program's answer to each click, as the window logic gives it.
    const std::pair<int, bool> clics[] = {{2, true}, {2, false}, {1, true}};
    for (const auto& [columna, sube] : clics) {
      const int x = cabecera->sectionViewportPosition(columna - 1) + 5;
      QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(x, cabecera->height() / 2));
      p.v.Control("Lista").MarcaOrden(columna, sube);
      QCoreApplication::processEvents();
      QVERIFY(cabecera->isSortIndicatorShown());
      QCOMPARE(cabecera->sortIndicatorSection(), columna - 1);
      QCOMPARE(cabecera->sortIndicatorOrder(), sube ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    QCOMPARE(p.ordenes, (std::vector<int>{2, 2, 1}));
    // The rows stay as the program put them: the toolkit sorts nothing itself.
    QCOMPARE(g.Celda(1, 1), p.v.Control("Lista").Celda(1, 1).c_str());
    p.v.Control("Lista").MarcaOrden(0, true);
    QVERIFY(!cabecera->isSortIndicatorShown());
    // A grid without the action has headers that do nothing.
    QVERIFY(!p.Simple().horizontalHeader()->sectionsClickable());
    QVERIFY(!g.isSortingEnabled());
  }

  // The stretching column takes what the grid gains and gives it back; the others keep theirs.
  void TheStretchingColumn() {
    VentanaDeUso p;
    TRejilla& g = p.Lista();
    const int definidas[] = {60, 50, 300};
    for (int i = 0; i < 3; ++i) QCOMPARE(g.columnWidth(i), definidas[i]);
    const QSize inicial = p.v.Marco().size();
    for (const int dx : {120, 35, 0}) {
      p.v.Marco().resize(inicial.width() + dx, inicial.height() + 20);
      QTRY_COMPARE(g.width(), 480 + dx);
      QCOMPARE(g.columnWidth(0), 60);
      QCOMPARE(g.columnWidth(1), 50);
      QCOMPARE(g.columnWidth(2), 300 + dx);
    }
  }

  // A cell that cuts its text short shows it whole in a tooltip; a cell that shows it whole shows
  // none. Any control shows the tooltip it is given.
  void Tooltips() {
    VentanaDeUso p;
    TRejilla& g = p.Lista();
    const QString larga = QStringLiteral(
        "El domicilio 'CALLE DE LA ESPERANZA NÚMERO 1234 INTERIOR 5' no es válido; "
        "faltan la colonia y el código postal.");
    p.v.AddItem("Lista", {"1", "C1", AUtf8(larga)});
    p.v.AddItem("Lista", {"2", "C2", "Corta"});
    QVERIFY(g.Cortada(0, 2));
    QVERIFY(!g.Cortada(1, 2));
    QVERIFY(!g.Cortada(0, 0));
    const auto centro = [&g](int f, int c) {
      return g.visualRect(g.model()->index(f, c)).center();
    };
    QCOMPARE(AyudaEn(g.viewport(), centro(0, 2)), larga);
    QCOMPARE(AyudaEn(g.viewport(), centro(1, 2)), QString());
    QCOMPARE(AyudaEn(g.viewport(), centro(0, 0)), QString());
    // Widened until the text fits, the cell shows no tooltip.
    g.setColumnWidth(2, g.fontMetrics().horizontalAdvance(larga) + 20);
    QVERIFY(!g.Cortada(0, 2));

    QWidget* nota = p.W("Nota");
    p.v.Control("Nota").SetAyuda("/home/ana/Nómina 2024/resultados ñ.txt");
    QCOMPARE(nota->toolTip(), QStringLiteral("/home/ana/Nómina 2024/resultados ñ.txt"));
    QCOMPARE(AyudaEn(nota, nota->rect().center()),
             QStringLiteral("/home/ana/Nómina 2024/resultados ñ.txt"));
    p.v.Control("Nota").SetAyuda("");
    QCOMPARE(AyudaEn(nota, nota->rect().center()), QString());

    // A button that is off says why over it all the same.
    QWidget* otro = p.W("Otro");
    p.v.Control("Otro").SetAyuda("Analice primero un archivo: después podrá compararlo.");
    p.v.Control("Otro").Disable();
    QVERIFY(!otro->isEnabled());
    QCOMPARE(AyudaEn(otro, otro->rect().center()),
             QStringLiteral("Analice primero un archivo: después podrá compararlo."));
  }

  // The context menu opens on a right click, the menu key and Shift+F10, shows the options with
  // their access keys, and runs the one chosen once it closes.
  void TheContextMenu() {
    VentanaDeUso p;
    p.Llena("Lista", 3);
    TRejilla& g = p.Lista();
    std::vector<std::string> elegidas;
    p.v.Control("Lista").SetMenu({{"&Copiar", [&] { elegidas.push_back("Copiar"); }},
                                  {"Copiar &todo", [&] { elegidas.push_back("Copiar todo"); }}});
    p.v.Control("Lista").SetValor(2);
    p.Enfoca("Lista");
    const QPoint punto = g.visualRect(g.model()->index(1, 0)).center();
    struct Caso {
      const char* como;
      std::function<void()> pide;
      Qt::Key respuesta;
      std::vector<std::string> elegidas;
    };
    const Caso casos[] = {
        {"clic derecho",
         [&] {
           QContextMenuEvent e(QContextMenuEvent::Mouse, punto, g.viewport()->mapToGlobal(punto));
           QCoreApplication::sendEvent(g.viewport(), &e);
         },
         Qt::Key_T,
         {"Copiar todo"}},
        {"tecla de menú", [&] { QTest::keyClick(&g, Qt::Key_Menu); }, Qt::Key_C, {"Copiar"}},
        {"Mayús+F10",
         [&] { QTest::keyClick(&g, Qt::Key_F10, Qt::ShiftModifier); },
         Qt::Key_T,
         {"Copiar todo"}},
        {"Escape", [&] { QTest::keyClick(&g, Qt::Key_Menu); }, Qt::Key_Escape, {}},
    };
    for (const Caso& c : casos) {
      elegidas.clear();
      const MenuVisto visto = ResponderMenu(c.pide, c.respuesta);
      QVERIFY2(visto.visto, c.como);
      QVERIFY2(visto.opciones ==
                   (QStringList{QStringLiteral("&Copiar"), QStringLiteral("Copiar &todo")}),
               c.como);
      QVERIFY2(elegidas == c.elegidas, c.como);
    }
    // F10 alone is no menu key; without options there is no menu.
    QVERIFY(!ResponderMenu([&] { QTest::keyClick(&g, Qt::Key_F10); }, Qt::Key_Escape).visto);
    p.v.Control("Lista").SetMenu({});
    QVERIFY(!ResponderMenu([&] { QTest::keyClick(&g, Qt::Key_Menu); }, Qt::Key_Escape).visto);
  }

  // An edit selects characters counted as the layer counts them (a line break is one) and brings
  // them into view, across too when its lines do not wrap.
  void TextSelection() {
    VentanaDeUso p;
    QPlainTextEdit* linea = p.Edicion("Linea");
    const std::string antes(300, 'A');
    p.v.Control("Linea").SetTexto(antes + "OBJETIVO" + std::string(200, 'B') +
                                  "\r\nsegunda línea ñ");
    const auto VisibleEntera = [](QPlainTextEdit* e) {
      QTextCursor inicio = e->textCursor(), fin = e->textCursor();
      inicio.setPosition(e->textCursor().selectionStart());
      fin.setPosition(e->textCursor().selectionEnd());
      const QRect vista = e->viewport()->rect();
      return vista.contains(e->cursorRect(inicio)) && vista.contains(e->cursorRect(fin));
    };
    struct Caso {
      int desde, largo;
      QString seleccion;
      bool entera;      // wholly in view; otherwise its beginning is
      bool desplazada;  // scrolled across
    };
    const Caso casos[] = {
        {300, 8, QStringLiteral("OBJETIVO"), true, true},
        {0, 3, QStringLiteral("AAA"), true, false},
        {509, 13, QStringLiteral("segunda línea"), true, false},
        {505, 6, QStringLiteral("BBB\u2029se"), false, true},  // across the line break
    };
    for (const Caso& c : casos) {
      p.v.Control("Linea").Selecciona(c.desde, c.largo);
      QCOMPARE(linea->textCursor().selectedText(), c.seleccion);
      QTextCursor inicio = linea->textCursor();
      inicio.setPosition(c.desde);
      QVERIFY2(linea->viewport()->rect().contains(linea->cursorRect(inicio)),
               qPrintable(c.seleccion));
      if (c.entera) QVERIFY2(VisibleEntera(linea), qPrintable(c.seleccion));
      QCOMPARE(linea->horizontalScrollBar()->value() > 0, c.desplazada);
    }

    // A click in the edit moves its cursor and drops the selection; the mark stays, until new text.
    p.v.Control("Linea").Selecciona(300, 8);
    QTest::mouseClick(linea->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!linea->textCursor().hasSelection());
    QCOMPARE(linea->extraSelections().size(), 1);
    QCOMPARE(linea->extraSelections().front().cursor.selectedText(), QStringLiteral("OBJETIVO"));
    p.v.Control("Linea").SetTexto("otra");
    QVERIFY(linea->extraSelections().isEmpty());

    // A wrapping edit scrolls down to the selection.
    QPlainTextEdit* texto = p.Edicion("Texto");
    std::string lineas;
    for (int i = 1; i <= 60; ++i) lineas += "renglón " + std::to_string(100 + i) + "\r\n";
    p.v.Control("Texto").SetTexto(lineas);
    const int desde = 40 * 12 + 8;  // "renglón 141"'s number
    p.v.Control("Texto").Selecciona(desde, 3);
    QCOMPARE(texto->textCursor().selectedText(), QStringLiteral("141"));
    QVERIFY(texto->verticalScrollBar()->value() > 0);
    QVERIFY(VisibleEntera(texto));
  }

  // An edit that scrolls across keeps long lines whole under a horizontal scroll bar, in the
  // system's fixed-width face at the window's size; the others wrap in the window's font.
  void AnEditThatScrollsAcross() {
    VentanaDeUso p;
    QPlainTextEdit* linea = p.Edicion("Linea");
    QPlainTextEdit* texto = p.Edicion("Texto");
    QCOMPARE(linea->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(texto->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!linea->horizontalScrollBar()->isVisible());
    p.v.Control("Linea").SetTexto(std::string(700, '0'));
    QTRY_VERIFY(linea->horizontalScrollBar()->isVisible());
    QCOMPARE(linea->document()->blockCount(), 1);
    QVERIFY(EsMonoespaciada(linea->font()));
    QCOMPARE(linea->font().pointSize(), 9);
    QVERIFY(!EsMonoespaciada(texto->font()));
    QCOMPARE(texto->font().family(), QStringLiteral("MS Sans Serif"));
  }

  // The measure tells a monospaced face from a proportional one by the widths it draws, and the
  // face chosen for the line box passes it at any size.
  void AMonospacedFaceByItsWidths() {
    QFont proporcional(QStringLiteral("DejaVu Sans"));
    proporcional.setPointSize(9);
    QVERIFY(!EsMonoespaciada(proporcional));
    for (qreal puntos : {7.0, 9.0, 13.5}) {
      const QFont fija = FuenteMonoespaciada(puntos);
      QVERIFY2(EsMonoespaciada(fija), qPrintable(fija.family()));
      QCOMPARE(fija.pointSizeF(), puntos);
    }
  }

  // F1 and the page keys run their actions wherever the focus is; an access key presses its
  // button.
  void TheWindowsKeys() {
    VentanaDeUso p;
    p.Llena("Lista", 2);
    int veces = 0;
    for (const char* foco : {"Caja", "Lista", "Texto", "Otro", "Opcion"}) {
      QTest::keyClick(p.Enfoca(foco), Qt::Key_F1);
      QVERIFY2(p.ayudas == ++veces, foco);
    }
    QVERIFY(p.pulsados.empty());
    struct Caso {
      Qt::Key letra;
      const char* boton;
    };
    for (const Caso& c : {Caso{Qt::Key_A, "Aceptar"}, Caso{Qt::Key_O, "Otro"}}) {
      p.pulsados.clear();
      QTest::keyClick(p.Enfoca("Caja"), c.letra, Qt::AltModifier);
      QTRY_VERIFY2(p.pulsados == std::vector<std::string>{c.boton}, c.boton);
    }
    QCOMPARE(p.v.Control("Caja").Texto(), std::string());
    // The page keys reach the window from any control, the grid and the edits included.
    int siguientes = 0, anteriores = 0;
    p.v.Atajo(Tecla::kPaginaSiguiente, [&] { ++siguientes; });
    p.v.Atajo(Tecla::kPaginaAnterior, [&] { ++anteriores; });
    for (const char* foco : {"Caja", "Lista", "Linea", "Otro"}) {
      QTest::keyClick(p.Enfoca(foco), Qt::Key_Tab, Qt::ControlModifier);
      QTest::keyClick(p.Enfoca(foco), Qt::Key_PageDown, Qt::ControlModifier);
      QTest::keyClick(p.Enfoca(foco), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
      QTest::keyClick(p.Enfoca(foco), Qt::Key_PageUp, Qt::ControlModifier);
    }
    QCOMPARE(siguientes, 8);
    QCOMPARE(anteriores, 8);
  }

  void TheClipboard() {
    VentanaDeUso p;
    p.v.Copia("1,234\tCÓDIGO ñ\tDescripción\n2\t\tOtra\n");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("1,234\tCÓDIGO ñ\tDescripción\n2\t\tOtra\n"));
  }

  // Settings outlive the window: a value written is read by a later window, from the user's
  // configuration folder; a key never written reads "".
  void SettingsOutliveTheWindow() {
    AjustesAparte::Olvida();
    const std::string carpeta = "/home/ana/Nómina 2024/año ñ/";
    {
      VentanaDeUso p;
      QCOMPARE(p.v.Ajuste("carpeta"), std::string());
      p.v.GuardaAjuste("carpeta", carpeta);
      QCOMPARE(p.v.Ajuste("carpeta"), carpeta);
    }
    VentanaDeUso otra;
    QCOMPARE(otra.v.Ajuste("carpeta"), carpeta);
    QCOMPARE(otra.v.Ajuste("otra"), std::string());
    const QString archivo = ajustes_.Carpeta() + QStringLiteral("/Analizador/analizador.conf");
    QVERIFY2(QFileInfo::exists(archivo), qPrintable(archivo));
    QSettings leidos(archivo, QSettings::IniFormat);
    QCOMPARE(leidos.value(QStringLiteral("carpeta")).toString(), DesdeUtf8(carpeta));
  }

  // Every control that takes the focus looks different while it has it.
  void TheFocusIsVisible() {
    VentanaDeUso p;
    p.Llena("Lista", 4);
    p.v.Control("Lista").SetValor(2);
    p.v.Control("Texto").SetTexto("Texto de prueba");
    struct Caso {
      const char* control;
      const char* otro;  // where the focus goes instead
    };
    const Caso casos[] = {{"Caja", "Buscar"}, {"Otro", "Caja"},   {"Aceptar", "Caja"},
                          {"Lista", "Caja"},  {"Simple", "Caja"}, {"Texto", "Caja"},
                          {"Linea", "Caja"},  {"Opcion", "Caja"}};
    p.Llena("Simple", 2);
    p.v.Control("Simple").SetValor(1);
    for (const Caso& c : casos) {
      QWidget* w = p.Enfoca(c.control);
      QVERIFY2(w->hasFocus(), c.control);
      const QImage con = w->grab().toImage();
      p.Enfoca(c.otro);
      QVERIFY2(!w->hasFocus(), c.control);
      const QImage sin = w->grab().toImage();
      QVERIFY2(con != sin, c.control);
    }
    // The grid frames the current row across every column, not one cell.
    TRejilla& g = p.Lista();
    p.Enfoca("Lista");
    const QImage con = g.viewport()->grab().toImage();
    p.Enfoca("Caja");
    const QImage sin = g.viewport()->grab().toImage();
    const QRect ultima = g.visualRect(g.model()->index(1, 2));
    bool difiere = false;
    for (int x = ultima.left(); x <= ultima.right() && !difiere; ++x)
      difiere = con.pixel(x, ultima.bottom()) != sin.pixel(x, ultima.bottom());
    QVERIFY(difiere);
  }

  // The save dialog: on the first filter, proposing the name in its folder, adding the filter's
  // extension to a bare name, and asking before it replaces a file.
  void TheSaveDialog() {
    const CarpetaDeArchivos carpeta({QStringLiteral("existente.txt")});
    const std::vector<FiltroArchivo> filtros = {
        {"Texto separado por tabuladores (*.txt)", "*.txt"},
        {"Todos los archivos", "*.*"},
    };
    struct Caso {
      const char* como;
      QString propuesto;
      QString escrito;                        // typed over the proposal; empty keeps it
      QMessageBox::StandardButton respuesta;  // to the question, when one is asked
      bool pregunta;
      QString elegido;  // empty: the dialog is still open
    };
    const QString dir = carpeta.Ruta();
    const Caso casos[] = {
        {"propuesto",
         dir + QStringLiteral("/resultados ñ.txt"),
         {},
         QMessageBox::NoButton,
         false,
         dir + QStringLiteral("/resultados ñ.txt")},
        {"sin extensión", dir + QStringLiteral("/resultados.txt"), QStringLiteral("nuevo"),
         QMessageBox::NoButton, false, dir + QStringLiteral("/nuevo.txt")},
        {"existente, no", dir + QStringLiteral("/existente.txt"), {}, QMessageBox::No, true, {}},
        {"existente, sí",
         dir + QStringLiteral("/existente.txt"),
         {},
         QMessageBox::Yes,
         true,
         dir + QStringLiteral("/existente.txt")},
    };
    for (const Caso& c : casos) {
      std::unique_ptr<QFileDialog> d(
          CreaDialogoGuardar(nullptr, QStringLiteral("Exportar"), filtros, c.propuesto));
      QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(d->defaultSuffix(), QStringLiteral("txt"));
      QVERIFY(MuestraEn(*d, QFileInfo(c.propuesto).absolutePath()));
      QCOMPARE(Tipos(*d)->currentIndex(), 0);
      auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(nombre != nullptr);
      QCOMPARE(nombre->text(), QFileInfo(c.propuesto).fileName());
      if (!c.escrito.isEmpty()) nombre->setText(c.escrito);
      bool preguntado = false;
      QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja == nullptr) return;
        preguntado = caja->text().contains(QStringLiteral("existente.txt"));
        if (QAbstractButton* b = caja->button(c.respuesta)) {
          b->click();
        } else {
          caja->reject();
        }
      });
      QTest::keyClick(nombre, Qt::Key_Return);
      QCoreApplication::processEvents();
      QVERIFY2(preguntado == c.pregunta, c.como);
      if (c.elegido.isEmpty()) {
        QVERIFY2(d->isVisible() && d->result() != QDialog::Accepted, c.como);
      } else {
        QVERIFY2(d->result() == QDialog::Accepted, c.como);
        QCOMPARE(d->selectedFiles(), QStringList{c.elegido});
      }
    }
  }

  // The open dialog starts in the folder it is given, when that folder exists.
  void TheOpenDialogStartsInItsFolder() {
    const CarpetaDeArchivos carpeta({QStringLiteral("a.txt")});
    const std::vector<FiltroArchivo> filtros = {{"Todos los archivos", "*.*"}};
    std::unique_ptr<QFileDialog> d(
        CreaDialogoArchivo(nullptr, QStringLiteral("Abrir"), filtros, carpeta.Ruta()));
    QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(carpeta.Ruta()).canonicalPath());
    // A folder that does not exist leaves the dialog where it opens without one.
    std::unique_ptr<QFileDialog> ninguna(
        CreaDialogoArchivo(nullptr, QStringLiteral("Abrir"), filtros));
    std::unique_ptr<QFileDialog> falta(CreaDialogoArchivo(nullptr, QStringLiteral("Abrir"), filtros,
                                                          carpeta.Ruta() + QStringLiteral("/no")));
    QCOMPARE(falta->directory(), ninguna->directory());

    // Qt's dialog writes its own state to QtProject.conf in the user's configuration folder when
    // it goes, whatever the program does.
    const QString estado = ajustes_.Carpeta() + QStringLiteral("/QtProject.conf");
    QFile::remove(estado);
    d.reset();
    QVERIFY(QFileInfo::exists(estado));
  }
};

QTEST_MAIN(UsoQtTest)
#include "uso_qt_test.moc"
