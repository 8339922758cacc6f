// What makes the window handy day to day: tooltips, context menus, the button Enter presses, keys
// that work wherever the focus is, the clipboard, and the settings kept between runs (in the
// user's part of the registry).
#include <algorithm>
#include <cstring>

#include "interno_win32.h"

namespace {

constexpr wchar_t kClaveAjustes[] = L"Software\\Analizador";

// The widest a tooltip grows, in defined pixels, before its text goes on to another line.
constexpr int kAnchoAyuda = 500;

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

}  // namespace

void TVentanaWin32::FijaAyuda(int i, const std::string& cTexto) {
  Elemento& c = C(i);
  if (ayudas_ == nullptr) {
    ayudas_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Long texts (a full path) wrap instead of crossing the screen.
    SendMessageW(ayudas_, TTM_SETMAXTIPWIDTH, 0, Escala(kAnchoAyuda));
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

void TVentanaWin32::FijaPorDefecto(int i) {
  const Elemento& c = C(i);
  if (c.def.tipo != TipoControl::kBoton) return;
  // The previous default button goes back to a plain one; this one shows the default's frame.
  for (const auto& otro : controles_)
    if (otro->def.tipo == TipoControl::kBoton && otro->h != c.h &&
        GetDlgCtrlID(otro->h) == porDefecto_)
      SendMessageW(otro->h, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  porDefecto_ = GetDlgCtrlID(c.h);
  SendMessageW(c.h, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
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
