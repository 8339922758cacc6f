// The window layer over Qt: one control of each kind defined through `TVentanaQt` and driven with
// real input, checking the widgets Qt builds, the font, values, change events, places on the
// window and on tab pages, anchoring after a resize, tabs and radio groups (the grids, the meter,
// the link, drops and closing are in eventos_qt_test.cpp).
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

class ControlesQtTest : public QObject {
  Q_OBJECT

  AjustesAparte ajustes_;

 private slots:
  void ControlsByNameAndTheirQtClass() {
    VentanaControles p;
    struct Caso {
      const char* nombre;
      TipoControl tipo;
      const char* clase;
    };
    const Caso casos[] = {
        {"Etiqueta", TipoControl::kEtiqueta, "QLabel"},
        {"Caja", TipoControl::kTexto, "QLineEdit"},
        {"Boton", TipoControl::kBoton, "QPushButton"},
        {"Tab", TipoControl::kPestanas, "QTabWidget"},
        {"Leame", TipoControl::kEdicion, "QPlainTextEdit"},
        {"Liga", TipoControl::kHipervinculo, "QLabel"},
        {"Medidor", TipoControl::kMedidor, "QProgressBar"},
        {"Filtro", TipoControl::kRadio, "QWidget"},
        {"Rejilla", TipoControl::kRejilla, "QTableView"},
    };
    for (const Caso& c : casos) {
      const std::string nombre = c.nombre;
      std::string mayusculas = nombre, minusculas = nombre;
      for (char& ch : mayusculas)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      for (char& ch : minusculas)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      QVERIFY2(p.v.Existe(minusculas), c.nombre);
      QVERIFY2(p.v.Tipo(mayusculas) == c.tipo, c.nombre);
      QWidget* w = p.W(c.nombre);
      QCOMPARE(p.v.Widget(mayusculas), w);
      QCOMPARE(w->objectName(), QString::fromLatin1(c.nombre));
      QVERIFY2(w->inherits(c.clase), c.nombre);
      QVERIFY2(w->window() == &p.v.Marco(), c.nombre);
    }
    QVERIFY(!p.v.Existe("Otro"));
    QCOMPARE(p.v.Marco().objectName(), QStringLiteral("Prueba"));
    QCOMPARE(p.v.Marco().windowTitle(), QStringLiteral("Ventana de prueba, año ñ"));
  }

  // The window's font, and a face of similar width standing in for the Windows dialog font.
  void TheFont() {
    VentanaControles p;
    QCOMPARE(p.v.Marco().font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(p.v.Marco().font().pointSize(), 9);
    QCOMPARE(p.W("Caja")->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(QFont::substitutes(QStringLiteral("MS Sans Serif"))
                .contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive));
    // The substitute is what is drawn: not some far wider or narrower default face.
    const QFontInfo real(p.v.Marco().font());
    const QFontInfo liberation(QFont(QStringLiteral("Liberation Sans"), 9));
    QCOMPARE(real.family(), liberation.family());
    // Measuring: a bold caption is wider; a label sized to its caption takes what `MideTexto` says.
    const Medida normal = p.v.MideTexto("Iniciar el análisis ---->");
    const Medida negrita = p.v.MideTexto("Iniciar el análisis ---->", true);
    QVERIFY(negrita.nAncho > normal.nAncho);
    QVERIFY(normal.nAlto > 0);
    QCOMPARE(p.v.Sitio("Flecha").nAncho, negrita.nAncho);
    QCOMPARE(p.v.Sitio("Flecha").nAlto, negrita.nAlto);
  }

  // Texts go in and come out as UTF-8, whatever letters they hold; an edit's line breaks are
  // CR LF to the layer.
  void TextosEnUtf8() {
    VentanaControles p;
    struct Caso {
      const char* nombre;
      std::string texto;
    };
    const Caso casos[] = {
        {"Etiqueta", "Nómina ñ €"},
        {"Caja", "/tmp/Año 2024/resultados ñ.txt"},
        {"Boton", "Análisis"},
        {"Liga", "¿Dónde?"},
        {"Detalle", "Línea 1\r\nLínea 2 ü\r\n\r\nFin"},
    };
    for (const Caso& c : casos) {
      p.v.Control(c.nombre).SetTexto(c.texto);
      QCOMPARE(p.v.Control(c.nombre).Texto(), c.texto);
    }
    QCOMPARE(static_cast<QLabel*>(p.W("Etiqueta"))->text(), QStringLiteral("Nómina ñ €"));
    QCOMPARE(static_cast<QPlainTextEdit*>(p.W("Detalle"))->toPlainText(),
             QStringLiteral("Línea 1\nLínea 2 ü\n\nFin"));
    QCOMPARE(p.v.Control("Leame").Texto(), std::string("Primera línea\r\nSegunda"));
    QCOMPARE(p.v.Control("Tab").Texto(), std::string("Uno"));
    QCOMPARE(p.v.Control("Filtro").Texto(), std::string("Rechazados"));
  }

  void HowLabelsAndEditsLook() {
    VentanaControles p;
    struct Etiqueta {
      const char* nombre;
      Qt::Alignment alineacion;
      bool negrita, roja, ajuste;
    };
    const Etiqueta etiquetas[] = {
        {"Etiqueta", Qt::AlignRight | Qt::AlignTop, false, false, false},
        {"Archivo2", Qt::AlignLeft | Qt::AlignTop, false, false, true},
        {"Flecha", Qt::AlignLeft | Qt::AlignTop, true, true, false},
    };
    for (const Etiqueta& c : etiquetas) {
      auto* l = static_cast<QLabel*>(p.W(c.nombre));
      QCOMPARE(l->textFormat(), Qt::PlainText);
      QCOMPARE(l->alignment(), c.alineacion);
      QCOMPARE(l->font().bold(), c.negrita);
      QCOMPARE(l->palette().color(QPalette::WindowText) == QColor(255, 0, 0), c.roja);
      QCOMPARE(l->wordWrap(), c.ajuste);
    }
    // Markup is shown as it is written.
    p.v.Control("Etiqueta").SetTexto("<b>1</b>");
    QCOMPARE(static_cast<QLabel*>(p.W("Etiqueta"))->textFormat(), Qt::PlainText);

    struct Edicion {
      const char* nombre;
      bool parada;
    };
    for (const Edicion& c : {Edicion{"Leame", false}, Edicion{"Detalle", true}}) {
      auto* e = static_cast<QPlainTextEdit*>(p.W(c.nombre));
      QVERIFY(e->isReadOnly());
      QVERIFY(!e->acceptDrops());
      QCOMPARE(e->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      QCOMPARE(e->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      QCOMPARE(e->lineWrapMode(), QPlainTextEdit::WidgetWidth);
      QCOMPARE(bool(e->focusPolicy() & Qt::TabFocus), c.parada);
    }
    // Typing into a read-only edit changes nothing.
    p.MuestraPagina(3);
    p.v.Control("Detalle").SetTexto("fijo");
    p.W("Detalle")->setFocus();
    QTest::keyClicks(p.W("Detalle"), "xyz");
    QCOMPARE(p.v.Control("Detalle").Texto(), std::string("fijo"));
  }

  // Every change of the box's text runs its change action; Enter runs the Enter action only
  // without Shift, Ctrl or Alt, and is then not passed on.
  void TheTextBox() {
    VentanaControles p;
    QWidget* caja = p.W("Caja");
    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_Ntilde, QStringLiteral("ñ"), Qt::NoModifier);
    QTest::keyClicks(caja, "and");
    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_Uacute, QStringLiteral("ú"), Qt::NoModifier);
    QCOMPARE(p.e.cambiosCaja, 5);
    QCOMPARE(p.v.Control("Caja").Texto(), std::string("ñandú"));
    p.v.Control("Caja").SetTexto("otro");
    QCOMPARE(p.e.cambiosCaja, 6);
    p.v.Control("Caja").SetTexto("otro");  // the same text: no change
    QCOMPARE(p.e.cambiosCaja, 6);

    struct Caso {
      const char* nombre;
      Qt::Key tecla;
      Qt::KeyboardModifiers modificadores;
      int intros;
    };
    const Caso casos[] = {
        {"Intro", Qt::Key_Return, Qt::NoModifier, 1},
        {"Intro del teclado numérico", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Mayúsculas+Intro", Qt::Key_Return, Qt::ShiftModifier, 0},
        {"Control+Intro", Qt::Key_Return, Qt::ControlModifier, 0},
        {"Alt+Intro", Qt::Key_Return, Qt::AltModifier, 0},
        {"Tabulador", Qt::Key_Tab, Qt::NoModifier, 0},
    };
    for (const Caso& c : casos) {
      p.e.intros = 0;
      caja->setFocus();
      QTest::keyClick(caja, c.tecla, c.modificadores);
      QVERIFY2(p.e.intros == c.intros, c.nombre);
    }
    QCOMPARE(p.v.Control("Caja").Texto(), std::string("otro"));
    QVERIFY(!caja->acceptDrops());
  }

  void ButtonsAndTheirState() {
    VentanaControles p;
    QWidget* boton = p.W("Boton");
    QTest::mouseClick(boton, Qt::LeftButton);
    QCOMPARE(p.e.pulsaciones, 1);
    p.v.Control("Boton").Click();
    QCOMPARE(p.e.pulsaciones, 2);
    // Enter on a focused button presses it, as in a dialog; so does the space bar.
    boton->setFocus();
    QTest::keyClick(boton, Qt::Key_Return);
    QCOMPARE(p.e.pulsaciones, 3);
    QTest::keyClick(boton, Qt::Key_Space);
    QCOMPARE(p.e.pulsaciones, 4);

    p.v.Control("Boton").Disable();
    QVERIFY(!p.v.Control("Boton").Enabled());
    QTest::mouseClick(boton, Qt::LeftButton);
    QCOMPARE(p.e.pulsaciones, 4);
    p.v.Control("Boton").Enable();
    QVERIFY(p.v.Control("Boton").Enabled());

    // Visible means not hidden, also for a control of a page in the background.
    QVERIFY(p.v.Control("Contador").Visible());
    p.v.Control("Flecha").Hide();
    QVERIFY(!p.v.Control("Flecha").Visible());
    QVERIFY(p.W("Flecha")->isHidden());
    p.v.Control("Flecha").Show();
    QVERIFY(p.W("Flecha")->isVisible());

    // A control defined once the window shows is shown too, on the window or on the current page.
    p.v.DefineEtiqueta("Tarde", kEnVentana, {10, 30, 50, 19}, "tarde");
    p.v.DefineEtiqueta("TardeEnPagina", p.v.Pagina("Tab", 1), {10, 10, 50, 19}, "tarde");
    QVERIFY(p.W("Tarde")->isVisible());
    QVERIFY(p.W("TardeEnPagina")->isVisible());
    QCOMPARE(p.Lugar("TardeEnPagina"), QRect(10, 10, 50, 19));

    p.v.Control("Caja").SetFocus();
    QCOMPARE(QApplication::focusWidget(), p.W("Caja"));
  }

  // Places are those defined: a page's controls relative to the tab control's top-left corner,
  // wherever the page itself begins; a control sized to its caption takes its natural size.
  void PlacesInTheWindowAndOnPages() {
    VentanaControles p;
    struct Caso {
      const char* nombre;
      int pagina;  // the page to show first; 0 for a control of the window
      QRect lugar;
    };
    const Caso casos[] = {
        {"Etiqueta", 0, {10, 12, 100, 19}},  {"Caja", 0, {120, 10, 300, 19}},
        {"Boton", 0, {430, 10, 60, 19}},     {"Tab", 0, {10, 40, 480, 310}},
        {"Salir", 0, {420, 360, 70, 25}},    {"Leame", 1, {10, 30, 460, 240}},
        {"Contador", 2, {140, 100, 50, 19}}, {"Medidor", 2, {10, 240, 460, 19}},
        {"Rejilla", 3, {10, 60, 460, 110}},  {"Detalle", 3, {10, 200, 460, 100}},
    };
    for (const Caso& c : casos) {
      if (c.pagina > 0) p.MuestraPagina(c.pagina);
      QCOMPARE(p.Lugar(c.nombre), c.lugar);
      const Rect s = p.v.Sitio(c.nombre);
      QCOMPARE(QRect(s.x, s.y, s.nAncho, s.nAlto), c.lugar);
    }
    // The page begins below the tabs, yet its controls keep their distance to the tab control.
    QWidget* pagina = p.W("Leame")->parentWidget();
    QVERIFY(pagina->mapTo(p.W("Tab"), QPoint(0, 0)).y() > 10);

    p.MuestraPagina(1);
    const QSize liga = p.W("Liga")->sizeHint();
    QCOMPARE(p.Lugar("Liga"), QRect(QPoint(20, 280), liga));
    QCOMPARE(p.Lugar("Flecha").topLeft(), QPoint(200, 365));
    QCOMPARE(p.Lugar("Flecha").size(), p.W("Flecha")->sizeHint());

    // A new place is taken at once.
    p.v.Coloca("Liga", Rect{470 - liga.width(), 280, liga.width(), liga.height()});
    QCOMPARE(p.Lugar("Liga").right() + 1, 470);
  }

  void AnchorsAfterAResize() {
    VentanaControles p;
    const int redimensiones = p.e.redimensiones;
    p.v.Marco().resize(700, 600);
    QTRY_COMPARE(p.v.Marco().size(), QSize(700, 600));
    QVERIFY(p.e.redimensiones > redimensiones);
    const int dx = 200, dy = 200;
    struct Caso {
      const char* nombre;
      QRect lugar;
    };
    const Caso casos[] = {
        {"Etiqueta", {10, 12, 100, 19}},          // not anchored: stays
        {"Caja", {120, 10, 300 + dx, 19}},        // grows to the right
        {"Boton", {430 + dx, 10, 60, 19}},        // follows the right edge
        {"Tab", {10, 40, 480 + dx, 310 + dy}},    // grows both ways
        {"Salir", {420 + dx, 360 + dy, 70, 25}},  // follows the bottom right corner
        {"Leame", {10, 30, 460 + dx, 240 + dy}},  // grows with the tab control
        {"Contador", {140, 100, 50, 19}},         // stays on its page
        {"Archivo2", {10, 60, 460 + dx, 29}},     // grows to the right of its page
        {"Medidor", {10, 240, 460 + dx, 19}},
        {"Rejilla", {10, 60, 460 + dx, 110 + dy}},
        {"Detalle", {10, 200 + dy, 460 + dx, 100}},  // follows the page's bottom, grows
    };
    for (int pagina = 1; pagina <= 3; ++pagina) {
      p.MuestraPagina(pagina);
      for (const Caso& c : casos) QCOMPARE(p.Lugar(c.nombre), c.lugar);
    }
    const QRect flecha = p.Lugar("Flecha");
    QCOMPARE(flecha.topLeft(), QPoint(200 + dx, 365 + dy));
    QCOMPARE(p.Lugar("Liga").topLeft(), QPoint(20 + dx, 280 + dy));

    // It cannot shrink below its first size; back there, everything is where it started.
    p.v.Marco().resize(300, 200);
    QCoreApplication::processEvents();
    QCOMPARE(p.v.Marco().size(), QSize(500, 400));
    QCOMPARE(p.v.Marco().minimumSize(), QSize(500, 400));
    QCOMPARE(p.Lugar("Salir"), QRect(420, 360, 70, 25));
    p.MuestraPagina(3);
    QCOMPARE(p.Lugar("Detalle"), QRect(10, 200, 460, 100));
  }

  void TabsAndRadioGroups() {
    VentanaControles p;
    auto& tab = p.v.Pestanas("Tab");
    QCOMPARE(tab.count(), 3);
    QCOMPARE(tab.tabText(1), QStringLiteral("Análisis"));
    QCOMPARE(p.v.Control("Tab").Valor(), 1);
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, Qt::NoModifier,
                      tab.tabBar()->tabRect(2).center());
    QCOMPARE(p.v.Control("Tab").Valor(), 3);
    p.MuestraPagina(2);
    QCOMPARE(tab.currentIndex(), 1);

    // Options left to right: the first and last `nSeparacion` apart, the one between them in the
    // middle of the gap they leave; each as wide as its caption.
    TGrupoRadio& radio = p.v.Radio("Filtro");
    const QRect o1 = radio.Opcion(1)->geometry(), o2 = radio.Opcion(2)->geometry(),
                o3 = radio.Opcion(3)->geometry();
    QCOMPARE(o1.x(), 0);
    QCOMPARE(o3.x(), 240);
    QVERIFY(qAbs((o2.x() - (o1.right() + 1)) - (o3.x() - (o2.right() + 1))) <= 1);
    for (int n = 1; n <= 3; ++n) QCOMPARE(radio.Opcion(n)->size(), radio.Opcion(n)->sizeHint());
    QCOMPARE(p.Lugar("Filtro").topLeft(), QPoint(10, 30));
    QCOMPARE(p.Lugar("Filtro").width(), o3.right() + 1);

    // The change action runs once for every new option checked, by a click or by the layer; a
    // click on the option already checked runs the other action, and only a click does.
    p.MuestraPagina(3);
    QCOMPARE(p.v.Control("Filtro").Valor(), 1);
    struct Paso {
      const char* como;
      int opcion;  // clicked; negative: written through the layer
      int valor, cambios, repetidas;
    };
    const Paso pasos[] = {
        {"clic en la tercera", 3, 3, 1, 0},      {"clic en la misma", 3, 3, 1, 1},
        {"escrita la segunda", -2, 2, 2, 1},     {"escrita la misma", -2, 2, 2, 1},
        {"escrita una que no hay", -7, 2, 2, 1}, {"clic en la misma", 2, 2, 2, 2},
        {"clic en la primera", 1, 1, 3, 2},
    };
    for (const Paso& paso : pasos) {
      if (paso.opcion > 0) {
        QTest::mouseClick(radio.Opcion(paso.opcion), Qt::LeftButton);
      } else {
        p.v.Control("Filtro").SetValor(-paso.opcion);
      }
      QVERIFY2(p.v.Control("Filtro").Valor() == paso.valor, paso.como);
      QVERIFY2(p.e.cambiosRadio == paso.cambios, paso.como);
      QVERIFY2(p.e.repetidasRadio == paso.repetidas, paso.como);
    }
  }

  // However many options, the inner ones share the room between the first and the last in
  // equal gaps; a group of one or two options is simply laid out.
  void ARadioGroupOfMoreOptions() {
    struct Caso {
      const char* como;
      QStringList opciones;
      int separacion;
    };
    const Caso casos[] = {
        {"una", {QStringLiteral("Sola")}, 100},
        {"dos", {QStringLiteral("A"), QStringLiteral("Una opción larga")}, 100},
        {"cuatro",
         {QStringLiteral("A"), QStringLiteral("Una opción larga"), QStringLiteral("B"),
          QStringLiteral("Fin")},
         150},
        {"cinco, angostas", {"1", "2", "3", "4", "5"}, 60},
    };
    for (const Caso& c : casos) {
      QWidget padre;
      TGrupoRadio radio(c.opciones, c.separacion, &padre);
      const int n = radio.Cuantas();
      QCOMPARE(n, c.opciones.size());
      QVERIFY2(radio.Opcion(1)->x() == 0, c.como);
      QVERIFY2(radio.Opcion(n)->x() == (n - 1) * c.separacion, c.como);
      QVERIFY2(radio.width() == radio.Opcion(n)->geometry().right() + 1, c.como);
      std::vector<int> huecos;
      for (int k = 1; k < n; ++k)
        huecos.push_back(radio.Opcion(k + 1)->x() - (radio.Opcion(k)->geometry().right() + 1));
      if (!huecos.empty()) {
        const auto [menor, mayor] = std::minmax_element(huecos.begin(), huecos.end());
        QVERIFY2(*mayor - *menor <= n - 2, c.como);  // equal but for rounding
      }
      QCOMPARE(radio.Value(), 0);
    }
  }
};

QTEST_MAIN(ControlesQtTest)
#include "controles_qt_test.moc"
