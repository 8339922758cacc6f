// The results page in the real toolkit: what it shows in view and in the real font (the first row
// at the end, the row followed when the page is brought forward, the notice past the limit). What
// the list holds is the window's logic, tested over the toolkit in memory.
#include <QLabel>
#include <QScrollBar>

#include "prueba_ui.h"

namespace {

// `n` rejected lines and `n` short lines, alternating from a rejected one.
std::vector<std::string> Alternadas(int n) {
  std::vector<std::string> lineas;
  for (int i = 0; i < n; ++i) {
    lineas.push_back(Linea("02", "02007000000"));
    lineas.push_back("corta");
  }
  return lineas;
}

void ClicFila(TRejilla& g, int fila) {
  const QRect r = g.visualRect(g.model()->index(fila - 1, 0));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace

class ResultadosTest : public QObject {
  Q_OBJECT

  AjustesAparte ajustes_;

 private slots:
  // At the end the results page shows its first row, selected and whole, wherever the user left
  // the list.
  void TheFirstRowIsInViewAtTheEnd() {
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
  void TheFollowedRowIsInViewWhenThePageIsShown() {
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

  // Past the 1500-row limit the notice under the list says so, whole on its two lines in the real
  // font, and the first row is selected and in view. (What the list holds past the limit, under
  // each filter, is the logic's, tested over the toolkit in memory.)
  void TheLimitNoticeIsWholeInTheRealFont() {
    const Archivo a(Alternadas(1600));
    VentanaPrueba v;
    v.Analiza(a.Ruta());
    TRejilla& g = v.Grid();
    QCOMPARE(g.ItemCount(), 1500);
    auto* aviso = static_cast<QLabel*>(v.C(u"Aviso").Widget());
    QVERIFY2(aviso->text().startsWith(
                 QStringLiteral("Se muestran las primeras 1,500 de 1,600 entradas.")),
             qPrintable(aviso->text()));
    QVERIFY(aviso->isVisible());
    QVERIFY(aviso->wordWrap());
    QVERIFY(aviso->heightForWidth(aviso->width()) <= aviso->height());
    QCOMPARE(g.Value(), 1);
    QCoreApplication::processEvents();
    QVERIFY(g.viewport()->rect().contains(g.visualRect(g.model()->index(0, 0))));
  }
};

QTEST_MAIN(ResultadosTest)
#include "resultados_test.moc"
