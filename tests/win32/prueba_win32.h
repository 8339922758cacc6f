// What the Windows toolkit's tests share: texts across the API, a control's place, keys held or
// pressed as the message loop gets them.
#pragma once

#include <functional>
#include <string>

#include "utf16.h"
#include "ventana_win32.h"

inline std::wstring W(const std::string& utf8) {
  return utf16::FromUtf8(utf8).value();
}

inline std::wstring TextoDe(HWND h) {
  wchar_t texto[512] = {};
  GetWindowTextW(h, texto, 512);
  return texto;
}

// A control's place in its window's client area, in pixels.
inline RECT EnCliente(HWND control, HWND ventana) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, ventana, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Runs `haz` with `tecla` held down, as GetKeyState sees it.
inline void ConTecla(int tecla, const std::function<void()>& haz) {
  BYTE teclado[256] = {};
  GetKeyboardState(teclado);
  teclado[tecla] = 0x80;
  SetKeyboardState(teclado);
  haz();
  teclado[tecla] = 0;
  SetKeyboardState(teclado);
}

// A key pressed on a control as the message loop gets it: posted, then pumped.
inline void Pulsa(TVentana& v, HWND h, WPARAM tecla) {
  PostMessageW(h, WM_KEYDOWN, tecla, 0);
  v.ProcesaMensajes();
}
