// The run in the real toolkit: started from the file box with Enter, by a drop or by "Analizar";
// the fixture's counters and entries as the batch command gives them; keys, drops and clicks
// during a run; closing the window mid-run; a file named on the command line. What the labels,
// pages and lists show at each moment is the window's logic, tested over the toolkit in memory.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>

#include "grupo_radio.h"
#include "prueba_ui.h"
#include "textos_ventana.h"
#include "visible.h"

namespace {

const QRegularExpression kHora(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));

// A counter as the window shows it: whole, grouped by thousands.
QString Cuenta(int n) {
  return QLocale(QLocale::English).toString(n);
}

std::vector<std::string> Rechazadas(int n) {
  std::vector<std::string> lineas;
  for (int i = 0; i < n; ++i) lineas.push_back(Linea("02", "02007000000"));
  return lineas;
}

void Suelta(QWidget* destino, const QString& ruta) {
  QMimeData datos;
  datos.setUrls({QUrl::fromLocalFile(ruta)});
  QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(destino, &entra);
  QDropEvent suelta(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(destino, &suelta);
}

}  // namespace

class CorridaTest : public QObject {
  Q_OBJECT

  AjustesAparte ajustes_;

 private slots:
  // The fixture the batch command is checked against: the window shows the same counters and
  // entries.
  void TheFixtureFromTheFileBoxShowsWhatTheBatchCommandWrites() {
    const QString ruta = QStringLiteral(FIXTURES_DIR "/basico.txt");
    VentanaPrueba v;
    v.Analiza(ruta);

    QCOMPARE(v.dialogos.mensajes, QStringList{QStringLiteral("Análisis terminado.")});
    QCOMPARE(v.Texto(u"Total"), Cuenta(9));
    QCOMPARE(v.Texto(u"Validas"), Cuenta(2));
    QCOMPARE(v.Texto(u"Rechazadas"), Cuenta(2));
    QCOMPARE(v.Texto(u"NoAnalizadas"), Cuenta(1));
    QCOMPARE(v.Texto(u"Erroneas"), Cuenta(4));
    QCOMPARE(v.Texto(u"Empleados"), Cuenta(4));
    QCOMPARE(v.Texto(u"Bytes_Total"), QStringLiteral("Total de bytes: 5,626"));
    QCOMPARE(v.Texto(u"Bytes_Actual"), QStringLiteral("Análisis terminado."));
    QCOMPARE(v.Texto(u"L_Archivo1"), QStringLiteral("Archivo: ") + ruta);
    QCOMPARE(v.Texto(u"L_Archivo2"), QString());
    for (const char16_t* n : {u"Inicio", u"Tiempo", u"Final"})
      QVERIFY(kHora.match(v.Texto(n)).hasMatch());
    QCOMPARE(v.Texto(u"Faltante"), QStringLiteral("00:00:00"));
    QCOMPARE(static_cast<QProgressBar*>(v.C(u"Progress").Widget())->text(), QStringLiteral("100%"));

    // The results page comes forward with the grid focused; the run's controls are back.
    QCOMPARE(v.C(u"Tab").Value().toInt(), 4);
    QCOMPARE(QApplication::focusWidget(), v.C(u"Resultados").Widget());
    QVERIFY(!v.C(u"Detener").Visible());
    for (const char16_t* n : {u"Analizar", u"Archivo", u"B_Archivo"}) QVERIFY(v.C(n).Enabled());
    // The arrow stays hidden until the name is edited, although the file exists.
    QVERIFY(!v.C(u"Flecha").Visible());
    QTest::keyClick(v.C(u"Archivo").Widget(), Qt::Key_Space);
    QTest::keyClick(v.C(u"Archivo").Widget(), Qt::Key_Backspace);
    QVERIFY(v.C(u"Flecha").Visible());

    // Every entry, as the batch command writes it, is a row of the grid under "Todos" and its
    // detail text.
    QFile jsonl(QStringLiteral(FIXTURES_DIR "/basico.jsonl"));
    QVERIFY(jsonl.open(QIODevice::ReadOnly));
    QList<QJsonObject> entradas;
    for (const QByteArray& l : jsonl.readAll().split('\n')) {
      const QJsonObject o = QJsonDocument::fromJson(l).object();
      if (o.contains(QStringLiteral("linea"))) entradas << o;
    }
    QVERIFY(entradas.size() > 2);
    static_cast<QRadioButton*>(v.qt.Radio("Mostrar").Opcion(3))->click();
    TRejilla& g = v.Grid();
    QCOMPARE(g.ItemCount(), entradas.size());
    for (int fila = 1; fila <= g.ItemCount(); ++fila) {
      const QJsonObject& e = entradas[fila - 1];
      const int codigo = e[QStringLiteral("codigo")].toInt();
      const QString linea = QString::number(e[QStringLiteral("linea")].toInt());
      // What the line brought shows as the batch command's report writes it, control characters
      // as "\x81".
      const auto visible = [&](const char* clave, bool lSaltos = false) {
        return DesdeUtf8(Visible(AUtf8(e[QString::fromLatin1(clave)].toString()), lSaltos));
      };
      const QString tipo = visible("tipo"), curp = visible("curp");
      const QString titulo = e[QStringLiteral("titulo")].toString();
      const QString explicacion = visible("explicacion", true);
      // A malformed slot (a negative code in the JSON) reads "no válido"; a not-valid line has
      // none.
      const QString cod = codigo > 0   ? QString::number(codigo).rightJustified(3, u'0')
                          : codigo < 0 ? QStringLiteral("no válido")
                                       : QString();
      QCOMPARE(g.Celda(fila, 1), linea);
      QCOMPARE(g.Celda(fila, 2), tipo);
      QCOMPARE(g.Celda(fila, 3), curp);
      QCOMPARE(g.Celda(fila, 4), cod);
      QCOMPARE(g.Celda(fila, 5), titulo);
      QString detalle = QStringLiteral("Línea ") + linea + QStringLiteral("     Tipo: ") + tipo +
                        QStringLiteral("     CURP: ") + curp + QStringLiteral("\r\n");
      if (codigo > 0) detalle += QStringLiteral("Código ") + cod + QStringLiteral(": ");
      detalle += titulo;
      if (!explicacion.trimmed().isEmpty()) detalle += QStringLiteral("\r\n\r\n") + explicacion;
      g.SetValue(fila);
      QCOMPARE(v.Texto(u"Comentario"), detalle);
    }
  }

  // Closing the window mid-run (close box or "Salir") stops the run; no message is shown and the
  // window closes once the run has ended.
  void ClosingDuringARunStopsItThenCloses_data() {
    QTest::addColumn<bool>("salir");
    QTest::newRow("cuadro de cierre") << false;
    QTest::newRow("Salir") << true;
  }
  void ClosingDuringARunStopsItThenCloses() {
    QFETCH(bool, salir);
    const Archivo a(Rechazadas(40));
    VentanaPrueba v;
    bool visibleAlPedir = false;
    AlBombear bombeo(v.qt, [&](int n) {
      if (n != 3) return;
      if (salir) {
        QTest::mouseClick(v.C(u"Salir").Widget(), Qt::LeftButton);
      } else {
        v.Marco().close();
      }
      visibleAlPedir = v.Marco().isVisible();
    });
    v.Analiza(a.Ruta());
    QVERIFY(visibleAlPedir);  // the run still owns the window while it ends
    QVERIFY(!v.Marco().isVisible());
    QVERIFY(v.dialogos.mensajes.isEmpty());
    QVERIFY(v.w.Analizador().Resumen().eEstado == EstadoFinal::kCancelado);
    QCOMPARE(v.Texto(u"Total"), Cuenta(3));
    QCOMPARE(v.Grid().ItemCount(), 3);
    QVERIFY(!v.w.EnCurso());
  }

  // Names with accents, ñ and spaces, typed with blanks around them, dropped or chosen.
  void NamesWithAccentsTypedOrDropped() {
    const Archivo a(Rechazadas(2), QStringLiteral("resultados ñ.acep"),
                    QStringLiteral("Nómina 2024"));
    VentanaPrueba v;
    v.C(u"Archivo").SetValue(QStringLiteral(" ") + a.Ruta() + QStringLiteral("  "));
    QTest::keyClick(v.C(u"Archivo").Widget(), Qt::Key_Return);
    QCOMPARE(v.dialogos.mensajes, QStringList{QStringLiteral("Análisis terminado.")});
    QCOMPARE(v.Texto(u"L_Archivo1"), QStringLiteral("Archivo: ") + a.Ruta());
    QCOMPARE(v.Texto(u"Total"), Cuenta(2));

    Suelta(&v.Marco(), a.Ruta());
    QCOMPARE(v.Texto(u"Archivo"), QDir::toNativeSeparators(a.Ruta()));
    QVERIFY(v.C(u"Flecha").Visible());
    QTest::mouseClick(v.C(u"Analizar").Widget(), Qt::LeftButton);
    QCOMPARE(v.dialogos.mensajes.size(), 2);
    QCOMPARE(v.Texto(u"Total"), Cuenta(2));
  }

  // A Cyrillic name in a CJK folder: the window's title, the file on the "Análisis" page and the
  // message box of a missing file with the same name show it whole.
  void CyrillicAndCjkNamesShowWhole() {
    const Archivo a(Rechazadas(2), QStringLiteral("отчёт.txt"), QStringLiteral("結果"));
    VentanaPrueba v;
    // Typed as a whole: QTest types only the keys of a Latin keyboard.
    const auto analiza = [&v](const QString& ruta) {
      v.C(u"Archivo").SetValue(ruta);
      QTest::keyClick(v.C(u"Archivo").Widget(), Qt::Key_Return);
    };
    analiza(a.Ruta());
    QCOMPARE(v.dialogos.mensajes, QStringList{QStringLiteral("Análisis terminado.")});
    QCOMPARE(v.Marco().windowTitle(), QStringLiteral("отчёт.txt — ") + DesdeUtf8(TituloVentana()));
    QCOMPARE(v.Texto(u"L_Archivo1"), QStringLiteral("Archivo: ") + a.Ruta());
    QCOMPARE(v.Texto(u"Total"), Cuenta(2));

    const QString falta = a.Carpeta() + QStringLiteral("/結果/отчёт 2.txt");
    analiza(falta);
    QCOMPARE(v.dialogos.mensajes.size(), 2);
    QCOMPARE(v.dialogos.mensajes.back(), QStringLiteral("No se pudo abrir el archivo ") + falta +
                                             QStringLiteral(": no existe"));
    QCOMPARE(v.dialogos.titulos.back(), v.Marco().windowTitle());
  }

  // While a run is in progress, drops, Enter and the browse button change nothing.
  void NothingStartsAnotherRunDuringARun() {
    const Archivo a(Rechazadas(6));
    const Archivo otro(Rechazadas(1), QStringLiteral("otro.txt"));
    VentanaPrueba v;
    v.dialogos.respuesta = otro.Ruta();
    AlBombear bombeo(v.qt, [&](int n) {
      if (n != 2) return;
      Suelta(&v.Marco(), otro.Ruta());
      QTest::keyClick(v.C(u"Archivo").Widget(), Qt::Key_Return);
      QTest::mouseClick(v.C(u"B_Archivo").Widget(), Qt::LeftButton);
      QTest::mouseClick(v.C(u"Analizar").Widget(), Qt::LeftButton);
    });
    v.Analiza(a.Ruta());
    QCOMPARE(v.dialogos.mensajes, QStringList{QStringLiteral("Análisis terminado.")});
    QCOMPARE(v.dialogos.dialogos, 0);
    QCOMPARE(v.Texto(u"Archivo"), a.Ruta());
    QCOMPARE(v.Texto(u"Total"), Cuenta(6));
  }

  // `analizador ARCHIVO`: the name goes into the box and the run starts once the window's loop
  // runs; the run's own message ends this test's loop.
  void AFileNamedAtStartIsAnalysedOnceTheLoopRuns() {
    const Archivo a(Rechazadas(3), QStringLiteral("resultados ñ.txt"), QStringLiteral("Nómina"));
    DialogosPrueba dialogos;
    TVentanaQt qt;
    qt.InstalaDialogos(&dialogos);
    TVentanaMain w(qt);
    w.Analizador().nBombeoMs = 0;
    bool visibleAlEmpezar = false;
    AlBombear bombeo(qt, [&](int n) {
      if (n == 1) visibleAlEmpezar = qt.Marco().isVisible();
    });
    dialogos.alInformar = [&](const QString&) { qt.Release(); };
    w.New(AUtf8(a.Ruta()));
    QVERIFY(visibleAlEmpezar);
    QCOMPARE(dialogos.mensajes, QStringList{QStringLiteral("Análisis terminado.")});
    QCOMPARE(DesdeUtf8(qt.Control("Archivo").Texto()), a.Ruta());
    QCOMPARE(DesdeUtf8(qt.Control("Total").Texto()), Cuenta(3));
    QCOMPARE(qt.Rejilla("Resultados").ItemCount(), 3);
    QVERIFY(!qt.Marco().isVisible());
  }
};

QTEST_MAIN(CorridaTest)
#include "corrida_test.moc"
