// What the files of the Windows toolkit share: the state kept for each control, the fonts, and
// the conversions between the layer's UTF-8 texts and the API's UTF-16 ones.
#pragma once

#include <windows.h>
// After <windows.h>, which they build on.
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ventana_win32.h"

struct TVentanaWin32::Elemento {
  explicit Elemento(const Definicion& d) : def(d) {}

  Definicion def;            // what it was defined with: kind, container, style, events
  HWND h = nullptr;          // the control; a radio group's first option
  HWND padre = nullptr;      // the window or the page it was created in
  std::vector<HWND> partes;  // a radio group's options; a tab control's pages
  Rect lugar;                // where it was last put, in its container's defined pixels

  std::vector<OpcionMenu> menu;  // the context menu, empty for none
  std::wstring ayuda;            // the tooltip's text, empty for none

  int reportado = 0;        // radio group: the option the change event last reported
  bool lCallado = false;    // grid: selection notices are ignored while it changes it itself
  bool lPendiente = false;  // grid: the list view has yet to learn its rows or selection
  int nElegida = -1;        // grid: the selected row the list view has yet to show, -1 for none

  std::vector<Rect> opciones;  // radio group: its options' places, relative to the group
  RECT area{};                 // tab control: the display area in its own coordinates

  EstadoMedidor medidor;  // meter: what it shows, as last handed to it

  std::vector<std::vector<std::wstring>> filas;  // grid: the rows it shows
  // Grid: how many rows the list view was last told of, and, once the rows were emptied since,
  // the rows it had then (what it may still show), to find the rows shown that changed.
  int nContadas = 0;
  bool lVaciada = false;
  std::vector<std::vector<std::wstring>> anteriores;
};

struct TVentanaWin32::Fuentes {
  explicit Fuentes(UINT dpi);
  ~Fuentes();
  Fuentes(const Fuentes&) = delete;
  Fuentes& operator=(const Fuentes&) = delete;
  HFONT normal = nullptr;
  HFONT negrita = nullptr;
  HFONT subrayada = nullptr;
  HFONT fija = nullptr;   // fixed-width, as tall as the message font
  HDC medidor = nullptr;  // where texts are measured, holding one of these fonts
  HGDIOBJ inicial = nullptr;
};

// Messages the toolkit posts to its own window.
inline constexpr UINT kRevisaFila = WM_APP + 1;   // look at a grid's selection again
inline constexpr UINT kTarea = WM_APP + 2;        // run the next queued task
inline constexpr UINT kCuentaFilas = WM_APP + 3;  // show a grid's new rows and selection

namespace win32 {

// UTF-8 to UTF-16; a byte that is not UTF-8 becomes U+FFFD rather than losing the text.
std::wstring Amplia(std::string_view utf8);
std::string Estrecha(std::wstring_view wide);
std::wstring TextoDe(HWND h);

// `r` moved, at the same size, as little as it takes to lie within `area`: left and up when it
// crosses the right or bottom edge, then right and down when it crosses the left or top one (a
// rectangle larger than the area keeps its top left corner in it).
RECT DentroDe(RECT r, const RECT& area);

}  // namespace win32
