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
#include "ventana_main.h"
#include "ventana_qt.h"

namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The batch command's time, its output thrown away; a negative time when it failed.
double CorreLote(const QString& cli, const QString& archivo) {
  QProcess proceso;
  proceso.setStandardOutputFile(QProcess::nullDevice());
  proceso.setStandardErrorFile(QProcess::nullDevice());
  const auto inicio = Reloj::now();
  proceso.start(cli, {QStringLiteral("--json"), archivo});
  if (!proceso.waitForFinished(-1) || proceso.exitStatus() != QProcess::NormalExit ||
      proceso.exitCode() != 0)
    return -1;
  return Segundos(Reloj::now() - inicio);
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

  std::int64_t bombeos = 0;
  Reloj::duration hueco{};
  Reloj::time_point ultimo{};
  qt.ObservaMensajes([&] {
    const auto ahora = Reloj::now();
    hueco = std::max(hueco, ahora - ultimo);
    ultimo = ahora;
    ++bombeos;
  });
  qt.Control("Archivo").SetTexto(argv[1]);
  // The best of three runs, like the batch command's best of two: a single run on a shared
  // machine says more about the machine than about the window.
  double tiempoVentana = 0;
  for (int vez = 0; vez < 3; ++vez) {
    const auto inicio = Reloj::now();
    ultimo = inicio;
    ventana.AnalizarArchivo();
    const double tiempo = Segundos(Reloj::now() - inicio);
    tiempoVentana = vez == 0 ? tiempo : std::min(tiempoVentana, tiempo);
  }
  // The search: the CURP of the last rejection the list shows, which a file with more rejections
  // than the list holds makes a search of the whole file. Each time another text (the CURP, then
  // the CURP without its last letter), or the window would keep the last pass's matches.
  double tiempoBusqueda = -1;
  std::int64_t coincidencias = 0;
  const auto& pantalla = ventana.Lista().aPantalla;
  const std::string curp = pantalla.empty() ? std::string() : pantalla.back()->cCurp;
  qt.Control("Buscar").SetTexto(curp);
  if (!curp.empty() && ventana.Lista().NecesitaArchivo()) {
    for (int vez = 0; vez < 3; ++vez) {
      qt.Control("Buscar").SetTexto(vez % 2 == 0 ? curp : curp.substr(0, curp.size() - 1));
      const auto inicio = Reloj::now();
      ultimo = inicio;
      ventana.BuscaEnArchivo();
      const double tiempo = Segundos(Reloj::now() - inicio);
      tiempoBusqueda = vez == 0 ? tiempo : std::min(tiempoBusqueda, tiempo);
    }
    coincidencias = qt.Control("Resultados").ItemCount();
  }
  qt.ObservaMensajes({});

  const double lote2 = CorreLote(cli, archivo);
  const double lote = lote1 < 0 ? lote2 : (lote2 < 0 ? lote1 : std::min(lote1, lote2));

  const TResumen& r = ventana.Analizador().Resumen();
  std::printf("archivo            %s\n", argv[1]);
  std::printf("bytes              %lld\n", static_cast<long long>(r.nBytesTotal));
  std::printf("lineas             %lld (rechazadas %lld, no validas %lld)\n",
              static_cast<long long>(r.nLineas), static_cast<long long>(r.nRechazadas),
              static_cast<long long>(r.nNoValidas));
  std::printf("mensaje final      %s\n",
              dialogos.mensajes.empty() ? "" : dialogos.mensajes.back().c_str());
  std::printf("ventana            %.3f s\n", tiempoVentana);
  if (lote < 0) {
    std::printf("analizador-cli     no se pudo ejecutar (%s)\n", qPrintable(cli));
  } else {
    std::printf("analizador-cli     %.3f s  (%.3f y %.3f)\n", lote, lote1, lote2);
    std::printf("ventana / cli      %.3f\n", tiempoVentana / lote);
  }
  std::printf("bombeos            %lld\n", static_cast<long long>(bombeos));
  std::printf("hueco mas largo    %.1f ms (entre dos bombeos, incluido uno de ellos)\n",
              Segundos(hueco) * 1000.0);
  if (tiempoBusqueda < 0) {
    std::printf("busqueda           no hizo falta leer el archivo\n");
  } else {
    std::printf("busqueda           %.3f s  (%lld filas)\n", tiempoBusqueda,
                static_cast<long long>(coincidencias));
    std::printf("busqueda / ventana %.3f\n", tiempoBusqueda / tiempoVentana);
  }
  return 0;
}
