// analizador.exe: the window on Windows' own controls. A file named on the command line (which is
// also what Windows does when a file is dropped on the program's icon) is put in the file box and
// analysed as soon as the window shows. The name is read from the UTF-16 command line, so any
// name Windows takes arrives whole.
#include <windows.h>
// After <windows.h>, which it builds on.
#include <shellapi.h>

#include <string>

#include "utf16.h"
#include "ventana_main.h"
#include "ventana_win32.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  std::string archivo;
  int argc = 0;
  if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc)) {
    if (argc > 1) archivo = utf16::ToUtf8(argv[1]);
    LocalFree(argv);
  }
  TVentanaWin32 ventana;
  TVentanaMain principal(ventana);
  principal.New(archivo);
  return 0;
}
