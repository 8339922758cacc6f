// The window "Main" as built: its controls by name, their places, anchors and minimum size, the
// file box with its arrow, dropped files, the browse dialog, the link and the meter.
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>

#include "cp1252.h"
#include "dialogo_archivo_prueba.h"
#include "dialogos_qt.h"
#include "grupo_radio.h"
#include "prueba_ui.h"
#include "textos_mas_anchos.h"
#include "textos_ventana.h"

namespace {

const char* const kNombres[] = {"L_Archivo",
                                "Archivo",
                                "B_Archivo",
                                "Tab",
                                "L_LEAME",
                                "HYPERLINK",
                                "L_INSTRUCCIONES",
                                "L_Archivo1",
                                "L_Archivo2",
                                "L_Validas",
                                "Validas",
                                "L_Rechazadas",
                                "Rechazadas",
                                "L_NoAnalizadas",
                                "NoAnalizadas",
                                "L_Erroneas",
                                "Erroneas",
                                "L_Total",
                                "Total",
                                "L_Empleados",
                                "Empleados",
                                "L_Inicio",
                                "Inicio",
                                "L_Tiempo",
                                "Tiempo",
                                "L_Faltante",
                                "Faltante",
                                "L_Final",
                                "Final",
                                "Progress",
                                "Bytes_Actual",
                                "Bytes_Total",
                                "Mostrar",
                                "Buscar",
                                "L_Buscar",
                                "Resultados",
                                "Aviso",
                                "L_Comentario",
                                "Comentario",
                                "Detener",
                                "Flecha",
                                "Analizar",
                                "Salir"};

// The place of a control in the coordinates it was defined in: the window's client area, or the
// tab control for the controls of a page.
QRect Lugar(VentanaPrueba& v, const char* nombre) {
  QWidget* w = v.C(QString::fromLatin1(nombre)).Widget();
  QWidget* tab = v.C(u"Tab").Widget();
  QWidget* base = w != tab && tab->isAncestorOf(w) ? tab : &v.Marco();
  return QRect(w->mapTo(base, QPoint(0, 0)), w->size());
}

void SueltaArchivos(QWidget* destino, const QStringList& rutas) {
  QMimeData datos;
  QList<QUrl> urls;
  for (const QString& r : rutas) urls << QUrl::fromLocalFile(r);
  datos.setUrls(urls);
  const QPoint punto = destino->rect().center();
  QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(destino, &entra);
  QVERIFY(entra.isAccepted());
  QDropEvent suelta(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(destino, &suelta);
}

}  // namespace

class VentanaTest : public QObject {
  Q_OBJECT

  AjustesAparte ajustes_;

 private slots:
  void ControlsAreFoundByNameIgnoringCase() {
    VentanaPrueba v;
    for (const char* nombre : kNombres) {
      const QString n = QString::fromLatin1(nombre);
      QVERIFY2(v.qt.Existe(nombre), nombre);
      QCOMPARE(v.C(n).Widget()->objectName(), n);
      QCOMPARE(v.C(n.toUpper()).Widget(), v.C(n).Widget());
      QCOMPARE(v.C(n.toLower()).Widget(), v.C(n).Widget());
    }
    QCOMPARE(v.Marco().objectName(), QStringLiteral("Main"));
  }

  void TheInitialState() {
    VentanaPrueba v;
    QCOMPARE(v.Marco().size(), QSize(640, 500));
    QCOMPARE(v.C(u"Tab").Value().toInt(), 1);
    auto* tab = static_cast<QTabWidget*>(v.C(u"Tab").Widget());
    QCOMPARE(tab->count(), 5);
    const QStringList paginas = {QStringLiteral("Léame Primero"), QStringLiteral("Instrucciones"),
                                 QStringLiteral("Análisis"), QStringLiteral("Resultados"),
                                 QStringLiteral("Resumen")};
    for (int i = 0; i < 5; ++i) QCOMPARE(tab->tabText(i), paginas[i]);
    QVERIFY(!v.C(u"Detener").Visible());
    QVERIFY(!v.C(u"Flecha").Visible());
    QVERIFY(v.C(u"Analizar").Enabled());
    for (const char* n :
         {"Validas", "Rechazadas", "NoAnalizadas", "Erroneas", "Total", "Empleados", "Inicio",
          "Tiempo", "Faltante", "Final", "L_Archivo2", "Bytes_Actual", "Bytes_Total", "Comentario"})
      QVERIFY2(v.Texto(QString::fromLatin1(n)).isEmpty(), n);
    QCOMPARE(v.Texto(u"L_Archivo1"), QStringLiteral("Archivo:"));
    QCOMPARE(v.Texto(u"Flecha"), QStringLiteral("Iniciar el análisis ---->"));
    QCOMPARE(v.Grid().ItemCount(), 0);
    QCOMPARE(v.C(u"Mostrar").Value().toInt(), 1);
    QCOMPARE(static_cast<QProgressBar*>(v.C(u"Progress").Widget())->text(), QStringLiteral("0%"));
    QCOMPARE(v.Marco().font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(v.Marco().font().pointSize(), 9);
    QVERIFY(static_cast<QLabel*>(v.C(u"Flecha").Widget())->font().bold());
    QVERIFY(!static_cast<QLabel*>(v.C(u"Validas").Widget())->font().bold());
    // No button presses Enter from elsewhere: only a button with the focus looks like the default.
    for (auto* b : v.Marco().findChildren<QPushButton*>())
      QVERIFY2(b->isDefault() == b->hasFocus(), qPrintable(b->text()));

    // The grid's columns: headers and widths as defined; columns cannot be moved; several rows can
    // be selected.
    TRejilla& g = v.Grid();
    const QStringList titulos = {QStringLiteral("Línea"), QStringLiteral("T."),
                                 QStringLiteral("CURP"), QStringLiteral("Cód"),
                                 QStringLiteral("Descripción")};
    QCOMPARE(g.model()->columnCount(), 5);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(g.model()->headerData(i, Qt::Horizontal).toString(), titulos[i]);
      QCOMPARE(g.horizontalHeader()->sectionResizeMode(i), QHeaderView::Interactive);
    }
    // The widest line number fits its column.
    QVERIFY(g.fontMetrics().horizontalAdvance(QStringLiteral("9,999,999,999")) < g.columnWidth(0));
    QVERIFY(!g.horizontalHeader()->sectionsMovable());
    QVERIFY(g.horizontalHeader()->sectionsClickable());  // a click sorts
    QCOMPARE(g.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(g.selectionMode(), QAbstractItemView::ExtendedSelection);
  }

  void TheWindowsOwnTexts() {
    QCOMPARE(DesdeUtf8(TituloVentana()).size(), 41);
    VentanaPrueba v;
    QCOMPARE(v.Marco().windowTitle(), DesdeUtf8(TituloVentana()));
    QVERIFY(v.Texto(u"L_LEAME").startsWith(DesdeUtf8(TituloVentana())));
    QVERIFY(qAbs(DesdeUtf8(TextoLeame()).size() - 1362) < 100);
    QVERIFY(qAbs(DesdeUtf8(TextoInstrucciones()).size() - 1564) < 100);
    QCOMPARE(DesdeUtf8(LigaTexto()).size(), 32);
    QCOMPARE(v.Texto(u"HYPERLINK"), DesdeUtf8(LigaTexto()));
    auto* leame = static_cast<QPlainTextEdit*>(v.C(u"L_LEAME").Widget());
    QVERIFY(leame->isReadOnly());
    QVERIFY(leame->focusPolicy() & Qt::TabFocus);  // read from the keyboard too
    auto* comentario = static_cast<QPlainTextEdit*>(v.C(u"Comentario").Widget());
    QVERIFY(comentario->isReadOnly());
    QVERIFY(comentario->focusPolicy() & Qt::TabFocus);
  }

  // Every control stands where the window layer places it, on whichever page is shown; the
  // controls of a page keep their place relative to the tab control although the page itself
  // begins below the tabs.
  void ControlsStandWhereTheLayerPlacesThem() {
    VentanaPrueba v;
    for (int pagina = 1; pagina <= 5; ++pagina) {
      v.C(u"Tab").SetValue(pagina);
      QCoreApplication::processEvents();
      for (const char* nombre : kNombres) {
        const Rect r = v.qt.SitioActual(nombre);
        QCOMPARE(Lugar(v, nombre), QRect(r.x, r.y, r.nAncho, r.nAlto));
      }
    }
    QVERIFY(v.C(u"L_LEAME").Widget()->parentWidget()->mapTo(v.C(u"Tab").Widget(), QPoint()).y() >
            10);
    // The second option of the filter sits in the middle between the first and the third; with
    // counts of millions in their captions the options still stand apart, within the page.
    TGrupoRadio& m = v.qt.Radio("Mostrar");
    v.qt.Control("Mostrar").SetOpcion(1, "Rechazados (9,999,999)");
    v.qt.Control("Mostrar").SetOpcion(2, "Líneas no válidas (9,999,999)");
    v.qt.Control("Mostrar").SetOpcion(3, "Todos (9,999,999)");
    const QRect o1 = m.Opcion(1)->geometry(), o2 = m.Opcion(2)->geometry(),
                o3 = m.Opcion(3)->geometry();
    QCOMPARE(o1.x(), 0);
    QVERIFY(o1.right() < o2.x());
    QVERIFY(o2.right() < o3.x());
    QVERIFY(Lugar(v, "Mostrar").x() + o3.right() < v.C(u"Tab").Widget()->width() - 10);
    QVERIFY(qAbs((o2.x() - (o1.right() + 1)) - (o3.x() - (o2.right() + 1))) <= 1);
  }

  void AnchorsAndTheSmallestSize() {
    VentanaPrueba v;
    const int dx = 60, dy = 100;
    v.Marco().resize(640 + dx, 500 + dy);
    QTRY_COMPARE(v.Marco().size(), QSize(640 + dx, 500 + dy));
    struct Caso {
      const char* nombre;
      int x, y, ancho, alto;  // what the place gains
    };
    const Caso casos[] = {
        {"L_Archivo", 0, 0, 0, 0},   // not anchored: stays
        {"Archivo", 0, 0, dx, 0},    // grows to the right
        {"B_Archivo", dx, 0, 0, 0},  // follows the right edge
        {"Tab", 0, 0, dx, dy},       // grows both ways
        {"L_LEAME", 0, 0, dx, dy},   // with its page
        {"L_INSTRUCCIONES", 0, 0, dx, dy},
        {"L_Archivo1", 0, 0, dx, 0},
        {"Validas", 0, 0, 0, 0},
        {"Progress", 0, 0, dx, 0},
        {"Bytes_Actual", 0, 0, dx, 0},
        {"Bytes_Total", 0, 0, dx, 0},
        {"Buscar", dx, 0, 0, 0},
        {"Resultados", 0, 0, dx, dy},
        {"Aviso", 0, dy, dx, 0},
        {"Exportar", dx, dy, 0, 0},
        {"L_Comentario", 0, dy, 0, 0},
        {"Comentario", 0, dy, dx, 0},
        {"Linea", 0, dy, dx, 0},
        {"PorCodigo", 0, 0, dx, dy},
        {"Detener", 0, dy, 0, 0},
        {"Analizar", dx, dy, 0, 0},
        {"Salir", dx, dy, 0, 0},
    };
    for (int pagina = 1; pagina <= 5; ++pagina) {
      v.C(u"Tab").SetValue(pagina);
      QCoreApplication::processEvents();
      for (const Caso& c : casos) {
        const Rect s = v.qt.Sitio(c.nombre);
        QCOMPARE(Lugar(v, c.nombre),
                 QRect(s.x + c.x, s.y + c.y, s.nAncho + c.ancho, s.nAlto + c.alto));
      }
    }
    // "Descripción" takes what the grid gains; the other columns keep their widths.
    TRejilla& g = v.Grid();
    v.C(u"Tab").SetValue(4);
    QCoreApplication::processEvents();
    QVERIFY(g.horizontalScrollBar()->maximum() == 0);
    const int columnas[] = {g.columnWidth(0), g.columnWidth(1), g.columnWidth(2), g.columnWidth(3),
                            g.columnWidth(4)};

    // It cannot shrink below its first size; back there, everything is where it started.
    v.Marco().resize(300, 200);
    QCoreApplication::processEvents();
    QCOMPARE(v.Marco().size(), QSize(640, 500));
    QCOMPARE(v.Marco().minimumSize(), QSize(640, 500));
    for (const char* nombre : {"Salir", "Comentario", "Resultados"}) {
      const Rect s = v.qt.Sitio(nombre);
      QCOMPARE(Lugar(v, nombre), QRect(s.x, s.y, s.nAncho, s.nAlto));
    }
    for (int i = 0; i < 4; ++i) QCOMPARE(g.columnWidth(i), columnas[i]);
    QCOMPARE(g.columnWidth(4), columnas[4] - dx);
    // At the smallest size every column is in view: no horizontal scrolling.
    QCOMPARE(g.horizontalScrollBar()->maximum(), 0);
  }

  // With the real font, every label of "Análisis" shows the widest text it can ever hold whole:
  // its caption, any 64-bit count, three-digit hours, the longest byte lines (the first on two
  // lines); at the smallest size and larger. No two of the page's controls overlap.
  void AnalysisLabelsShowTheirWidestTextWhole() {
    VentanaPrueba v;
    v.C(u"Tab").SetValue(3);
    const std::vector<TextoMasAncho> casos =
        TextosMasAnchos([&v](const std::string& n) { return v.qt.Control(n).Texto(); });
    for (const TextoMasAncho& c : casos) v.qt.Control(c.nombre).SetTexto(c.texto);

    QWidget* pagina = v.C(u"Validas").Widget()->parentWidget();
    for (const QSize tamano : {QSize(640, 500), QSize(900, 700)}) {
      v.Marco().resize(tamano);
      QTRY_COMPARE(v.Marco().size(), tamano);
      for (const TextoMasAncho& c : casos) {
        const char* n = c.nombre.c_str();
        auto* l = static_cast<QLabel*>(v.C(QString::fromStdString(c.nombre)).Widget());
        const QString texto = DesdeUtf8(c.texto);
        const QFontMetrics fm(l->font());
        const int ancho = l->contentsRect().width();
        if (c.lineas == 1) {
          QVERIFY2(fm.horizontalAdvance(texto) <= ancho, n);
          QVERIFY2(l->sizeHint().width() <= l->width(), n);
          QVERIFY2(l->sizeHint().height() <= l->height(), n);
        } else {
          // Wrapped at word boundaries within its lines, every word whole.
          QVERIFY2(l->wordWrap(), n);
          const QRect r = fm.boundingRect(QRect(0, 0, ancho, 10000), Qt::TextWordWrap, texto);
          QVERIFY2(r.width() <= ancho, n);
          QVERIFY2(r.height() <= l->contentsRect().height(), n);
          QVERIFY2(r.height() <= c.lineas * fm.lineSpacing(), n);
          QVERIFY2(l->heightForWidth(l->width()) <= l->height(), n);
        }
      }
      // Nothing on the page covers anything else.
      const QList<QWidget*> controles = pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (qsizetype i = 0; i < controles.size(); ++i)
        for (qsizetype j = i + 1; j < controles.size(); ++j)
          QVERIFY2(!controles[i]->geometry().intersects(controles[j]->geometry()),
                   qPrintable(controles[i]->objectName() + u' ' + controles[j]->objectName()));
    }
  }

  // Enter is the focused control's: only the file box and "Analizar" start an analysis; the tab
  // strip, an option, an edit, the search box and the lists never do. F1 brings "Instrucciones"
  // forward, Alt+A analyses.
  // The comparison's four totals hold counts of millions whole at the smallest size, and cover
  // nothing on the summary page's head.
  void TheComparisonTotalsKeepTheirRoom() {
    VentanaPrueba v;
    v.Marco().resize(v.Marco().minimumSize());
    QTRY_COMPARE(v.Marco().size(), v.Marco().minimumSize());
    v.C(u"Tab").SetValue(5);
    auto* totales = static_cast<QLabel*>(v.C(u"Totales").Widget());
    const QString texto = QStringLiteral(
        "Corregidos: 9,999,999    Persisten: 9,999,999    Nuevos: 9,999,999    No reenviados: "
        "9,999,999");
    QVERIFY(QFontMetrics(totales->font()).horizontalAdvance(texto) <=
            totales->contentsRect().width());
    for (const char* otro : {"L_Comparacion", "QuitarComparacion", "Comparacion"})
      QVERIFY2(!totales->geometry().intersects(v.C(QString::fromLatin1(otro)).Widget()->geometry()),
               otro);
  }

  // A page brought forward by a click on its tab or by Ctrl+Tab gives the focus to its list, where
  // Enter lists the chosen code.
  void APageBroughtForwardFocusesItsList() {
    const Archivo a({Linea("02", "02007000000"), Linea("02", "02012000000")});
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    QTRY_VERIFY(v.C(u"Resultados").Widget()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(v.C(u"Tab").Value().toInt(), 5);
    QTRY_VERIFY(v.C(u"PorCodigo").Widget()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(v.C(u"Tab").Value().toInt(), 4);
    QCOMPARE(v.Grid().ItemCount(), 1);
    auto* barra = v.qt.Pestanas("Tab").tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
    QTRY_VERIFY(v.C(u"L_LEAME").Widget()->hasFocus());
  }

  void TheWindowsKeys() {
    const Archivo a({Linea("02", "02007000000"), Linea("01", "01000000000")});
    VentanaPrueba v;
    v.C(u"Archivo").SetValue(a.Ruta());
    struct Caso {
      const char* foco;
      int pagina;  // shown first
      int corridas;
    };
    const Caso casos[] = {{"Tab", 1, 0},     {"Archivo", 1, 1},    {"Buscar", 4, 0},
                          {"Mostrar", 4, 0}, {"Resultados", 4, 0}, {"Comentario", 4, 0},
                          {"Linea", 4, 0},   {"PorCodigo", 5, 0},  {"Analizar", 4, 1},
                          {"Tab", 5, 0},     {"B_Archivo", 1, 0}};
    for (const Caso& c : casos) {
      v.dialogos.mensajes.clear();
      v.dialogos.respuesta.clear();
      v.C(u"Tab").SetValue(c.pagina);
      QWidget* w = v.C(QString::fromLatin1(c.foco)).Widget();
      if (v.qt.Tipo(c.foco) == TipoControl::kRadio) w = v.qt.Radio(c.foco).Opcion(1);
      if (v.qt.Tipo(c.foco) == TipoControl::kPestanas) w = v.qt.Pestanas(c.foco).tabBar();
      w->setFocus(Qt::TabFocusReason);
      QVERIFY2(w->hasFocus(), c.foco);
      QTest::keyClick(w, Qt::Key_Return);
      QVERIFY2(v.dialogos.mensajes.size() == c.corridas, c.foco);
    }
    // "..." with the focus takes Enter itself: the dialog opens.
    QCOMPARE(v.dialogos.dialogos, 1);

    for (const char* foco : {"Archivo", "Analizar", "Resultados"}) {
      v.C(u"Tab").SetValue(4);
      v.C(QString::fromLatin1(foco)).Widget()->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      QVERIFY2(v.C(u"Tab").Value().toInt() == 2, foco);
    }
    v.dialogos.mensajes.clear();
    QTest::keyClick(v.C(u"Archivo").Widget(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(v.dialogos.mensajes, QStringList{QStringLiteral("Análisis terminado.")});
  }

  // Rows chosen with Ctrl are copied by Ctrl+C for a spreadsheet, after a header row; the context
  // menu copies them or the whole list.
  void CopyingRows() {
    const Archivo a(
        {Linea("02", "02007000000"), Linea("02", "02012000000"), Linea("02", "02013000000")});
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    TRejilla& g = v.Grid();
    QCOMPARE(g.ItemCount(), 3);
    const QString encabezado =
        QStringLiteral("Línea\tTipo\tCURP\tCódigo\tDescripción\tExplicación\n");
    const auto Fila = [&](int f) {
      const TResultado& e = *v.w.Lista().aPantalla.at(static_cast<std::size_t>(f - 1));
      QString explicacion = DesdeUtf8(cp1252::ToUtf8(e.cExplicacion));
      explicacion.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
      return QStringList{QString::number(e.nLinea),  g.Celda(f, 2), g.Celda(f, 3),
                         QString::number(e.nCodigo), g.Celda(f, 5), explicacion}
                 .join(u'\t') +
             u'\n';
    };
    for (int f : {1, 3}) {
      const QRect r = g.visualRect(g.model()->index(f - 1, 0));
      QTest::mouseClick(g.viewport(), Qt::LeftButton, f == 1 ? Qt::NoModifier : Qt::ControlModifier,
                        r.center());
    }
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), encabezado + Fila(1) + Fila(3));
    // The detail follows the current row.
    QVERIFY(v.Texto(u"Comentario").startsWith(QStringLiteral("Línea 3 ")));

    QStringList opciones;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (const QAction* opcion : menu->actions()) opciones << opcion->text();
      QTest::keyClick(menu, Qt::Key_T);
    });
    QTest::keyClick(&g, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(opciones, (QStringList{QStringLiteral("&Copiar"), QStringLiteral("Copiar &todo"),
                                    QStringLiteral("E&xportar…")}));
    QCOMPARE(QGuiApplication::clipboard()->text(), encabezado + Fila(1) + Fila(2) + Fila(3));
  }

  // "Exportar…" answers its access key and writes the file the save dialog names.
  void ExportByItsAccessKey() {
    const Archivo a({Linea("02", "02007000000"), Linea("02", "02012000000")});
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    const QString destino = a.Carpeta() + QStringLiteral("/exportado ñ.csv");
    v.dialogos.respuestaGuardar = destino;
    QTest::keyClick(v.Grid().window(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(v.dialogos.propuesto, a.Carpeta() + QStringLiteral("/resultados.csv"));
    QTRY_VERIFY(QFileInfo::exists(destino));
    QFile csv(destino);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(csv.readAll());
    QVERIFY2(texto.contains(QStringLiteral("Línea,Código")), qPrintable(texto));
    QCOMPARE(texto.count(QStringLiteral("\r\n")), 3);  // the header and two entries
  }

  // The entry's line under its ruler, in the fixed-width face: both lines in view above the
  // scroll bar, scrolled across to the field, which is selected.
  void TheEntrysLineUnderItsRuler() {
    const Archivo a({Linea("01", "01000000000"), Linea("02", "02013000000")});
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    QCOMPARE(v.Grid().ItemCount(), 1);
    v.Grid().SetValue(1);
    QCoreApplication::processEvents();
    auto* linea = static_cast<QPlainTextEdit*>(v.C(u"Linea").Widget());
    // Every character of the ruler and of the line takes one width, whatever the machine's fonts.
    const QFontMetricsF medidas(linea->font());
    const QString mostrado = linea->toPlainText().remove(u'\n');
    for (const QChar c : mostrado)
      QCOMPARE(medidas.horizontalAdvance(c), medidas.horizontalAdvance(u'0'));
    QCOMPARE(linea->document()->blockCount(), 2);
    QVERIFY(!linea->verticalScrollBar()->isVisible());
    QVERIFY(linea->horizontalScrollBar()->isVisible());
    const QTextCursor campo = linea->textCursor();
    QCOMPARE(campo.selectedText().size(), 8);
    QCOMPARE(campo.selectionStart(), linea->document()->firstBlock().length() + 206);
    QVERIFY(linea->horizontalScrollBar()->value() > 0);
    QTextCursor inicio = campo, fin = campo;
    inicio.setPosition(campo.selectionStart());
    fin.setPosition(campo.selectionEnd());
    QVERIFY(linea->viewport()->rect().contains(linea->cursorRect(inicio)));
    QVERIFY(linea->viewport()->rect().contains(linea->cursorRect(fin)));
  }

  // The open dialog starts in the folder of the last file opened, in a later window too.
  void TheFolderIsRemembered() {
    AjustesAparte::Olvida();
    const Archivo a({Linea("01", "01000000000")}, QStringLiteral("uno.txt"),
                    QStringLiteral("Nómina 2024"));
    {
      VentanaPrueba v;
      v.C(u"B_Archivo").Click();
      QCOMPARE(v.dialogos.carpeta, QString());
      v.C(u"Archivo").SetValue(a.Ruta());
      QTest::keyClick(v.C(u"Archivo").Widget(), Qt::Key_Return);
      QCOMPARE(v.dialogos.mensajes, QStringList{QStringLiteral("Análisis terminado.")});
    }
    VentanaPrueba v;
    v.C(u"B_Archivo").Click();
    QCOMPARE(v.dialogos.carpeta, QFileInfo(a.Ruta()).absolutePath() + u'/');
  }

  // The window opens inside the screen's work area, larger than its layout where there is room;
  // closed, it opens the next time where it was left, maximised if it was.
  void TheWindowOpensWhereItWasLeft() {
    AjustesAparte::Olvida();
    const auto abre = [](const std::function<void(TVentanaQt&)>& mientras) {
      DialogosPrueba dialogos;
      TVentanaQt qt;
      qt.InstalaDialogos(&dialogos);
      TVentanaMain w{qt};
      qt.Encola([&qt, &mientras] {
        mientras(qt);
        qt.Release();
      });
      w.New();
    };
    QRect area, marco;
    QSize minimo;
    abre([&](TVentanaQt& qt) {
      area = qt.Marco().screen()->availableGeometry();
      marco = qt.Marco().geometry();
      minimo = qt.Marco().minimumSize();
      qt.Situa({{30, 40, 700, 600}, false});
    });
    QVERIFY2(area.contains(marco), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(marco.x())
                                                  .arg(marco.y())
                                                  .arg(marco.width())
                                                  .arg(marco.height())));
    QVERIFY(marco.height() > minimo.height());
    LugarVentana leido;
    abre([&](TVentanaQt& qt) {
      leido = qt.LugarActual();
      qt.Situa({{50, 20, 660, 560}, true});
    });
    QCOMPARE(leido, (LugarVentana{{30, 40, 700, 600}, false}));
    bool maximizada = false;
    abre([&](TVentanaQt& qt) {
      maximizada = qt.Marco().isMaximized();
      leido = qt.LugarActual();
    });
    QVERIFY(maximizada);
    QCOMPARE(leido, (LugarVentana{{50, 20, 660, 560}, true}));
    AjustesAparte::Olvida();
  }

  // A long path is shortened in the middle so that the file's name shows, within the label in the
  // real font; the label's tooltip holds the whole path.
  void ALongPathIsShortenedInItsLabel() {
    const QString carpeta = QStringLiteral("Carpeta con un nombre muy largo para la nómina ") +
                            QString(60, u'x') + QStringLiteral("/y otra más, también larga");
    const Archivo a({Linea("01", "01000000000")}, QStringLiteral("resultados de junio ñ.txt"),
                    carpeta);
    VentanaPrueba v;
    v.C(u"Archivo").SetValue(a.Ruta());
    QTest::keyClick(v.C(u"Archivo").Widget(), Qt::Key_Return);
    auto* l = static_cast<QLabel*>(v.C(u"L_Archivo1").Widget());
    const QString texto = l->text();
    QVERIFY2(texto.startsWith(QStringLiteral("Archivo: ")), qPrintable(texto));
    QVERIFY2(texto.endsWith(QStringLiteral("/resultados de junio ñ.txt")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("…")), qPrintable(texto));
    QVERIFY(QFontMetrics(l->font()).horizontalAdvance(texto) <= l->contentsRect().width());
    QCOMPARE(l->toolTip(), QStringLiteral("Archivo: ") + a.Ruta());
    // A wider window shows more of the path.
    v.Marco().resize(900, 500);
    QTRY_VERIFY(l->text().size() > texto.size());
    QVERIFY(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width());
  }

  void TheArrowFollowsTheFileName() {
    const Archivo a({Linea("01", "01000000000")}, QStringLiteral("datos.txt"));
    const Archivo acentos({Linea("01", "01000000000")}, QStringLiteral("resultados ñ.txt"),
                          QStringLiteral("Nómina 2024"));
    VentanaPrueba v;
    auto* caja = v.C(u"Archivo").Widget();
    // Typing the whole path shows the arrow; taking one character off hides it again.
    QTest::keyClicks(caja, a.Ruta());
    QVERIFY(v.C(u"Flecha").Visible());
    QTest::keyClick(caja, Qt::Key_Backspace);
    QVERIFY(!v.C(u"Flecha").Visible());

    struct Caso {
      QString texto;
      bool flecha;
    };
    const Caso casos[] = {
        {a.Ruta(), true},
        {a.Carpeta(), false},                            // a folder is not a file
        {a.Carpeta() + QStringLiteral("/*.txt"), true},  // a wildcard that matches
        {a.Carpeta() + QStringLiteral("/d?tos.*"), true},
        {a.Carpeta() + QStringLiteral("/*.zip"), false},  // one that matches nothing
        {QString(), false},                               // an empty box
        {QStringLiteral("   "), false},
#ifndef Q_OS_WIN                                  // Windows drops trailing blanks from file names
        {a.Ruta() + QStringLiteral(" "), false},  // the name is taken untrimmed
#endif
        {acentos.Ruta(), true},  // accents, ñ and spaces
    };
    for (const Caso& c : casos) {
      v.C(u"Archivo").SetValue(c.texto);
      QVERIFY2(v.C(u"Flecha").Visible() == c.flecha, qPrintable(c.texto));
    }
  }

  void DroppedFiles() {
    const Archivo a({Linea("01", "01000000000")}, QStringLiteral("uno.txt"));
    const Archivo b({Linea("01", "01000000000")}, QStringLiteral("dos.txt"));
    const Archivo acentos({Linea("01", "01000000000")}, QStringLiteral("señal ñ.rech"),
                          QStringLiteral("Nómina 2024"));
    VentanaPrueba v;
    // The first path goes into the file box and "Analizar" takes the focus; the rest are ignored.
    SueltaArchivos(&v.Marco(), {a.Ruta(), b.Ruta()});
    QCOMPARE(v.Texto(u"Archivo"), QDir::toNativeSeparators(a.Ruta()));
    QVERIFY(v.C(u"Flecha").Visible());
    QCOMPARE(QApplication::focusWidget(), v.C(u"Analizar").Widget());
    // Dropped on a child (the file box), it reaches the window all the same.
    SueltaArchivos(v.C(u"Archivo").Widget(), {acentos.Ruta()});
    QCOMPARE(v.Texto(u"Archivo"), QDir::toNativeSeparators(acentos.Ruta()));
    QVERIFY(v.C(u"Flecha").Visible());
    // A folder is still put into the box; the arrow stays hidden.
    SueltaArchivos(&v.Marco(), {a.Carpeta()});
    QCOMPARE(v.Texto(u"Archivo"), QDir::toNativeSeparators(a.Carpeta()));
    QVERIFY(!v.C(u"Flecha").Visible());
    QVERIFY(v.dialogos.mensajes.isEmpty());
  }

  void TheFileDialog() {
    const Archivo a({Linea("01", "01000000000")});
    VentanaPrueba v;
    v.C(u"Archivo").SetValue(QStringLiteral("antes"));
    // Cancelled: nothing changes.
    v.dialogos.respuesta = QString();
    v.C(u"B_Archivo").Click();
    QCOMPARE(v.dialogos.dialogos, 1);
    QCOMPARE(v.dialogos.titulo, QStringLiteral("Seleccione el archivo a analizar"));
    const QStringList descripciones = {
        QStringLiteral("Archivos de movimientos (*.zip;*.txt;*.acep;*.rech)"),
        QStringLiteral("Archivos comprimidos (*.zip)"),
        QStringLiteral("Archivos de texto (*.txt;*.acep;*.rech)"),
        QStringLiteral("Todos los archivos")};
    const QStringList patrones = {QStringLiteral("*.zip;*.txt;*.acep;*.rech"),
                                  QStringLiteral("*.zip"), QStringLiteral("*.txt;*.acep;*.rech"),
                                  QStringLiteral("*.*")};
    QCOMPARE(v.dialogos.filtros.size(), std::size_t{4});
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(DesdeUtf8(v.dialogos.filtros[static_cast<std::size_t>(i)].cDescripcion),
               descripciones[i]);
      QCOMPARE(DesdeUtf8(v.dialogos.filtros[static_cast<std::size_t>(i)].cPatrones), patrones[i]);
    }
    QCOMPARE(v.Texto(u"Archivo"), QStringLiteral("antes"));
    // A chosen file goes into the box, shows the arrow and gives "Analizar" the focus.
    v.dialogos.respuesta = a.Ruta();
    v.C(u"B_Archivo").Click();
    QCOMPARE(v.Texto(u"Archivo"), QDir::toNativeSeparators(a.Ruta()));
    QVERIFY(v.C(u"Flecha").Visible());
    QCOMPARE(QApplication::focusWidget(), v.C(u"Analizar").Widget());
  }

  // The dialog the system shows: each description exactly as written, each filter showing the
  // files its patterns name.
  void TheRealDialogsFilters() {
    const QStringList nombres = {QStringLiteral("a.zip"),  QStringLiteral("b.txt"),
                                 QStringLiteral("c.acep"), QStringLiteral("d.rech"),
                                 QStringLiteral("e.doc"),  QStringLiteral("sin_extension")};
    const CarpetaDeArchivos carpeta(nombres);
    VentanaPrueba v;
    v.C(u"B_Archivo").Click();  // the window hands its filters to the dialog
    std::unique_ptr<QFileDialog> d(
        CreaDialogoArchivo(nullptr, v.dialogos.titulo, v.dialogos.filtros));
    QCOMPARE(d->windowTitle(), QStringLiteral("Seleccione el archivo a analizar"));
    QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
    QVERIFY(MuestraEn(*d, carpeta.Ruta()));
    QComboBox* tipos = Tipos(*d);
    QVERIFY(tipos != nullptr);
    QCOMPARE(tipos->count(), 4);
    QCOMPARE(tipos->currentIndex(), 0);
    const QStringList esperados[] = {
        {QStringLiteral("a.zip"), QStringLiteral("b.txt"), QStringLiteral("c.acep"),
         QStringLiteral("d.rech")},
        {QStringLiteral("a.zip")},
        {QStringLiteral("b.txt"), QStringLiteral("c.acep"), QStringLiteral("d.rech")},
        nombres,
    };
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(tipos->itemText(i),
               DesdeUtf8(v.dialogos.filtros[static_cast<std::size_t>(i)].cDescripcion));
      QCOMPARE(ListaConFiltro(*d, i, esperados[i]), esperados[i]);
    }
  }

  void TheLink() {
    VentanaPrueba v;
    QWidget* liga = v.C(u"HYPERLINK").Widget();
    QCOMPARE(liga->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(liga->font().underline());
    QCOMPARE(liga->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QTest::mouseClick(liga, Qt::LeftButton);
    QCOMPARE(v.dialogos.direcciones, QStringList{QStringLiteral("https://www.gob.mx/curp/")});
  }

  void EnterWithoutAFileAndWithModifiers() {
    VentanaPrueba v;
    auto* caja = v.C(u"Archivo").Widget();
    QTest::keyClick(caja, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(caja, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(v.dialogos.mensajes.isEmpty());
    QTest::keyClick(caja, Qt::Key_Return);
    QCOMPARE(v.dialogos.mensajes,
             QStringList{QStringLiteral("Seleccione el archivo que se va a analizar.")});
    QCOMPARE(v.C(u"Tab").Value().toInt(), 1);
    v.C(u"Archivo").SetValue(QStringLiteral("   "));
    QTest::keyClick(caja, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(v.dialogos.mensajes.size(), 2);
  }

  // Byte totals beyond the int range of Qt's bar still show the right share.
  void TheMeterOfLargeFiles() {
    VentanaPrueba v;
    auto* barra = static_cast<QProgressBar*>(v.C(u"Progress").Widget());
    struct Caso {
      qint64 valor, maximo;
      QString texto;
    };
    const Caso casos[] = {
        {3'000'000'000LL, 6'000'000'000LL, QStringLiteral("50%")},
        {1, 6'000'000'000LL, QStringLiteral("0%")},
        {5'999'999'999LL, 6'000'000'000LL, QStringLiteral("99%")},
        {6'000'000'000LL, 6'000'000'000LL, QStringLiteral("100%")},
        {(1LL << 40) / 4, 1LL << 40, QStringLiteral("25%")},
        {700, 2100, QStringLiteral("33%")},
        {0, 0, QStringLiteral("0%")},        // an empty range
        {900, 600, QStringLiteral("100%")},  // held within the range
    };
    for (const Caso& c : casos) {
      v.qt.FijaMedidor("Progress", c.valor, c.maximo);
      QCOMPARE(barra->text(), c.texto);
      QCOMPARE(v.C(u"Progress").Value().toLongLong(), std::min(c.valor, c.maximo));
    }
  }

  // Without a display the program says how to go on instead of Qt's bare failure.
  void WithoutADisplayItSaysHowToGoOn() {
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      entorno.remove(QString::fromLatin1(variable));
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(ANALIZADOR_PATH), {});
    QVERIFY(programa.waitForFinished(30000));
    QCOMPARE(programa.exitCode(), 1);
    const QString error = QString::fromUtf8(programa.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("no hay una pantalla disponible")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("xvfb-run -a ")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("analizador-cli")), qPrintable(error));
  }

  void SalirClosesTheWindow() {
    VentanaPrueba v;
    QVERIFY(v.Marco().isVisible());
    v.C(u"Salir").Click();
    QVERIFY(!v.Marco().isVisible());
  }
};

QTEST_MAIN(VentanaTest)
#include "ventana_test.moc"
