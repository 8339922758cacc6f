// ventana_bench_win32 ARCHIVO [ANALIZADOR_CLI]
//
// The Windows window's run of ARCHIVO, as the user would start it (the file box and "Analizar"),
// against the batch command `analizador-cli.exe --json ARCHIVO` on the same file: both times,
// their ratio and the longest time between two pumps of the window's messages (how long the
// window went without answering the user). Made to run under Wine on a virtual display
// (bench/ventana/windows.sh).
#include <windows.h>
// After <windows.h>, which it builds on.
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogos_mudos.h"
#include "medida.h"
#include "utf16.h"
#include "ventana_main.h"
#include "ventana_win32.h"

namespace {

using medida::Crono;
using medida::Segundos;

// The batch command's time, its output thrown away; a negative time when it failed.
double CorreLote(const std::wstring& cli, const std::wstring& archivo) {
  std::wstring orden = L"\"" + cli + L"\" --json \"" + archivo + L"\"";
  SECURITY_ATTRIBUTES heredable{sizeof(heredable), nullptr, TRUE};
  HANDLE nulo = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &heredable,
                            OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW inicio{};
  inicio.cb = sizeof(inicio);
  inicio.dwFlags = STARTF_USESTDHANDLES;
  inicio.hStdOutput = inicio.hStdError = nulo;
  inicio.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION proceso{};
  const auto t0 = Crono::now();
  if (!CreateProcessW(nullptr, orden.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &inicio, &proceso)) {
    CloseHandle(nulo);
    return -1;
  }
  WaitForSingleObject(proceso.hProcess, INFINITE);
  const double tiempo = Segundos(Crono::now() - t0);
  DWORD salida = 1;
  GetExitCodeProcess(proceso.hProcess, &salida);
  CloseHandle(proceso.hProcess);
  CloseHandle(proceso.hThread);
  CloseHandle(nulo);
  return salida == 0 ? tiempo : -1;
}

// Reads the file once so that both runs find it in the system's cache.
void Calienta(const std::wstring& archivo) {
  HANDLE f = CreateFileW(archivo.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  std::vector<char> bloque(1 << 20);
  DWORD leidos = 0;
  while (ReadFile(f, bloque.data(), static_cast<DWORD>(bloque.size()), &leidos, nullptr) &&
         leidos > 0) {
  }
  CloseHandle(f);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 2) {
    std::fprintf(stderr, "uso: ventana_bench_win32 ARCHIVO [ANALIZADOR_CLI]\n");
    return 2;
  }
  const std::wstring archivo = argv[1];
  const std::wstring cli = argc > 2 ? std::wstring(argv[2]) : utf16::FromUtf8(CLI_PATH).value();
  Calienta(archivo);
  const double lote1 = CorreLote(cli, archivo);

  TVentanaWin32 ventana;
  DialogosMudos dialogos;
  ventana.InstalaDialogos(&dialogos);
  TVentanaMain principal(ventana);
  principal.Construye();
  ventana.Centra();
  ShowWindow(ventana.Hwnd(), SW_SHOWNORMAL);
  ventana.ProcesaMensajes();

  // What bringing a page forward costs, painting included: the "Análisis" page, as each run
  // brings it forward before its first pump (the best of three).
  double pagina = 0;
  for (int k = 0; k < 3; ++k) {
    ventana.Control("Tab").SetValor(1);
    ventana.ProcesaMensajes();
    const auto t0 = Crono::now();
    ventana.Control("Tab").SetValor(3);
    ventana.ProcesaMensajes();
    RedrawWindow(ventana.Hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const double t = Segundos(Crono::now() - t0);
    pagina = k == 0 ? t : std::min(pagina, t);
  }

  medida::Bombeos b;
  ventana.ObservaMensajes([&b] { b.Bombea(); });
  ventana.Control("Archivo").SetTexto(utf16::ToUtf8(archivo));
  // The best of two runs, like the batch command's: a single run on a shared machine says more
  // about the machine than about the window.
  const double tiempoVentana = b.MejorDe(2, [&](int) { principal.AnalizarArchivo(); });
  ventana.ObservaMensajes({});

  const double lote2 = CorreLote(cli, archivo);
  medida::Informa(utf16::ToUtf8(archivo), principal.Analizador().Resumen(),
                  dialogos.mensajes.empty() ? std::string() : dialogos.mensajes.back(),
                  tiempoVentana, lote1, lote2, utf16::ToUtf8(cli), b);
  std::printf("traer una pagina   %.1f ms (la de Analisis, pintada)\n", pagina * 1000.0);
  std::printf("huecos de mas de 100 ms (corrida.bombeo: tiempo)\n");
  for (const std::string& l : b.largos) std::printf("  %s\n", l.c_str());
  std::fflush(stdout);
  LocalFree(argv);
  return 0;
}
