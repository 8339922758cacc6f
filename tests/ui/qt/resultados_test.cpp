// The results page: the filter, the grid's rows and cells, the selection that follows the newest
// row, the detail text, the 1500-row limit and what the window keeps in memory.
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "grupo_radio.h"
#include "prueba_ui.h"

namespace {

const std::string kCurp = "ABCD800101HDFRRR09";

// Five entries from five lines: a rejection (code 7), a short line, a rejected line with code 12
// and a malformed second slot, a line of an invalid type and a valid line.
std::vector<std::string> Mezcla() {
  return {Linea("02", "02007000000"), "corta", Linea("02", "02012ABC000"),
          Linea("07", "01000000000"), Linea("01", "01000000000")};
}

// `n` rejected lines and `n` short lines, alternating from a rejected one.
std::vector<std::string> Alternadas(int n) {
  std::vector<std::string> lineas;
  for (int i = 0; i < n; ++i) {
    lineas.push_back(Linea("02", "02007000000"));
    lineas.push_back("corta");
  }
  return lineas;
}

void Filtra(VentanaPrueba& v, int opcion) {
  v.qt.Radio("Mostrar").Opcion(opcion)->click();
}

void ClicFila(TRejilla& g, int fila) {
  const QRect r = g.visualRect(g.model()->index(fila - 1, 0));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

QStringList Columna(TRejilla& g, int columna) {
  QStringList c;
  for (int f = 1; f <= g.ItemCount(); ++f) c << g.Celda(f, columna);
  return c;
}

QString Encabezado(const QString& linea, const QString& tipo, const QString& curp) {
  return QStringLiteral("Línea ") + linea + QStringLiteral("     Tipo: ") + tipo +
         QStringLiteral("     CURP: ") + curp + QStringLiteral("\r\n");
}

}  // namespace

class ResultadosTest : public QObject {
  Q_OBJECT

  AjustesAparte ajustes_;

 private slots:
  void CadaFiltroListaSuClase_data() {
    QTest::addColumn<int>("filtro");
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QStringList>("codigos");
    QTest::newRow("Rechazados") << 1 << QStringList{"1", "3", "3"} << QStringList{"007", "012", ""};
    QTest::newRow("Líneas no válidas") << 2 << QStringList{"2", "4"} << QStringList{"", ""};
    QTest::newRow("Todos") << 3 << QStringList{"1", "2", "3", "3", "4"}
                           << QStringList{"007", "", "012", "", ""};
  }
  void CadaFiltroListaSuClase() {
    QFETCH(int, filtro);
    QFETCH(QStringList, lineas);
    QFETCH(QStringList, codigos);
    const Archivo a(Mezcla());
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    Filtra(v, filtro);
    QCOMPARE(Columna(v.Grid(), 1), lineas);
    QCOMPARE(Columna(v.Grid(), 4), codigos);
    QCOMPARE(v.w.Lista().aPantalla.size(), static_cast<std::size_t>(lineas.size()));
    for (int f = 1; f <= v.Grid().ItemCount(); ++f)
      QCOMPARE(v.Grid().Celda(f, 2), lineas[f - 1] == "2"   ? QStringLiteral("co")
                                     : lineas[f - 1] == "4" ? QStringLiteral("07")
                                                            : QStringLiteral("02"));
  }

  void SoloLineasNoValidas() {
    const std::string valida = Linea("01", "01000000000");
    const Archivo a({"corta", Linea("0A", "01000000000"), valida, valida, valida});
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    QCOMPARE(v.Grid().ItemCount(), 0);
    QCOMPARE(v.Texto(u"Comentario"), QString());
    Filtra(v, 2);
    QCOMPARE(Columna(v.Grid(), 5),
             (QStringList{QStringLiteral("Tamaño distinto a 700 bytes."),
                          QStringLiteral("El tipo de registro no es válido.")}));
    Filtra(v, 3);
    QCOMPARE(v.Grid().ItemCount(), 2);
    Filtra(v, 1);
    QCOMPARE(v.Grid().ItemCount(), 0);
  }

  // A file none of whose lines has a known record type is said not to be a results file, and the
  // filter turns to its not-valid lines.
  void ArchivoQueNoEsDeResultados() {
    const Archivo a({"corta", Linea("0A", "01000000000")});
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    QCOMPARE(v.dialogos.mensajes.size(), 1);
    QVERIFY(
        v.dialogos.mensajes.first().contains(QStringLiteral("no parece un archivo de resultados")));
    QCOMPARE(v.C(u"Mostrar").Value().toInt(), 2);
    QVERIFY(v.qt.Radio("Mostrar").Opcion(2)->isChecked());
    QCOMPARE(v.C(u"Tab").Value().toInt(), 4);
    QCOMPARE(Columna(v.Grid(), 5),
             (QStringList{QStringLiteral("Tamaño distinto a 700 bytes."),
                          QStringLiteral("El tipo de registro no es válido.")}));
  }

  void TextoDeDetalle() {
    const Archivo a(Mezcla());
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    Filtra(v, 3);
    TRejilla& g = v.Grid();
    const QString curp = QString::fromStdString(kCurp);
    // A not-valid entry: the title right after the line break, no code, no explanation.
    g.SetValue(2);
    QCOMPARE(v.Texto(u"Comentario"),
             Encabezado("2", "co", "rta") + QStringLiteral("Tamaño distinto a 700 bytes."));
    g.SetValue(5);
    QCOMPARE(v.Texto(u"Comentario"),
             Encabezado("4", "07", curp) + QStringLiteral("El tipo de registro no es válido."));
    // A rejection: the code and the title; an explanation, if any, after an empty line.
    g.SetValue(1);
    const QString codigo7 =
        Encabezado("1", "02", curp) + QStringLiteral("Código 007: ") + g.Celda(1, 5);
    const QString texto = v.Texto(u"Comentario");
    QVERIFY2(texto == codigo7 || texto.startsWith(codigo7 + QStringLiteral("\r\n\r\n")),
             qPrintable(texto));
    // A malformed slot has no code in the grid nor in the text.
    g.SetValue(4);
    QCOMPARE(g.Celda(4, 4), QString());
    QVERIFY(v.Texto(u"Comentario").startsWith(Encabezado("3", "02", curp) + g.Celda(4, 5)));
    // No row, no text.
    g.SetValue(0);
    QCOMPARE(v.Texto(u"Comentario"), QString());
    // The user's click shows the row's text too.
    Filtra(v, 2);
    ClicFila(g, 1);
    QCOMPARE(g.Value(), 1);
    QCOMPARE(v.Texto(u"Comentario"),
             Encabezado("2", "co", "rta") + QStringLiteral("Tamaño distinto a 700 bytes."));
  }

  // During the run the selection follows the newest row while the last row is selected; choosing
  // another row stops it, choosing the last row again resumes it. At the end the first row is
  // selected.
  void LaSeleccionSigueAlUltimo() {
    const Archivo a(Alternadas(10));
    VentanaPrueba v;
    int alFinal = -1;
    AlBombear bombeo(v.qt, [&](int n) {
      TRejilla& g = v.Grid();
      if (n == 0) Filtra(v, 3);
      alFinal = g.Value();
      if (n == 1) {
        QCOMPARE(g.Value(), 1);  // the first row that arrives is selected
      } else if (n == 4) {
        QCOMPARE(g.Value(), 4);
        v.C(u"Tab").SetValue(4);
        ClicFila(g, 2);
      } else if (n == 8) {
        QCOMPARE(g.Value(), 2);  // stopped following
        QVERIFY(v.Texto(u"Comentario").startsWith(QStringLiteral("Línea 2 ")));
        ClicFila(g, g.ItemCount());
      }
    });
    v.Analiza(a.Ruta());
    QCOMPARE(bombeo.n, 22);  // before the first line, after each of the 20, and at the end
    QCOMPARE(alFinal, 20);
    QCOMPARE(v.Grid().ItemCount(), 20);
    QCOMPARE(v.Grid().Value(), 1);
    QVERIFY(v.Texto(u"Comentario").startsWith(QStringLiteral("Línea 1 ")));
  }

  // At the end the results page shows its first row, selected and whole, wherever the user left
  // the list.
  void LaPrimeraFilaQuedaALaVista() {
    std::vector<std::string> lineas(200, Linea("02", "02007000000"));
    const Archivo a(lineas);
    VentanaPrueba v;
    TRejilla& g = v.Grid();
    AlBombear bombeo(v.qt, [&](int n) {
      if (n != 100) return;
      v.C(u"Tab").SetValue(4);
      QCoreApplication::processEvents();
      ClicFila(g, 2);
      g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
      v.C(u"Tab").SetValue(3);
    });
    v.Analiza(a.Ruta());
    QCOMPARE(g.Value(), 1);
    QCOMPARE(v.C(u"Tab").Value().toInt(), 4);
    QCoreApplication::processEvents();
    QVERIFY(g.viewport()->rect().contains(g.visualRect(g.model()->index(0, 0))));
  }

  // The grid is filled while its page is hidden; when the user brings the page forward during the
  // run, the row the selection followed is shown whole.
  void FilaSeguidaVisibleAlMostrarLaPagina() {
    const Archivo a(std::vector<std::string>(300, Linea("02", "02007000000")));
    VentanaPrueba v;
    TRejilla& g = v.Grid();
    bool visible = false;
    int filas = 0;
    AlBombear bombeo(v.qt, [&](int n) {
      if (n != 200) return;
      v.C(u"Tab").SetValue(4);
      QCoreApplication::processEvents();
      filas = g.ItemCount();
      visible = g.Value() == filas &&
                g.viewport()->rect().contains(g.visualRect(g.model()->index(filas - 1, 0)));
    });
    v.Analiza(a.Ruta());
    QVERIFY(filas > 100);
    QVERIFY(visible);
  }

  // A rebuild selects the first row, whether the list has one or several.
  void RefiltrarConUnaOVariasEntradas() {
    const Archivo a({Linea("02", "02007000000"), "corta", Linea("02", "02007000000")});
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    Filtra(v, 2);
    QCOMPARE(v.Grid().ItemCount(), 1);
    QCOMPARE(v.Grid().Value(), 1);
    QCOMPARE(v.Texto(u"Comentario"),
             Encabezado("2", "co", "rta") + QStringLiteral("Tamaño distinto a 700 bytes."));
    Filtra(v, 1);
    QCOMPARE(v.Grid().ItemCount(), 2);
    QCOMPARE(v.Grid().Value(), 1);
    QVERIFY(v.Texto(u"Comentario").startsWith(QStringLiteral("Línea 1 ")));
  }

  // Changing the filter mid-run lists what was stored so far; later entries are offered under the
  // new filter.
  void FiltroCambiadoDuranteLaCorrida_data() {
    QTest::addColumn<int>("bombeo");
    QTest::addColumn<int>("filtro");
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<int>("seleccion");
    const QStringList pares = {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"};
    const QStringList nones = {"1", "3", "5", "7", "9", "11", "13", "15", "17", "19"};
    // Three not-valid lines stored when the filter changes: the first selected, none followed.
    QTest::newRow("a no válidas en la línea 7") << 7 << 2 << pares << 1;
    // A single rejection stored: it is selected and the selection follows from there.
    QTest::newRow("a rechazados en la línea 1") << 1 << 1 << nones << 10;
  }
  void FiltroCambiadoDuranteLaCorrida() {
    QFETCH(int, bombeo);
    QFETCH(int, filtro);
    QFETCH(QStringList, lineas);
    QFETCH(int, seleccion);
    const Archivo a(Alternadas(10));
    VentanaPrueba v;
    int alFinal = -1;
    AlBombear alBombear(v.qt, [&](int n) {
      if (n == 0) Filtra(v, 3);
      alFinal = v.Grid().Value();
      if (n == bombeo) Filtra(v, filtro);
    });
    v.Analiza(a.Ruta());
    QCOMPARE(Columna(v.Grid(), 1), lineas);
    QCOMPARE(v.w.Lista().aPantalla.size(), static_cast<std::size_t>(lineas.size()));
    for (std::size_t i = 0; i < v.w.Lista().aPantalla.size(); ++i)
      QCOMPARE(QString::number(v.w.Lista().aPantalla[i]->nLinea),
               lineas[static_cast<qsizetype>(i)]);
    QCOMPARE(alFinal, seleccion);
    QCOMPARE(v.Grid().Value(), 1);
  }

  // 1600 rejections and 1600 not-valid lines: the grid lists at most 1500 rows under any filter,
  // always the first ones; the window keeps the first 1500 entries of each class and no more.
  void LimiteDeMilQuinientasFilas() {
    const Archivo a(Alternadas(1600));
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    QCOMPARE(v.Texto(u"Total"), QStringLiteral("3,200"));
    QCOMPARE(v.Texto(u"Rechazadas"), QStringLiteral("1,600"));
    QCOMPARE(v.Texto(u"Erroneas"), QStringLiteral("1,600"));
    TRejilla& g = v.Grid();
    QCOMPARE(g.ItemCount(), 1500);
    QCOMPARE(g.Celda(1, 1), QStringLiteral("1"));
    QCOMPARE(g.Celda(501, 1), QStringLiteral("1,001"));
    QCOMPARE(g.Celda(1500, 1), QStringLiteral("2,999"));
    QCOMPARE(v.w.Analizador().aTodos.size(), std::size_t{3000});
    QCOMPARE(v.w.Lista().aPantalla.size(), std::size_t{1500});

    // The notice under the list says so, whole on its two lines in the real font.
    auto* aviso = static_cast<QLabel*>(v.C(u"Aviso").Widget());
    QVERIFY2(aviso->text().startsWith(
                 QStringLiteral("Se muestran las primeras 1,500 de 1,600 entradas.")),
             qPrintable(aviso->text()));
    QVERIFY(aviso->isVisible());
    QVERIFY(aviso->wordWrap());
    QVERIFY(aviso->heightForWidth(aviso->width()) <= aviso->height());

    // The results page shows the first row, selected and whole.
    QCOMPARE(v.C(u"Tab").Value().toInt(), 4);
    QCOMPARE(g.Value(), 1);
    QVERIFY(v.Texto(u"Comentario").startsWith(QStringLiteral("Línea 1     Tipo: 02")));
    QCoreApplication::processEvents();
    QVERIFY(g.viewport()->rect().contains(g.visualRect(g.model()->index(0, 0))));

    Filtra(v, 3);
    QCOMPARE(g.ItemCount(), 1500);
    QCOMPARE(g.Celda(1500, 1), QStringLiteral("1,500"));
    Filtra(v, 2);
    QCOMPARE(g.ItemCount(), 1500);
    QCOMPARE(g.Celda(1, 1), QStringLiteral("2"));
    QCOMPARE(g.Celda(1500, 1), QStringLiteral("3,000"));
    QCOMPARE(g.Celda(1500, 5), QStringLiteral("Tamaño distinto a 700 bytes."));
  }

  void LimiteCuandoElFiltroCambiaAlFinal() {
    const Archivo a(Alternadas(1600));
    VentanaPrueba v;
    int filas = -1;
    AlBombear bombeo(v.qt, [&](int n) {
      if (n != 3100) return;
      Filtra(v, 2);
      filas = v.Grid().ItemCount();
    });
    v.Analiza(a.Ruta());
    QCOMPARE(filas, 1500);
    QCOMPARE(v.Grid().ItemCount(), 1500);
    QCOMPARE(v.Grid().Celda(1500, 1), QStringLiteral("3,000"));
    QCOMPARE(v.Grid().Value(), 1);
  }
};

QTEST_MAIN(ResultadosTest)
#include "resultados_test.moc"
