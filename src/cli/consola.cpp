/*
 * Collects the command-line arguments and sets up the standard streams when a `Consola` is built,
 * with separate branches for Windows and POSIX. The other functions query or change the state of
 * the process and use nothing stored in the object.
 */
#include "consola.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
// clang-format off
#include <windows.h>
#include <shellapi.h>  // needs <windows.h> before it
// clang-format on

#include <cstdio>

#include "utf16.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>

Consola::Consola(int argc, char** argv) {
#ifdef _WIN32
  int cuantos = 0;
  if (wchar_t** anchos = CommandLineToArgvW(GetCommandLineW(), &cuantos); anchos != nullptr) {
    for (int i = 0; i < cuantos; ++i) argumentos_.push_back(utf16::ToUtf8(anchos[i]));
    // The array and its strings are one block, freed once the arguments have been copied.
    LocalFree(anchos);
  } else {
    argumentos_.assign(argv, argv + argc);
  }
  // Flushed first so that output already buffered is written in the mode it was produced for.
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#else
  argumentos_.assign(argv, argv + argc);
#endif
  // Pointers are taken only once `argumentos_` is complete: adding another string could move the
  // earlier ones and leave these dangling.
  for (std::string& argumento : argumentos_) punteros_.push_back(argumento.data());
  punteros_.push_back(nullptr);
}

bool EsTerminal(std::FILE* flujo) {
#ifdef _WIN32
  // `_isatty` would take the NUL device for a terminal too; only a console has a console mode.
  const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(flujo)));
  DWORD modo = 0;
  return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modo) != 0;
#else
  return isatty(fileno(flujo)) == 1;
#endif
}

void Consola::AlInterrumpir(void (*manejador)(int)) {
#ifdef _WIN32
  std::signal(SIGINT, manejador != nullptr ? manejador : SIG_DFL);
#else
  struct sigaction accion {};
  accion.sa_handler = manejador != nullptr ? manejador : SIG_DFL;
  sigemptyset(&accion.sa_mask);
  accion.sa_flags = 0;  // no SA_RESTART
  sigaction(SIGINT, &accion, nullptr);
#endif
}

int Consola::ErrorSalida() {
#ifdef _WIN32
  return _get_osfhandle(1) == -1 ? EBADF : 0;
#else
  // Asking for the descriptor's flags shows whether it is open without writing anything.
  return fcntl(1, F_GETFL) == -1 ? errno : 0;
#endif
}
