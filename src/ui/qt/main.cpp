// analizador [ARCHIVO]: the window. A file named on the command line (or dropped on the program's
// icon, which names it the same way) is put in the file box and analysed as soon as the window
// shows. Qt's own arguments (such as -platform) are honoured and taken off first.
//
// Qt's own texts (the message box's button, the file dialog, the context menus of text boxes) are
// Spanish, as the window's are. Without a display the window cannot open; instead of Qt's bare
// failure the program says how to go on: under a virtual X server, or with the batch command.
#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <string>

#include "idioma_qt.h"
#include "ventana_main.h"
#include "ventana_qt.h"

namespace {

constexpr const char* kSinPantalla =
    "analizador: no hay una pantalla disponible para abrir la ventana.\n"
    "  - Con un servidor X virtual:   xvfb-run -a %s\n"
    "  - Sin ventana, en la terminal: analizador-cli [--json] ARCHIVO\n"
    "    (build/src/cli/analizador-cli en el directorio de compilación)\n";

const char* gPrograma = "analizador";
QtMessageHandler gAnterior = nullptr;

void AvisaSinPantalla() {
  std::fprintf(stderr, kSinPantalla, gPrograma);
}

// Qt ends the program when no window system can be reached; the hint comes first.
void AlMensajeQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (tipo == QtFatalMsg) AvisaSinPantalla();
  if (gAnterior != nullptr) gAnterior(tipo, contexto, texto);
}

bool PidePlataforma(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
      return true;
  return false;
}

// On desktops without a window system variable (a server, a container, an SSH session) the X11
// and Wayland plugins cannot start.
bool FaltaPantalla(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (PidePlataforma(argc, argv) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
  (void)argc, (void)argv;
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0) gPrograma = argv[0];
  if (FaltaPantalla(argc, argv)) {
    AvisaSinPantalla();
    return 1;
  }
  gAnterior = qInstallMessageHandler(AlMensajeQt);
  QApplication app(argc, argv);
  qInstallMessageHandler(gAnterior);
  if (!TraduceQtAlEspanol(app))
    std::fprintf(stderr, "analizador: no se encontraron las traducciones de Qt al español.\n");

  // The name as the bytes it was given: what the core's platform layer opens.
  const std::string archivo = argc > 1 ? std::string(argv[1]) : std::string();
  TVentanaQt qt;
  TVentanaMain ventana(qt);
  ventana.New(archivo);
  return 0;
}
