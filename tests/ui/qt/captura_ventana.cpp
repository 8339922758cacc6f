// captura_ventana ARCHIVO SALIDA.png [analisis]
//
// Analyses ARCHIVO in the window, offscreen, and saves a picture of the results page listing
// every entry with one row selected, or of the "Análisis" page with the run's counters: the
// screenshots of the README.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "grupo_radio.h"
#include "rejilla.h"
#include "ventana_main.h"
#include "ventana_qt.h"

namespace {

class DialogosMudos : public Dialogos {
 public:
  void Informa(const std::string&) override {}
  std::string PideArchivo(const std::string&, const std::vector<FiltroArchivo>&,
                          const std::string&) override {
    return {};
  }
  std::string GuardaArchivo(const std::string&, const std::vector<FiltroArchivo>&,
                            const std::string&) override {
    return {};
  }
  void AbreDireccion(const std::string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  const bool analisis = argc > 3 && std::strcmp(argv[3], "analisis") == 0;
  if (argc < 3 || (argc > 3 && !analisis)) {
    std::fprintf(stderr, "uso: %s ARCHIVO SALIDA.png [analisis]\n", argv[0]);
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
  qt.Radio("Mostrar").Opcion(3)->click();
  qt.Rejilla("Resultados").SetValue(17);
  if (analisis) qt.Control("Tab").SetValor(3);
  QCoreApplication::processEvents();
  return qt.Marco().grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
