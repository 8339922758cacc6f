// What the toolkit paints itself: labels and links (alignment, wrapping, colour), the meter's
// percentage over the progress bar, and each tab page's background.

#include "interno_win32.h"

namespace {

UINT FormatoTexto(Alineacion a) {
  switch (a) {
    case Alineacion::kDerecha:
      return DT_RIGHT;
    case Alineacion::kCentro:
      return DT_CENTER;
    case Alineacion::kIzquierda:
      break;
  }
  return DT_LEFT;
}

// A bitmap-backed device context of the size of `r`, copied to `destino` when it ends, so that
// what is drawn in several layers reaches the screen at once.
class Lienzo {
 public:
  Lienzo(HDC destino, const RECT& r)
      : destino_(destino),
        r_(r),
        dc_(CreateCompatibleDC(destino)),
        mapa_(CreateCompatibleBitmap(destino, r.right - r.left, r.bottom - r.top)),
        antes_(SelectObject(dc_, mapa_)) {}
  ~Lienzo() {
    BitBlt(destino_, r_.left, r_.top, r_.right - r_.left, r_.bottom - r_.top, dc_, 0, 0, SRCCOPY);
    SelectObject(dc_, antes_);
    DeleteObject(mapa_);
    DeleteDC(dc_);
  }
  Lienzo(const Lienzo&) = delete;
  Lienzo& operator=(const Lienzo&) = delete;
  HDC Dc() const { return dc_; }

 private:
  HDC destino_;
  RECT r_;
  HDC dc_;
  HBITMAP mapa_;
  HGDIOBJ antes_;
};

}  // namespace

HBRUSH TVentanaWin32::FondoDe(HWND contenedor) {
  return contenedor == hwnd_ ? GetSysColorBrush(COLOR_BTNFACE) : PincelPagina(contenedor);
}

void TVentanaWin32::DibujaEtiqueta(int i, const DRAWITEMSTRUCT& dibujo) {
  const Elemento& c = C(i);
  const RECT& r = dibujo.rcItem;
  if (r.right <= r.left || r.bottom <= r.top) return;
  Lienzo lienzo(dibujo.hDC, r);
  HDC dc = lienzo.Dc();
  // The container's background, aligned with the container.
  POINT origen{0, 0};
  MapWindowPoints(c.h, c.padre, &origen, 1);
  SetBrushOrgEx(dc, -origen.x - r.left, -origen.y - r.top, nullptr);
  RECT local{0, 0, r.right - r.left, r.bottom - r.top};
  FillRect(dc, &local, FondoDe(c.padre));

  COLORREF color = GetSysColor(COLOR_WINDOWTEXT);
  if (c.def.tipo == TipoControl::kHipervinculo) color = RGB(0, 0, 255);
  if (c.def.estilo.lRoja) color = RGB(255, 0, 0);
  if ((dibujo.itemState & ODS_DISABLED) != 0) color = GetSysColor(COLOR_GRAYTEXT);
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  const HGDIOBJ antes = SelectObject(dc, FuenteDe(c));
  const std::wstring texto = win32::TextoDe(c.h);
  const UINT formato = DT_TOP | DT_NOPREFIX | DT_EXPANDTABS | FormatoTexto(c.def.alineacion) |
                       (c.def.estilo.lAjuste ? DT_WORDBREAK : 0);
  DrawTextW(dc, texto.c_str(), static_cast<int>(texto.size()), &local, formato);
  SelectObject(dc, antes);
  // A link with the focus shows it, as the system's controls do.
  if (c.def.tipo == TipoControl::kHipervinculo && GetFocus() == c.h) DrawFocusRect(dc, &local);
}

void TVentanaWin32::PintaMedidor(int i, HWND h) {
  const Elemento& c = C(i);
  PAINTSTRUCT ps;
  HDC pantalla = BeginPaint(h, &ps);
  RECT r{};
  GetClientRect(h, &r);
  if (r.right > 0 && r.bottom > 0) {
    Lienzo lienzo(pantalla, r);
    HDC dc = lienzo.Dc();
    FillRect(dc, &r, FondoDe(c.padre));
    // The bar as the system draws it, into our bitmap.
    Propio(h, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    // The percentage in the middle: in the highlight's text colour over the filled part, in the
    // window's text colour over the rest, so it reads on both.
    const std::wstring texto = win32::TextoDe(h);
    const HGDIOBJ antes = SelectObject(dc, fuentes_->normal);
    SetBkMode(dc, TRANSPARENT);
    const auto lleno =
        static_cast<LONG>(static_cast<std::int64_t>(r.right) * c.medidor.nLleno / kPartesMedidor);
    const RECT partes[2] = {{0, 0, lleno, r.bottom}, {lleno, 0, r.right, r.bottom}};
    const COLORREF colores[2] = {GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_WINDOWTEXT)};
    for (int k = 0; k < 2; ++k) {
      if (partes[k].right <= partes[k].left) continue;
      SaveDC(dc);
      IntersectClipRect(dc, partes[k].left, partes[k].top, partes[k].right, partes[k].bottom);
      SetTextColor(dc, colores[k]);
      RECT todo = r;
      DrawTextW(dc, texto.c_str(), static_cast<int>(texto.size()), &todo,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      RestoreDC(dc, -1);
    }
    SelectObject(dc, antes);
  }
  EndPaint(h, &ps);
}

void TVentanaWin32::PintaFondoPagina(HWND pagina, HDC dc) {
  RECT r{};
  GetClientRect(pagina, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  const int i = IndiceDe(pagina);
  if (i < 0) return;
  // The tab control paints its display area into the page, shifted to the page's place, so a
  // page looks like the tab control's own body under any theme.
  HWND pestanas = C(i).h;
  POINT desplazamiento{0, 0};
  MapWindowPoints(pagina, pestanas, &desplazamiento, 1);
  const int guardado = SaveDC(dc);
  OffsetViewportOrgEx(dc, -desplazamiento.x, -desplazamiento.y, nullptr);
  SendMessageW(pestanas, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  RestoreDC(dc, guardado);
}

HBRUSH TVentanaWin32::PincelPagina(HWND pagina) {
  const auto it = fondos_.find(pagina);
  if (it != fondos_.end()) return it->second.pincel;
  RECT r{};
  GetClientRect(pagina, &r);
  HDC pantalla = GetDC(pagina);
  HDC dc = CreateCompatibleDC(pantalla);
  Fondo fondo;
  fondo.mapa =
      CreateCompatibleBitmap(pantalla, std::max<LONG>(r.right, 1), std::max<LONG>(r.bottom, 1));
  const HGDIOBJ antes = SelectObject(dc, fondo.mapa);
  PintaFondoPagina(pagina, dc);
  SelectObject(dc, antes);
  DeleteDC(dc);
  ReleaseDC(pagina, pantalla);
  fondo.pincel = CreatePatternBrush(fondo.mapa);
  fondos_.emplace(pagina, fondo);
  return fondo.pincel;
}

void TVentanaWin32::OlvidaFondo(HWND pagina) {
  const auto it = fondos_.find(pagina);
  if (it == fondos_.end()) return;
  DeleteObject(it->second.pincel);
  DeleteObject(it->second.mapa);
  fondos_.erase(it);
}
