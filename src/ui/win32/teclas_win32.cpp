// What the toolkit adds to the system's controls, through a procedure in front of each one's:
// the keys each kind keeps (Enter on a button, a grid, a text box with an Enter action, a link),
// the mouse on a grid, context menus, the hand over a link and the meter's painting.

#include "interno_win32.h"

LRESULT CALLBACK TVentanaWin32::ProcControl(HWND h, UINT m, WPARAM w, LPARAM l) {
  auto* v = reinterpret_cast<TVentanaWin32*>(GetWindowLongPtrW(h, GWLP_USERDATA));
  if (v == nullptr) return DefWindowProcW(h, m, w, l);
  if (m == WM_NCDESTROY) {
    const LRESULT r = v->Propio(h, m, w, l);
    v->propios_.erase(h);
    return r;
  }
  const int i = v->IndiceDe(h);
  return i >= 0 ? v->Subclase(i, h, m, w, l) : v->Propio(h, m, w, l);
}

LRESULT TVentanaWin32::Propio(HWND h, UINT m, WPARAM w, LPARAM l) const {
  const auto it = propios_.find(h);
  return it != propios_.end() ? CallWindowProcW(it->second, h, m, w, l)
                              : DefWindowProcW(h, m, w, l);
}

namespace {

// The key a dialog-code query asks about, when it comes with one (WM_GETDLGCODE's lParam).
WPARAM TeclaConsultada(LPARAM l) {
  const auto* m = reinterpret_cast<const MSG*>(l);
  return m != nullptr && (m->message == WM_KEYDOWN || m->message == WM_CHAR) ? m->wParam : 0;
}

}  // namespace

LRESULT TVentanaWin32::Subclase(int i, HWND h, UINT m, WPARAM w, LPARAM l) {
  const Elemento& c = C(i);
  if (m == WM_CONTEXTMENU && !c.menu.empty()) {
    MuestraMenu(i, h, l);
    return 0;
  }
  switch (c.def.tipo) {
    case TipoControl::kRejilla:
      if (RatonEnRejilla(i, h, m, w, l)) return 0;
      // Enter is the grid's, never the default button's: it activates the current row when the
      // grid has that action, and does nothing otherwise.
      if (m == WM_GETDLGCODE && TeclaConsultada(l) == VK_RETURN)
        return Propio(h, m, w, l) | DLGC_WANTALLKEYS;
      if (m == WM_KEYDOWN && w == VK_RETURN) {
        const int fila = FilaActual(i);
        if (fila > 0 && c.def.alActivarFila) {
          const std::function<void(int)> activa = c.def.alActivarFila;
          activa(fila);
        }
        return 0;
      }
      if (m == WM_CHAR && (w == L'\r' || w == L'\n')) return 0;
      break;
    case TipoControl::kBoton:
      // Enter presses the focused button, which shows the default button's frame while it has
      // the focus, as in a dialog; no other button takes Enter from it.
      if (m == WM_GETDLGCODE && TeclaConsultada(l) == VK_RETURN)
        return Propio(h, m, w, l) | DLGC_WANTALLKEYS;
      if (m == WM_KEYDOWN && w == VK_RETURN) {
        if (IsWindowEnabled(h) && c.def.alPulsar) {
          const std::function<void()> pulsa = c.def.alPulsar;
          pulsa();
        }
        return 0;
      }
      if (m == WM_CHAR && (w == L'\r' || w == L'\n')) return 0;
      if (m == WM_SETFOCUS || m == WM_KILLFOCUS)
        Propio(h, BM_SETSTYLE, m == WM_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
      break;
    case TipoControl::kEdicion:
      // A multi-line edit asks for every key, Tab included, and a read-only one does nothing with
      // Tab: the dialog navigation keeps Tab and Shift+Tab, so the focus moves on. Nor does the
      // navigation select the whole text when Tab brings the focus in: the selection is the one
      // the window logic made (the field marked in a line).
      if (m == WM_GETDLGCODE) {
        LRESULT codigo = Propio(h, m, w, l) & ~(DLGC_WANTTAB | DLGC_HASSETSEL);
        if (TeclaConsultada(l) == VK_TAB) codigo &= ~DLGC_WANTALLKEYS;
        return codigo;
      }
      break;
    case TipoControl::kTexto: {
      const bool intro = w == VK_RETURN;
      const bool solo =
          GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
      // The box keeps Enter from the dialog navigation and runs its action instead.
      if (m == WM_GETDLGCODE && l != 0 && reinterpret_cast<const MSG*>(l)->wParam == VK_RETURN &&
          c.def.alIntro)
        return Propio(h, m, w, l) | DLGC_WANTALLKEYS;
      if (m == WM_KEYDOWN && intro && solo && c.def.alIntro) {
        c.def.alIntro();
        return 0;
      }
      // A one-line box would beep at the character Enter leaves.
      if (m == WM_CHAR && (w == L'\r' || w == L'\n') && c.def.alIntro) return 0;
      break;
    }
    case TipoControl::kHipervinculo:
      if (m == WM_SETCURSOR) {
        SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
        return TRUE;
      }
      // With the focus, Enter (which the link keeps from the default button) and Space open it;
      // the focus shows as a dotted frame, drawn with the link.
      if (m == WM_GETDLGCODE)
        return TeclaConsultada(l) == VK_RETURN ? DLGC_WANTALLKEYS : DLGC_WANTCHARS;
      if (m == WM_KEYDOWN && (w == VK_RETURN || w == VK_SPACE)) {
        Dialogo().AbreDireccion(c.def.cDireccion);
        return 0;
      }
      if (m == WM_CHAR && (w == L'\r' || w == L' ')) return 0;
      if (m == WM_SETFOCUS || m == WM_KILLFOCUS) InvalidateRect(h, nullptr, FALSE);
      break;
    case TipoControl::kMedidor:
      if (m == WM_ERASEBKGND) return 1;
      if (m == WM_PAINT) {
        PintaMedidor(i, h);
        return 0;
      }
      break;
    default:
      break;
  }
  return Propio(h, m, w, l);
}
