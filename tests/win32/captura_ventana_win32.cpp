// captura_ventana_win32 ARCHIVO SALIDA.png [PÁGINA [ANTERIOR]]
//
// Analyses ARCHIVO in the Windows window and saves a picture of the results page listing every
// entry with one row selected: the README's screenshot of the Windows window. PÁGINA (1 to 5)
// shows another page instead. With ANTERIOR, the summary compares with that earlier results file,
// and the results page lists the new rejections.
#include <windows.h>
// After <windows.h>, which it builds on.
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "captura.h"
#include "dialogos_anotados.h"
#include "utf16.h"
#include "ventana_main.h"
#include "ventana_win32.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 3) {
    std::fprintf(stderr, "uso: captura_ventana_win32 ARCHIVO SALIDA.png [PÁGINA [ANTERIOR]]\n");
    return 2;
  }
  TVentanaWin32 ventana;
  DialogosAnotados dialogos;
  ventana.InstalaDialogos(&dialogos);
  TVentanaMain principal(ventana);
  principal.Construye();
  // At the size it is laid out for, in the screen's corner.
  const Rect area = ventana.AreaTrabajo(ventana.LugarActual().exterior);
  ventana.Situa({{area.x, area.y, ventana.Exterior().nAncho, ventana.Exterior().nAlto}});
  ShowWindow(ventana.Hwnd(), SW_SHOWNORMAL);
  ventana.ProcesaMensajes();
  ventana.Control("Archivo").SetTexto(utf16::ToUtf8(argv[1]));
  principal.AnalizarArchivo();
  if (argc > 4) {
    dialogos.respuesta = utf16::ToUtf8(argv[4]);
    ventana.Control("Tab").SetValor(5);
    ventana.Control("Comparar").Click();
    ventana.Control("Situacion").SetValor(3);
    ventana.Control("Resultados").SetValor(1);
  } else {
    ventana.Control("Mostrar").SetValor(3);
    ventana.Control("Resultados").SetValor(17);
    ventana.Control("Resultados").AseguraVisible(17);
  }
  if (argc > 3) ventana.Control("Tab").SetValor(_wtoi(argv[3]));
  ventana.ProcesaMensajes();
  RedrawWindow(ventana.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const bool guardada = GuardaPng(CapturaVentana(ventana.Hwnd(), true), argv[2]);
  LocalFree(argv);
  return guardada ? 0 : 1;
}
