// What makes the window handy day to day: tooltips (a control's help, a grid's cell cut short),
// context menus, the button Enter presses, keys
// that work wherever the focus is, the clipboard, and the settings kept between runs (in the
// user's part of the registry).
#include <algorithm>
#include <cstring>

#include "interno_win32.h"

namespace {

constexpr wchar_t kClaveAjustes[] = L"Software\\Analizador";

// The widest a tooltip grows, in defined pixels, before its text goes on to another line.
constexpr int kAnchoAyuda = 500;

// The timer a grid runs while the mouse rests on one of its cells, before the cell's tooltip shows.
constexpr UINT_PTR kEsperaCelda = 0xCE1D;
// Every how many ms a grid whose cell shows its tip looks whether the mouse is still there.
constexpr UINT kRevisaCelda = 250;
// The room a list view leaves each side of a cell's text, in defined pixels.
constexpr int kMargenCelda = 6;

// `texto` in lines no wider than `ancho` pixels in the font selected in `dc`. A tooltip breaks
// lines only at spaces, and a path has few: a line breaks after its last separator that fits
// (a space, "\" or "/"), or where it fills the width when none does.
std::wstring EnLineas(const std::wstring& texto, HDC dc, int ancho) {
  std::wstring r;
  std::size_t desde = 0;
  while (desde < texto.size()) {
    const std::size_t salto = std::min(texto.find(L'\n', desde), texto.size());
    int caben = 0;
    SIZE medida{};
    GetTextExtentExPointW(dc, texto.c_str() + desde, static_cast<int>(salto - desde), ancho, &caben,
                          nullptr, &medida);
    std::size_t fin = salto;
    if (desde + static_cast<std::size_t>(caben) < salto) {
      fin = desde + static_cast<std::size_t>(std::max(caben, 1));
      const std::size_t separador = texto.find_last_of(L" \\/", fin - 1);
      if (separador != std::wstring::npos && separador >= desde && separador + 1 < fin)
        fin = separador + 1;
    }
    r.append(texto, desde, fin - desde);
    if (fin < texto.size()) {
      if (!r.empty() && r.back() == L'\r') r.pop_back();
      r += L"\r\n";
    }
    desde = fin < salto ? fin : salto + 1;
  }
  return r;
}

// The control of `padre` under `punto` (screen coordinates) when it is off, or nullptr.
HWND InactivoEn(HWND padre, POINT punto) {
  if (padre == nullptr || !ScreenToClient(padre, &punto)) return nullptr;
  HWND hijo = ChildWindowFromPointEx(padre, punto, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
  return hijo != nullptr && hijo != padre && !IsWindowEnabled(hijo) ? hijo : nullptr;
}

// The tooltip asks which window is under the mouse to know whether its tool is still there. The
// system answers with the container where a control is off (a disabled window gets no mouse
// input); the answer is the control itself, whose tool the tooltip then finds.
LRESULT CALLBACK AyudasConInactivos(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (m != TTM_WINDOWFROMPOINT) return DefSubclassProc(h, m, w, l);
  const POINT punto = *reinterpret_cast<const POINT*>(l);
  HWND debajo = WindowFromPoint(punto);
  HWND inactivo = InactivoEn(debajo, punto);
  return reinterpret_cast<LRESULT>(inactivo != nullptr ? inactivo : debajo);
}

}  // namespace

RECT win32::DentroDe(RECT r, const RECT& area) {
  const LONG ancho = r.right - r.left, alto = r.bottom - r.top;
  if (r.right > area.right) r.left = area.right - ancho;
  if (r.bottom > area.bottom) r.top = area.bottom - alto;
  r.left = std::max(r.left, area.left);
  r.top = std::max(r.top, area.top);
  return {r.left, r.top, r.left + ancho, r.top + alto};
}

bool TVentanaWin32::DentroDePantalla(HWND ayuda) const {
  RECT r{};
  GetWindowRect(ayuda, &r);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
  const RECT dentro = win32::DentroDe(r, monitor.rcWork);
  if (dentro.left == r.left && dentro.top == r.top) return false;
  SetWindowPos(ayuda, nullptr, dentro.left, dentro.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

// A list view's own tips for labels cut short (LVS_EX_LABELTIP) cover only the first column, which
// in these grids is the empty one; and Wine shows none. The grid follows the mouse itself: once it
// rests on a cell, and the cell's text does not fit the part of the cell shown, a tooltip shows
// the whole text in place, over the cell's own.
bool TVentanaWin32::RatonEnRejilla(int i, HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_MOUSEMOVE:
      SigueCelda(i, h, l);
      return false;
    case WM_TIMER: {
      if (w != kEsperaCelda) return false;
      if (celdas_ == nullptr || !IsWindowVisible(celdas_)) {
        MuestraCelda();
        return true;
      }
      // While the tip shows, the grid looks again and again whether the mouse is still on the
      // cell: a leave notice does not always come (under Wine, when the window moves or
      // maximises under a still mouse, or the pointer jumps elsewhere).
      POINT cursor{};
      GetCursorPos(&cursor);
      const HWND debajo = WindowFromPoint(cursor);
      ScreenToClient(h, &cursor);
      const Celda antes = celda_;
      if (debajo != h && debajo != celdas_) {
        OcultaCelda();
      } else {
        SigueCelda(i, h, MAKELPARAM(cursor.x, cursor.y));
        if (celda_ == antes) SetTimer(h, kEsperaCelda, kRevisaCelda, nullptr);
      }
      return true;
    }
    case WM_MOUSELEAVE:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // What moves the cells or the mouse away hides the tip; the next move finds it again.
      OcultaCelda();
      return false;
    default:
      return false;
  }
}

void TVentanaWin32::SigueCelda(int i, HWND h, LPARAM punto) {
  LVHITTESTINFO prueba{};
  prueba.pt = {static_cast<short>(LOWORD(punto)), static_cast<short>(HIWORD(punto))};
  SendMessageW(h, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&prueba));
  Celda ahora;
  if (prueba.iItem >= 0 && prueba.iSubItem >= 1 && (prueba.flags & LVHT_ONITEM) != 0)
    ahora = {i, prueba.iItem, prueba.iSubItem};
  if (ahora == celda_) return;
  OcultaCelda();
  celda_ = ahora;
  if (ahora.control < 0) return;
  // The mouse leaving the grid hides the tip; resting on the cell for the system's tooltip delay
  // shows it.
  TRACKMOUSEEVENT seguir{sizeof(seguir), TME_LEAVE, h, 0};
  TrackMouseEvent(&seguir);
  SetTimer(h, kEsperaCelda, GetDoubleClickTime(), nullptr);
}

void TVentanaWin32::OcultaCelda() {
  if (celda_.control < 0) return;
  KillTimer(C(celda_.control).h, kEsperaCelda);
  celda_ = {};
  if (celdas_ != nullptr) SendMessageW(celdas_, TTM_TRACKACTIVATE, FALSE, 0);
}

void TVentanaWin32::MuestraCelda() {
  if (celda_.control < 0) return;
  const Elemento& c = C(celda_.control);
  KillTimer(c.h, kEsperaCelda);
  const auto fila = static_cast<std::size_t>(celda_.fila);
  const auto columna = static_cast<std::size_t>(celda_.columna) - 1;  // column 0 is the empty one
  if (fila >= c.filas.size() || columna >= c.filas[fila].size() ||
      columna >= c.def.aColumnas.size())
    return;
  std::wstring texto = c.filas[fila][columna];
  RECT celda{};
  celda.top = celda_.columna;
  celda.left = LVIR_BOUNDS;
  if (texto.empty() ||
      SendMessageW(c.h, LVM_GETSUBITEMRECT, fila, reinterpret_cast<LPARAM>(&celda)) == FALSE)
    return;
  // Cut short: wider than the part of its column the list shows, less the room each side.
  RECT cliente{}, vista{};
  GetClientRect(c.h, &cliente);
  IntersectRect(&vista, &celda, &cliente);
  const int ancho = static_cast<int>(
      SendMessageW(c.h, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(texto.c_str())));
  const int margen = Escala(kMargenCelda);
  if (ancho + 2 * margen <= vista.right - vista.left) return;

  if (celdas_ == nullptr) {
    celdas_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  }
  // The list's own font, so that the tip's text lies over the cell's.
  SendMessageW(celdas_, WM_SETFONT, reinterpret_cast<WPARAM>(fuentes_->normal), FALSE);
  // One tool per grid, tracked: it shows where it is put, and the mouse goes through it to the
  // list below.
  TTTOOLINFOW herramienta{};
  herramienta.cbSize = sizeof(herramienta);
  herramienta.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
  herramienta.hwnd = GetParent(c.h);
  herramienta.uId = reinterpret_cast<UINT_PTR>(c.h);
  const bool existe =
      SendMessageW(celdas_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&herramienta)) != FALSE;
  herramienta.lpszText = texto.data();
  SendMessageW(celdas_, existe ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
               reinterpret_cast<LPARAM>(&herramienta));
  // A text wider than the monitor goes on to other lines.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(c.h, MONITOR_DEFAULTTONEAREST), &monitor);
  SendMessageW(celdas_, TTM_SETMAXTIPWIDTH, 0,
               std::max<LONG>(monitor.rcWork.right - monitor.rcWork.left - 4 * margen, 100));

  // The tip's text where the cell's begins, by the column's alignment, and in the middle of the
  // row.
  TEXTMETRICW tm{};
  SelectObject(fuentes_->medidor, fuentes_->normal);
  GetTextMetricsW(fuentes_->medidor, &tm);
  RECT sitio{};
  switch (c.def.aColumnas[columna].alineacion) {
    case Alineacion::kDerecha:
      sitio.left = celda.right - margen - ancho;
      break;
    case Alineacion::kCentro:
      sitio.left = (celda.left + celda.right - ancho) / 2;
      break;
    case Alineacion::kIzquierda:
      sitio.left = celda.left + margen;
      break;
  }
  sitio.top = (celda.top + celda.bottom - tm.tmHeight) / 2;
  sitio.right = sitio.left + ancho;
  sitio.bottom = sitio.top + tm.tmHeight;
  MapWindowPoints(c.h, HWND_DESKTOP, reinterpret_cast<POINT*>(&sitio), 2);
  SendMessageW(celdas_, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&sitio));
  // Within the screen from the start (a right-aligned text in a column at the screen's left edge
  // would begin off it, and the tooltip takes no position left of or above the screen's origin).
  sitio = win32::DentroDe(sitio, monitor.rcWork);
  SendMessageW(celdas_, TTM_TRACKPOSITION, 0, MAKELPARAM(sitio.left, sitio.top));
  SendMessageW(celdas_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&herramienta));
  SetTimer(c.h, kEsperaCelda, kRevisaCelda, nullptr);
}

void TVentanaWin32::FijaAyuda(int i, const std::string& cTexto) {
  Elemento& c = C(i);
  if (ayudas_ == nullptr) {
    ayudas_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Long texts (a full path) wrap instead of crossing the screen.
    SendMessageW(ayudas_, TTM_SETMAXTIPWIDTH, 0, Escala(kAnchoAyuda));
    SetWindowSubclass(ayudas_, AyudasConInactivos, 0, 0);
  }
  const std::wstring dado = win32::Amplia(cTexto);
  // The window logic sets it again at every pump of a run; only a new text reaches the tooltip.
  if (dado == c.ayuda) return;
  c.ayuda = dado;
  std::wstring texto = dado;
  if (!texto.empty()) {
    HDC dc = GetDC(ayudas_);
    const HGDIOBJ antes =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(ayudas_, WM_GETFONT, 0, 0)));
    texto = EnLineas(dado, dc, Escala(kAnchoAyuda));
    SelectObject(dc, antes);
    ReleaseDC(ayudas_, dc);
  }
  const std::vector<HWND> ventanas =
      c.def.tipo == TipoControl::kRadio ? c.partes : std::vector<HWND>{c.h};
  for (HWND h : ventanas) {
    TTTOOLINFOW herramienta{};
    herramienta.cbSize = sizeof(herramienta);
    herramienta.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    herramienta.hwnd = GetParent(h);
    herramienta.uId = reinterpret_cast<UINT_PTR>(h);
    const bool existe =
        SendMessageW(ayudas_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&herramienta)) != FALSE;
    if (texto.empty()) {
      if (existe) SendMessageW(ayudas_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&herramienta));
      continue;
    }
    herramienta.lpszText = texto.data();
    SendMessageW(ayudas_, existe ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&herramienta));
    // A label lets the mouse through to its container unless it asks for notices.
    if (c.def.tipo == TipoControl::kEtiqueta)
      SetWindowLongW(h, GWL_STYLE, GetWindowLongW(h, GWL_STYLE) | SS_NOTIFY);
  }
}

void TVentanaWin32::RelevaAInactivo(HWND padre, UINT m, WPARAM w, LPARAM l) {
  if (ayudas_ == nullptr) return;
  POINT punto{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
  ClientToScreen(padre, &punto);
  HWND inactivo = InactivoEn(padre, punto);
  if (inactivo == nullptr) return;
  ScreenToClient(inactivo, &punto);
  MSG mensaje{};
  mensaje.hwnd = inactivo;
  mensaje.message = m;
  mensaje.wParam = w;
  mensaje.lParam = MAKELPARAM(punto.x, punto.y);
  mensaje.time = static_cast<DWORD>(GetMessageTime());
  SendMessageW(ayudas_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&mensaje));
}

void TVentanaWin32::FijaMenu(int i, std::vector<OpcionMenu> opciones) {
  C(i).menu = std::move(opciones);
}

void TVentanaWin32::MuestraMenu(int i, HWND h, LPARAM donde) {
  const Elemento& c = C(i);
  HMENU menu = CreatePopupMenu();
  for (std::size_t k = 0; k < c.menu.size(); ++k)
    AppendMenuW(menu, MF_STRING, k + 1, win32::Amplia(c.menu[k].cTexto).c_str());
  POINT punto{static_cast<short>(LOWORD(donde)), static_cast<short>(HIWORD(donde))};
  if (donde == -1) {
    // From the keyboard (Shift+F10, the menu key): at the control, or at a grid's current row.
    RECT r{};
    GetClientRect(h, &r);
    const int fila = c.def.tipo == TipoControl::kRejilla ? FilaActual(i) : 0;
    if (fila > 0) {
      RECT item{};
      item.left = LVIR_BOUNDS;
      SendMessageW(h, LVM_GETITEMRECT, static_cast<WPARAM>(fila - 1),
                   reinterpret_cast<LPARAM>(&item));
      r.top = item.top;
    }
    punto = {r.left + Escala(8), r.top + Escala(8)};
    ClientToScreen(h, &punto);
  }
  const auto elegida = static_cast<std::size_t>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, punto.x, punto.y, 0, hwnd_, nullptr));
  DestroyMenu(menu);
  // The menu is copied first: its action may define a new one.
  if (elegida >= 1 && elegida <= c.menu.size()) {
    const std::function<void()> accion = c.menu[elegida - 1].accion;
    if (accion) accion();
  }
}

void TVentanaWin32::FijaAtajo(Tecla tecla, std::function<void()> accion) {
  atajos_[tecla] = std::move(accion);
}

bool TVentanaWin32::EsAtajo(const MSG& m) {
  if (m.message != WM_KEYDOWN || hwnd_ == nullptr) return false;
  if (m.hwnd != hwnd_ && !IsChild(hwnd_, m.hwnd)) return false;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool mayusculas = GetKeyState(VK_SHIFT) < 0;
  Tecla tecla;
  if (m.wParam == VK_ESCAPE) {
    // Esc never reaches a control: a multi-line edit would pass it on to its page as the dialog's
    // cancel command, and the page would close. It runs the window's action for it, if any.
    const auto it = atajos_.find(Tecla::kEscape);
    if (it != atajos_.end() && it->second) {
      const std::function<void()> accion = it->second;
      accion();
    }
    return true;
  }
  if (m.wParam == VK_F1) {
    tecla = Tecla::kF1;
  } else if (control && ((m.wParam == VK_TAB && !mayusculas) || m.wParam == VK_NEXT)) {
    tecla = Tecla::kPaginaSiguiente;
  } else if (control && ((m.wParam == VK_TAB && mayusculas) || m.wParam == VK_PRIOR)) {
    tecla = Tecla::kPaginaAnterior;
  } else {
    return false;
  }
  const auto it = atajos_.find(tecla);
  if (it == atajos_.end() || !it->second) return false;
  // A copy: the action may give the key another one.
  const std::function<void()> accion = it->second;
  accion();
  return true;
}

void TVentanaWin32::CopiaTexto(const std::string& cTexto) {
  // Text on the Windows clipboard breaks its lines with CR LF.
  std::wstring texto;
  for (const wchar_t ch : win32::Amplia(cTexto)) {
    if (ch == L'\n' && (texto.empty() || texto.back() != L'\r')) texto += L'\r';
    texto += ch;
  }
  if (!OpenClipboard(hwnd_)) return;
  EmptyClipboard();
  const std::size_t bytes = (texto.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memoria = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(memoria), texto.c_str(), bytes);
    GlobalUnlock(memoria);
    if (SetClipboardData(CF_UNICODETEXT, memoria) == nullptr) GlobalFree(memoria);
  }
  CloseClipboard();
}

std::string TVentanaWin32::LeeAjuste(const std::string& cClave) const {
  const std::wstring clave = win32::Amplia(cClave);
  DWORD bytes = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kClaveAjustes, clave.c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                   &bytes) != ERROR_SUCCESS ||
      bytes == 0)
    return {};
  std::wstring valor(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(HKEY_CURRENT_USER, kClaveAjustes, clave.c_str(), RRF_RT_REG_SZ, nullptr,
                   valor.data(), &bytes) != ERROR_SUCCESS)
    return {};
  valor.resize(wcsnlen(valor.c_str(), valor.size()));
  return win32::Estrecha(valor);
}

void TVentanaWin32::EscribeAjuste(const std::string& cClave, const std::string& cValor) {
  const std::wstring valor = win32::Amplia(cValor);
  RegSetKeyValueW(HKEY_CURRENT_USER, kClaveAjustes, win32::Amplia(cClave).c_str(), REG_SZ,
                  valor.c_str(), static_cast<DWORD>((valor.size() + 1) * sizeof(wchar_t)));
}
