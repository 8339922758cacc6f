// captura_ventana ARCHIVO SALIDA.png [PÁGINA [ANTERIOR]]
//
// Analyses ARCHIVO in the window, offscreen, and saves a picture of a page: by default the results
// page (4) listing every entry with one row selected; 3 is "Análisis" with the run's counters, 5
// "Resumen". With ANTERIOR, the summary compares with that earlier results file, and the results
// page lists the new rejections. The screenshots of the README.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "dialogos_mudos.h"
#include "grupo_radio.h"
#include "rejilla.h"
#include "ventana_main.h"
#include "ventana_qt.h"

int main(int argc, char** argv) {
  const int pagina = argc > 3 ? std::atoi(argv[3]) : 4;
  if (argc < 3 || pagina < 1 || pagina > 5) {
    std::fprintf(stderr, "uso: %s ARCHIVO SALIDA.png [PÁGINA [ANTERIOR]]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window remembers the folder of the file it opens; this tool leaves the user's settings
  // alone.
  const QTemporaryDir ajustes;
  qputenv("XDG_CONFIG_HOME", ajustes.path().toLocal8Bit());
  QApplication app(argc, argv);
  DialogosMudos dialogos;
  TVentanaQt qt;
  qt.InstalaDialogos(&dialogos);
  TVentanaMain ventana(qt);
  ventana.Construye();
  qt.Marco().show();
  qt.Control("Archivo").SetTexto(argv[1]);
  ventana.AnalizarArchivo();
  if (argc > 4) {
    dialogos.respuesta = argv[4];
    qt.Control("Tab").SetValor(5);
    qt.Control("Comparar").Click();
    qt.Radio("Situacion").Opcion(3)->click();
    qt.Rejilla("Resultados").SetValue(1);
  } else {
    qt.Radio("Mostrar").Opcion(3)->click();
    qt.Rejilla("Resultados").SetValue(17);
  }
  qt.Control("Tab").SetValor(pagina);
  QCoreApplication::processEvents();
  return qt.Marco().grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
