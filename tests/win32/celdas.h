// What the Windows window's tests share about a grid's cells: the tooltip of a cell cut short, as
// the mouse resting on the cell brings it.
#pragma once

#include <algorithm>
#include <cwchar>
#include <string>

#include "ventana_win32.h"

// The mouse rests on a grid's cell (row and list view column, 0-based; column 0 is the empty one),
// as a person's would: the pointer moves there and the grid hears it. Gives the text of the cell's
// tooltip once the tooltip's delay has passed, or nothing when none shows, and where it shows.
struct TipVisto {
  std::wstring texto;
  RECT sitio{};  // on the screen
};
inline TipVisto TipDeCelda(TVentanaWin32& v, HWND lista, int fila, int columna) {
  RECT celda{};
  celda.top = columna;
  celda.left = LVIR_BOUNDS;
  SendMessageW(lista, LVM_GETSUBITEMRECT, static_cast<WPARAM>(fila),
               reinterpret_cast<LPARAM>(&celda));
  RECT cliente{};
  GetClientRect(lista, &cliente);
  POINT punto{(std::max(celda.left, cliente.left) + std::min(celda.right, cliente.right)) / 2,
              (celda.top + celda.bottom) / 2};
  const LPARAM dentro = MAKELPARAM(punto.x, punto.y);
  ClientToScreen(lista, &punto);
  SetCursorPos(punto.x, punto.y);
  SendMessageW(lista, WM_MOUSEMOVE, 0, dentro);
  const ULONGLONG limite = GetTickCount64() + GetDoubleClickTime() + 700;
  TipVisto visto;
  while (GetTickCount64() < limite) {
    v.ProcesaMensajes();
    const HWND tip = v.HwndCeldas();
    if (tip != nullptr && IsWindowVisible(tip)) {
      std::wstring texto(1024, L'\0');
      TTTOOLINFOW herramienta{};
      herramienta.cbSize = sizeof(herramienta);
      herramienta.hwnd = GetParent(lista);
      herramienta.uId = reinterpret_cast<UINT_PTR>(lista);
      herramienta.lpszText = texto.data();
      SendMessageW(tip, TTM_GETTEXTW, texto.size(), reinterpret_cast<LPARAM>(&herramienta));
      texto.resize(wcslen(texto.c_str()));
      visto.texto = texto;
      GetWindowRect(tip, &visto.sitio);
      break;
    }
    Sleep(10);
  }
  return visto;
}
