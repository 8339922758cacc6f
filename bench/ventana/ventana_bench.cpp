// ventana_bench ARCHIVO [ANALIZADOR_CLI]
//
// Runs the window's analysis of ARCHIVO offscreen, as the user would start it (the file box and
// "Analizar"), and the batch command `analizador-cli --json ARCHIVO` on the same file, and prints
// both times, their ratio and the longest time between two pumps of the window's messages (how
// long the window went without answering the user). Then times a search over the whole file (a
// text typed in "Buscar" and Enter), against the window's analysis.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "dialogos_mudos.h"
#include "medida.h"
#include "ventana_main.h"
#include "ventana_qt.h"

namespace {

using medida::Crono;
using medida::Segundos;

// The batch command's time, its output thrown away; a negative time when it failed.
double CorreLote(const QString& cli, const QString& archivo) {
  QProcess proceso;
  proceso.setStandardOutputFile(QProcess::nullDevice());
  proceso.setStandardErrorFile(QProcess::nullDevice());
  const auto inicio = Crono::now();
  proceso.start(cli, {QStringLiteral("--json"), archivo});
  if (!proceso.waitForFinished(-1) || proceso.exitStatus() != QProcess::NormalExit ||
      proceso.exitCode() != 0)
    return -1;
  return Segundos(Crono::now() - inicio);
}

// Reads the file once so that both runs find it in the system's cache.
void Calienta(const char* archivo) {
  std::ifstream f(archivo, std::ios::binary);
  std::vector<char> bloque(1 << 20);
  while (f.read(bloque.data(), static_cast<std::streamsize>(bloque.size())) || f.gcount() > 0) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: %s ARCHIVO [ANALIZADOR_CLI]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window remembers the folder of the file it opens; this tool leaves the user's settings
  // alone.
  const QTemporaryDir ajustes;
  qputenv("XDG_CONFIG_HOME", ajustes.path().toLocal8Bit());
  QApplication app(argc, argv);
  const QString archivo = QString::fromLocal8Bit(argv[1]);
  const QString cli = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(CLI_PATH);
  Calienta(argv[1]);

  const double lote1 = CorreLote(cli, archivo);

  DialogosMudos dialogos;
  TVentanaQt qt;
  qt.InstalaDialogos(&dialogos);
  TVentanaMain ventana(qt);
  ventana.Construye();
  qt.Marco().show();
  QCoreApplication::processEvents();

  medida::Bombeos b;
  qt.ObservaMensajes([&b] { b.Bombea(); });
  qt.Control("Archivo").SetTexto(argv[1]);
  // The best of three runs, like the batch command's best of two: a single run on a shared
  // machine says more about the machine than about the window.
  const double tiempoVentana = b.MejorDe(3, [&](int) { ventana.AnalizarArchivo(); });
  // The search: the CURP of the last rejection the list shows, which a file with more rejections
  // than the list holds makes a search of the whole file. Each time another text (the CURP, then
  // the CURP without its last letter), or the window would keep the last pass's matches.
  double tiempoBusqueda = -1;
  std::int64_t coincidencias = 0;
  const auto& pantalla = ventana.Lista().aPantalla;
  const std::string curp = pantalla.empty() ? std::string() : pantalla.back()->cCurp;
  qt.Control("Buscar").SetTexto(curp);
  if (!curp.empty() && ventana.Lista().NecesitaArchivo()) {
    tiempoBusqueda = b.MejorDe(3, [&](int vez) {
      qt.Control("Buscar").SetTexto(vez % 2 == 0 ? curp : curp.substr(0, curp.size() - 1));
      ventana.BuscaEnArchivo();
    });
    coincidencias = qt.Control("Resultados").ItemCount();
  }
  qt.ObservaMensajes({});

  const double lote2 = CorreLote(cli, archivo);
  medida::Informa(argv[1], ventana.Analizador().Resumen(),
                  dialogos.mensajes.empty() ? std::string() : dialogos.mensajes.back(),
                  tiempoVentana, lote1, lote2, cli.toStdString(), b);
  if (tiempoBusqueda < 0) {
    std::printf("busqueda           no hizo falta leer el archivo\n");
  } else {
    std::printf("busqueda           %.3f s  (%lld filas)\n", tiempoBusqueda,
                static_cast<long long>(coincidencias));
    std::printf("busqueda / ventana %.3f\n", tiempoBusqueda / tiempoVentana);
  }
  return 0;
}
