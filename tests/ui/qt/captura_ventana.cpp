// captura_ventana ARCHIVO SALIDA.png
//
// Analyses ARCHIVO in the window, offscreen, and saves a picture of the results page listing
// every entry with one row selected: the screenshot of the README.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "dialogos.h"
#include "grupo_radio.h"
#include "ventana_main.h"

namespace {

class DialogosMudos : public Dialogos {
 public:
  void Informa(QWidget*, const QString&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: %s ARCHIVO SALIDA.png\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DialogosMudos dialogos;
  Dialogos::Instala(&dialogos);
  TVentanaMain ventana;
  ventana.Construye();
  ventana.show();
  ventana.Control(u"Archivo").SetValue(QString::fromLocal8Bit(argv[1]));
  ventana.AnalizarArchivo();
  ventana.Radio(u"Mostrar").Opcion(3)->click();
  ventana.Rejilla(u"Resultados").SetValue(17);
  QCoreApplication::processEvents();
  const bool guardada = ventana.grab().save(QString::fromLocal8Bit(argv[2]));
  Dialogos::Instala(nullptr);
  return guardada ? 0 : 1;
}
