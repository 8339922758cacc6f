// The controls: how each kind is created on Windows, placed, read and written.

#include <algorithm>

#include "interno_win32.h"

namespace {

// Labels and links draw themselves (alignment, wrapping, colour and the page's background);
// every other control is the system's.
constexpr DWORD kHijo = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

UINT FormatoColumna(Alineacion a) {
  switch (a) {
    case Alineacion::kDerecha:
      return LVCFMT_RIGHT;
    case Alineacion::kCentro:
      return LVCFMT_CENTER;
    case Alineacion::kIzquierda:
      break;
  }
  return LVCFMT_LEFT;
}

// An edit shows CR LF as a line break and nothing else: a lone LF becomes CR LF.
std::wstring LineasDeEdicion(std::wstring texto) {
  std::wstring r;
  r.reserve(texto.size() + texto.size() / 16);
  for (std::size_t k = 0; k < texto.size(); ++k) {
    if (texto[k] == L'\n' && (k == 0 || texto[k - 1] != L'\r')) r += L'\r';
    r += texto[k];
  }
  return r;
}

// Makes `cambio` to a control without letting it paint at once, as the progress bar does when its
// position moves and a multi-line edit does with its scroll bar when its text changes (which takes
// milliseconds under Wine): the control is painted, frame included, with the rest of the window
// when the window next paints. It is the window's own WM_SETREDRAW, the default procedure's: an
// edit answers the message itself and still redraws its scroll bar. That turns the visible style
// off and back on, so a hidden control is left as it is.
template <class Cambio>
void SinPintarAhora(HWND h, Cambio cambio) {
  const bool visible = (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
  if (visible) DefWindowProcW(h, WM_SETREDRAW, FALSE, 0);
  cambio();
  if (!visible) return;
  DefWindowProcW(h, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

}  // namespace

HWND TVentanaWin32::Contenedor(const Definicion& d) const {
  if (d.nPestanas < 0) return hwnd_;
  return C(d.nPestanas).partes.at(static_cast<std::size_t>(d.nPagina) - 1);
}

// One window of control i: the toolkit's procedure in front of the system's, in the order of
// the definitions.
HWND TVentanaWin32::Nuevo(int i, DWORD estiloExt, const wchar_t* clase, const std::wstring& titulo,
                          DWORD estilo) {
  Elemento& c = C(i);
  // Every control but a radio group's later options starts a group of its own, so that the arrow
  // keys move only within a radio group.
  HWND h = CreateWindowExW(estiloExt, clase, titulo.c_str(), estilo, 0, 0, 0, 0, c.padre,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(siguienteId_++)),
                           GetModuleHandleW(nullptr), nullptr);
  porHwnd_[h] = i;
  SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(FuenteDe(c)), FALSE);
  // What the toolkit adds to the system's controls: keys, the hand over a link, the meter's text,
  // context menus. The control's procedure is replaced and kept, rather than subclassed through
  // the common controls, whose every message looks up a window property (a round trip to the
  // server under Wine, which made each message a run sends cost a hundred times more).
  SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  propios_[h] = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProcControl)));
  // Created in order, kept in order: the Tab key follows the order of the definitions.
  SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return h;
}

void TVentanaWin32::Crea(int i, const Definicion& d) {
  auto elemento = std::make_unique<Elemento>(d);
  Elemento& c = *elemento;
  c.padre = Contenedor(d);
  controles_.push_back(std::move(elemento));
  const std::wstring texto = win32::Amplia(d.cTexto);
  switch (d.tipo) {
    case TipoControl::kEtiqueta:
      c.h = Nuevo(i, 0, L"STATIC", texto, kHijo | WS_GROUP | SS_OWNERDRAW | SS_NOPREFIX);
      break;
    case TipoControl::kHipervinculo:
      // A stop of the Tab key, so that the keyboard reaches it (Enter or Space opens it).
      c.h = Nuevo(i, 0, L"STATIC", texto,
                  kHijo | WS_GROUP | WS_TABSTOP | SS_OWNERDRAW | SS_NOPREFIX | SS_NOTIFY);
      break;
    case TipoControl::kTexto:
      c.h =
          Nuevo(i, WS_EX_CLIENTEDGE, L"EDIT", L"", kHijo | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL);
      break;
    case TipoControl::kBoton:
      c.h = Nuevo(i, 0, L"BUTTON", texto, kHijo | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON);
      break;
    case TipoControl::kEdicion:
      // Long lines wrap under a vertical scroll bar, or scroll across when asked: a box of a line
      // or two, which a vertical bar would only narrow. A selection shows without the focus too.
      c.h = Nuevo(i, WS_EX_CLIENTEDGE, L"EDIT", LineasDeEdicion(texto),
                  kHijo | WS_GROUP | ES_MULTILINE | ES_READONLY | ES_NOHIDESEL |
                      (d.lDesplaza ? WS_HSCROLL | ES_AUTOHSCROLL : WS_VSCROLL) |
                      (d.lParada ? WS_TABSTOP : 0));
      break;
    case TipoControl::kPestanas:
      CreaPestanas(i);
      break;
    case TipoControl::kMedidor:
      c.h = Nuevo(i, 0, PROGRESS_CLASSW, L"0%", kHijo | WS_GROUP | PBS_SMOOTH);
      SendMessageW(c.h, PBM_SETRANGE32, 0, kPartesMedidor);
      break;
    case TipoControl::kRadio:
      CreaRadio(i);
      break;
    case TipoControl::kRejilla:
      CreaRejilla(i);
      break;
  }
}

void TVentanaWin32::CreaPestanas(int i) {
  Elemento& c = C(i);
  c.h = Nuevo(i, 0, WC_TABCONTROLW, L"", kHijo | WS_GROUP | WS_TABSTOP);
  const std::vector<std::string>& paginas = c.def.aOpciones;
  for (std::size_t k = 0; k < paginas.size(); ++k) {
    std::wstring titulo = win32::Amplia(paginas[k]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = titulo.data();
    SendMessageW(c.h, TCM_INSERTITEMW, k, reinterpret_cast<LPARAM>(&item));
  }
  // Each page is a window of its own just after the tab control, in the order of the tabs.
  HWND anterior = c.h;
  for (std::size_t k = 0; k < paginas.size(); ++k) {
    HWND pagina =
        CreateWindowExW(WS_EX_CONTROLPARENT, L"AnalizadorPagina", L"",
                        WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (k == 0 ? WS_VISIBLE : 0), 0,
                        0, 0, 0, c.padre, nullptr, GetModuleHandleW(nullptr), this);
    SetWindowPos(pagina, anterior, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    anterior = pagina;
    porHwnd_[pagina] = i;
    c.partes.push_back(pagina);
  }
}

void TVentanaWin32::CreaRadio(int i) {
  Elemento& c = C(i);
  const Definicion& d = c.def;
  for (std::size_t k = 0; k < d.aOpciones.size(); ++k) {
    const DWORD grupo = k == 0 ? WS_GROUP | WS_TABSTOP : 0;
    HWND opcion =
        Nuevo(i, 0, L"BUTTON", win32::Amplia(d.aOpciones[k]), kHijo | grupo | BS_AUTORADIOBUTTON);
    c.partes.push_back(opcion);
  }
  c.h = c.partes.empty() ? nullptr : c.partes.front();
  if (d.nValor >= 1 && static_cast<std::size_t>(d.nValor) <= c.partes.size())
    SendMessageW(c.partes[static_cast<std::size_t>(d.nValor) - 1], BM_SETCHECK, BST_CHECKED, 0);
  c.reportado = LeeValor(i);
}

void TVentanaWin32::CreaRejilla(int i) {
  Elemento& c = C(i);
  // The header's titles are buttons only when a click on them sorts the grid.
  c.h = Nuevo(i, WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
              kHijo | WS_GROUP | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA |
                  (c.def.lVarias ? 0 : LVS_SINGLESEL) | LVS_SHOWSELALWAYS |
                  (c.def.alOrdenar ? 0 : LVS_NOSORTHEADER));
  // Its header's notices, which the list view hands on, are the grid's too.
  porHwnd_[reinterpret_cast<HWND>(SendMessageW(c.h, LVM_GETHEADER, 0, 0))] = i;
  // A cell cut short shows its whole text in a tooltip of the toolkit's own (RatonEnRejilla),
  // rather than the list view's, which would not reach past the empty first column.
  SendMessageW(c.h, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
               LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
  // The first column of a list view is always aligned left: an empty one of no width comes first
  // and stays there, so that every real column, the first included, has its alignment.
  LVCOLUMNW vacia{};
  vacia.mask = LVCF_WIDTH;
  SendMessageW(c.h, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&vacia));
  for (std::size_t k = 0; k < c.def.aColumnas.size(); ++k) {
    std::wstring titulo = win32::Amplia(c.def.aColumnas[k].cTitulo);
    LVCOLUMNW columna{};
    columna.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    columna.fmt = static_cast<int>(FormatoColumna(c.def.aColumnas[k].alineacion));
    columna.cx = Escala(c.def.aColumnas[k].nAncho);
    columna.pszText = titulo.data();
    columna.iSubItem = static_cast<int>(k) + 1;
    SendMessageW(c.h, LVM_INSERTCOLUMNW, k + 1, reinterpret_cast<LPARAM>(&columna));
  }
}

void TVentanaWin32::AjustaFuente(int i) {
  Elemento& c = C(i);
  const auto fuente = reinterpret_cast<WPARAM>(FuenteDe(c));
  if (c.def.tipo == TipoControl::kRadio) {
    for (HWND opcion : c.partes) SendMessageW(opcion, WM_SETFONT, fuente, TRUE);
    return;
  }
  SendMessageW(c.h, WM_SETFONT, fuente, TRUE);
  if (c.def.tipo == TipoControl::kRejilla)
    for (std::size_t k = 0; k < c.def.aColumnas.size(); ++k)
      SendMessageW(c.h, LVM_SETCOLUMNWIDTH, k + 1, Escala(c.def.aColumnas[k].nAncho));
}

// ---- Sizes and places ----

Medida TVentanaWin32::TextoNatural(HWND h, HFONT fuente) const {
  const std::wstring texto = win32::TextoDe(h);
  HDC dc = GetDC(h);
  const HGDIOBJ antes = SelectObject(dc, fuente);
  RECT r{0, 0, 0, 0};
  if (!texto.empty())
    DrawTextW(dc, texto.c_str(), static_cast<int>(texto.size()), &r, DT_CALCRECT | DT_NOPREFIX);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, antes);
  ReleaseDC(h, dc);
  return {Desescala(r.right - r.left), Desescala(std::max<int>(r.bottom - r.top, tm.tmHeight))};
}

Medida TVentanaWin32::NaturalOpcion(int i, int n) const {
  const Elemento& c = C(i);
  // The round box, the gap after it and the caption, as the system draws a radio button.
  const int caja = Desescala(GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi_));
  const Medida t = TextoNatural(c.partes.at(static_cast<std::size_t>(n) - 1), fuentes_->normal);
  return {caja + 6 + t.nAncho + 2, std::max(t.nAlto, caja) + 4};
}

Medida TVentanaWin32::Natural(int i) const {
  const Elemento& c = C(i);
  switch (c.def.tipo) {
    case TipoControl::kEtiqueta:
    case TipoControl::kHipervinculo:
      return TextoNatural(c.h, FuenteDe(c));
    case TipoControl::kBoton: {
      const Medida t = TextoNatural(c.h, FuenteDe(c));
      return {t.nAncho + 16, t.nAlto + 10};
    }
    case TipoControl::kTexto: {
      const Medida t = Mide("Ag", false);
      return {120, t.nAlto + 8};
    }
    default:
      return {100, 20};
  }
}

RECT TVentanaWin32::Fisico(const Elemento& c, Rect r) const {
  RECT f{Escala(r.x), Escala(r.y), Escala(r.Derecha()), Escala(r.Abajo())};
  if (c.def.nPestanas >= 0) {
    // Defined relative to the tab control; the page begins at its display area.
    const RECT& area = C(c.def.nPestanas).area;
    OffsetRect(&f, -area.left, -area.top);
  }
  return f;
}

void TVentanaWin32::Mueve(int i, Rect r) {
  Elemento& c = C(i);
  c.lugar = r;
  if (c.def.tipo == TipoControl::kRadio) {
    ColocaRadio(i);
    return;
  }
  const RECT f = Fisico(c, r);
  SetWindowPos(c.h, nullptr, f.left, f.top, f.right - f.left, f.bottom - f.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (c.def.tipo != TipoControl::kPestanas) return;

  // The pages cover the display area; the tab control's own window leaves it out, so that the
  // pages below it show there.
  RECT area{0, 0, f.right - f.left, f.bottom - f.top};
  SendMessageW(c.h, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  area.right = std::max(area.right, area.left);
  area.bottom = std::max(area.bottom, area.top);
  const bool desplazada = area.left != c.area.left || area.top != c.area.top;
  c.area = area;
  HRGN region = CreateRectRgn(0, 0, f.right - f.left, f.bottom - f.top);
  HRGN hueco = CreateRectRgn(area.left, area.top, area.right, area.bottom);
  CombineRgn(region, region, hueco, RGN_DIFF);
  DeleteObject(hueco);
  SetWindowRgn(c.h, region, TRUE);  // the window owns the region from here on
  for (HWND pagina : c.partes)
    SetWindowPos(pagina, nullptr, f.left + area.left, f.top + area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The pages' controls are defined relative to the tab control, so they move with the page's
  // offset (which changes only with the font or the scale).
  if (desplazada)
    for (int j = 0; j < Controles(); ++j)
      if (C(j).def.nPestanas == i) Mueve(j, Lugar(j));
}

// The options go to their places with the group, which `Mueve` places next.
void TVentanaWin32::ColocaOpciones(int i, const std::vector<Rect>& opciones) {
  C(i).opciones = opciones;
}

void TVentanaWin32::ColocaRadio(int i) {
  const Elemento& c = C(i);
  // The options are windows of the group's container: each goes to its place in the group,
  // moved to where the group is.
  for (std::size_t k = 0; k < c.partes.size() && k < c.opciones.size(); ++k) {
    const Rect& o = c.opciones[k];
    const RECT f = Fisico(c, Rect{c.lugar.x + o.x, c.lugar.y + o.y, o.nAncho, o.nAlto});
    SetWindowPos(c.partes[k], nullptr, f.left, f.top, f.right - f.left, f.bottom - f.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// ---- Texts and values ----

std::string TVentanaWin32::LeeTexto(int i) const {
  const Elemento& c = C(i);
  switch (c.def.tipo) {
    case TipoControl::kRadio:
    case TipoControl::kRejilla:
    case TipoControl::kPestanas:
      return {};
    default:
      return win32::Estrecha(win32::TextoDe(c.h));
  }
}

void TVentanaWin32::EscribeOpcion(int i, int n, const std::string& cTexto) {
  Elemento& c = C(i);
  if (c.def.tipo != TipoControl::kRadio || n < 1 || n > static_cast<int>(c.partes.size())) return;
  // Painted with the rest of the window, as the labels are: an option that counts entries and the
  // notice under the list that counts them too show the same moment of a run.
  const HWND opcion = c.partes[static_cast<std::size_t>(n - 1)];
  SinPintarAhora(opcion, [&] { SetWindowTextW(opcion, win32::Amplia(cTexto).c_str()); });
  c.def.aOpciones[static_cast<std::size_t>(n - 1)] = cTexto;
}

void TVentanaWin32::EscribeTexto(int i, const std::string& cTexto) {
  Elemento& c = C(i);
  switch (c.def.tipo) {
    case TipoControl::kRadio:
    case TipoControl::kRejilla:
    case TipoControl::kPestanas:
    case TipoControl::kMedidor:
      return;
    default:
      break;
  }
  const std::wstring texto = c.def.tipo == TipoControl::kEdicion
                                 ? LineasDeEdicion(win32::Amplia(cTexto))
                                 : win32::Amplia(cTexto);
  // The same text again changes nothing: no change event, no painting.
  if (texto == win32::TextoDe(c.h)) return;
  if (c.def.tipo == TipoControl::kEtiqueta || c.def.tipo == TipoControl::kHipervinculo) {
    // A label draws itself: its text is kept and painted with the rest at the next pump, rather
    // than at once as the system's label would.
    DefWindowProcW(c.h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texto.c_str()));
    InvalidateRect(c.h, nullptr, FALSE);
    return;
  }
  if (c.def.tipo == TipoControl::kEdicion) {
    SinPintarAhora(c.h, [&] { SetWindowTextW(c.h, texto.c_str()); });
    return;
  }
  SetWindowTextW(c.h, texto.c_str());
}

int TVentanaWin32::LeeValor(int i) const {
  const Elemento& c = C(i);
  switch (c.def.tipo) {
    case TipoControl::kPestanas:
      return static_cast<int>(SendMessageW(c.h, TCM_GETCURSEL, 0, 0)) + 1;
    case TipoControl::kRadio:
      for (std::size_t k = 0; k < c.partes.size(); ++k)
        if (SendMessageW(c.partes[k], BM_GETCHECK, 0, 0) == BST_CHECKED)
          return static_cast<int>(k) + 1;
      return 0;
    case TipoControl::kRejilla:
      return FilaActual(i);
    case TipoControl::kMedidor:
      return c.medidor.nPorcentaje;
    default:
      return 0;
  }
}

void TVentanaWin32::EscribeValor(int i, int n) {
  Elemento& c = C(i);
  switch (c.def.tipo) {
    case TipoControl::kPestanas: {
      if (n < 1 || n > static_cast<int>(c.partes.size())) return;
      const bool otra = SendMessageW(c.h, TCM_SETCURSEL, static_cast<WPARAM>(n - 1), 0) != n - 1;
      MuestraPagina(i);
      if (otra && c.def.alCambiar && !cerrando_) c.def.alCambiar();
      return;
    }
    case TipoControl::kRadio:
      if (n < 1 || n > static_cast<int>(c.partes.size())) return;
      for (std::size_t k = 0; k < c.partes.size(); ++k)
        SendMessageW(c.partes[k], BM_SETCHECK,
                     static_cast<int>(k) == n - 1 ? BST_CHECKED : BST_UNCHECKED, 0);
      RevisaRadio(i);
      return;
    case TipoControl::kRejilla:
      // The selection is the grid's at once (its value and its change event); the list view
      // shows it at the next pump, with the rows added meanwhile.
      c.nElegida = n >= 1 && n <= static_cast<int>(c.filas.size()) ? n : 0;
      Pendiente(i);
      RevisaFila(i);
      return;
    default:
      return;
  }
}

void TVentanaWin32::RevisaRadio(int i) {
  Elemento& c = C(i);
  const int valor = LeeValor(i);
  if (valor == c.reportado) return;
  c.reportado = valor;
  if (c.def.alCambiar && !cerrando_) c.def.alCambiar();
}

void TVentanaWin32::RevisaFila(int i) {
  if (!cerrando_) FilaElegida(i, FilaActual(i));
}

void TVentanaWin32::MuestraPagina(int i) {
  Elemento& c = C(i);
  const int elegida = static_cast<int>(SendMessageW(c.h, TCM_GETCURSEL, 0, 0));
  // A page brought forward is painted at the next pump, however recently the last one painted.
  ultimaPintura_ = 0;
  const bool visible = (GetWindowLongW(c.h, GWL_STYLE) & WS_VISIBLE) != 0;
  HWND foco = GetFocus();
  for (std::size_t k = 0; k < c.partes.size(); ++k) {
    const bool mostrar = visible && static_cast<int>(k) == elegida;
    // The focus does not stay in a page that is put away.
    if (!mostrar && foco != nullptr && IsChild(c.partes[k], foco)) SetFocus(c.h);
    ShowWindow(c.partes[k], mostrar ? SW_SHOWNA : SW_HIDE);
  }
}

void TVentanaWin32::SeleccionaTexto(int i, int nDesde, int nLargo) {
  const Elemento& c = C(i);
  if (c.def.tipo != TipoControl::kEdicion && c.def.tipo != TipoControl::kTexto) return;
  // The edit counts CR LF as two characters; the window logic, a line break as one.
  const std::wstring texto = win32::TextoDe(c.h);
  auto posicion = [&](int n) {
    std::size_t k = 0;
    for (int contados = 0; k < texto.size() && contados < n; ++contados)
      k += texto.compare(k, 2, L"\r\n") == 0 ? 2 : 1;
    return static_cast<LPARAM>(k);
  };
  const LPARAM desde = posicion(std::max(nDesde, 0));
  const LPARAM hasta = posicion(std::max(nDesde, 0) + std::max(nLargo, 0));
  // The end is brought into view first, then the beginning, where the caret stays: a selection
  // narrower than the edit ends up wholly in view, a wider one shows its beginning.
  SendMessageW(c.h, EM_SETSEL, static_cast<WPARAM>(hasta), hasta);
  SendMessageW(c.h, EM_SCROLLCARET, 0, 0);
  SendMessageW(c.h, EM_SETSEL, static_cast<WPARAM>(hasta), desde);
  SendMessageW(c.h, EM_SCROLLCARET, 0, 0);
}

// ---- Meter ----

void TVentanaWin32::Medidor(int i, const EstadoMedidor& m) {
  Elemento& c = C(i);
  const EstadoMedidor antes = c.medidor;
  c.medidor = m;
  if (m.nLleno == antes.nLleno && m.nPorcentaje == antes.nPorcentaje) return;
  // The bar's range is the parts of its width (`kPartesMedidor`). It would repaint itself
  // whenever its position moved, at every pump of a run.
  SinPintarAhora(c.h, [&] {
    if (m.nLleno != antes.nLleno) SendMessageW(c.h, PBM_SETPOS, static_cast<WPARAM>(m.nLleno), 0);
    if (m.nPorcentaje != antes.nPorcentaje)
      SetWindowTextW(c.h, (std::to_wstring(m.nPorcentaje) + L"%").c_str());
  });
}

// ---- Grid ----

void TVentanaWin32::AddItem(int i, std::vector<std::string> fila) {
  Elemento& c = C(i);
  std::vector<std::wstring> celdas;
  celdas.reserve(fila.size());
  for (const std::string& celda : fila) celdas.push_back(win32::Amplia(celda));
  c.filas.push_back(std::move(celdas));
  Pendiente(i);
}

void TVentanaWin32::Pendiente(int i) {
  // The list view learns the grid's rows and selection once per pump, however many rows came and
  // however often the selection moved: each change of its length redraws its scroll bar at once.
  Elemento& c = C(i);
  if (c.lPendiente) return;
  c.lPendiente = true;
  PostMessageW(hwnd_, kCuentaFilas, static_cast<WPARAM>(i), 0);
}

void TVentanaWin32::AplicaFilas(int i) {
  Elemento& c = C(i);
  if (!c.lPendiente) return;
  c.lPendiente = false;
  c.lCallado = true;
  // Rows added at the end leave the rows above as painted (a run adds rows at every pump); rows
  // that replaced others are painted again where they differ from what the list showed.
  const int antes = c.nContadas;
  SendMessageW(c.h, LVM_SETITEMCOUNT, c.filas.size(), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
  c.nContadas = static_cast<int>(c.filas.size());
  if (c.lVaciada) {
    // The cell under the mouse may hold another text now.
    if (celda_.control == i) OcultaCelda();
    RepintaCambiadas(i, antes);
    c.lVaciada = false;
    c.anteriores = {};
  }
  if (c.nElegida >= 0) {
    const int n = c.nElegida;
    c.nElegida = -1;
    LVITEMW estado{};
    estado.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(c.h, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&estado));
    if (n > 0) {
      estado.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(c.h, LVM_SETITEMSTATE, static_cast<WPARAM>(n - 1),
                   reinterpret_cast<LPARAM>(&estado));
      SendMessageW(c.h, LVM_SETSELECTIONMARK, 0, n - 1);
      // A hidden grid, as while a run fills it behind another page, is not scrolled now.
      if (IsWindowVisible(c.h))
        SendMessageW(c.h, LVM_ENSUREVISIBLE, static_cast<WPARAM>(n - 1), FALSE);
    }
  }
  c.lCallado = false;
}

// Invalidates the list view from the first row shown that is not what it showed (a row the list
// view had of `antes`, out of the rows kept when the grid was emptied) down to its bottom.
void TVentanaWin32::RepintaCambiadas(int i, int antes) {
  const Elemento& c = C(i);
  const int ahora = static_cast<int>(c.filas.size());
  const int arriba = static_cast<int>(SendMessageW(c.h, LVM_GETTOPINDEX, 0, 0));
  const int fin = arriba + static_cast<int>(SendMessageW(c.h, LVM_GETCOUNTPERPAGE, 0, 0)) + 1;
  auto igual = [&](int k) {
    const auto n = static_cast<std::size_t>(k);
    const bool tenia = k < antes && n < c.anteriores.size();
    if (!tenia || k >= ahora) return !tenia && k >= ahora;
    return c.anteriores[n] == c.filas[n];
  };
  int k = arriba;
  while (k < fin && igual(k)) ++k;
  if (k == fin) return;
  RECT cliente{};
  GetClientRect(c.h, &cliente);
  // Where row k begins, from the top row's place and the rows' height; an empty list view gives
  // no place, and is painted whole.
  RECT fila{};
  fila.left = LVIR_BOUNDS;
  if (SendMessageW(c.h, LVM_GETITEMRECT, static_cast<WPARAM>(arriba),
                   reinterpret_cast<LPARAM>(&fila)) != FALSE)
    cliente.top = std::max(cliente.top, fila.top + (k - arriba) * (fila.bottom - fila.top));
  InvalidateRect(c.h, &cliente, TRUE);
}

void TVentanaWin32::DeleteAllItems(int i) {
  Elemento& c = C(i);
  // The first emptying since the list view last learnt its rows keeps what it may show.
  if (!c.lVaciada) {
    c.anteriores = std::move(c.filas);
    c.lVaciada = true;
  }
  c.filas.clear();
  c.nElegida = 0;
  Pendiente(i);
  RevisaFila(i);
}

int TVentanaWin32::FilaActual(int i) const {
  const Elemento& c = C(i);
  if (c.nElegida >= 0) return c.nElegida;  // not yet shown by the list view
  // The current row is the focused one while it is selected; otherwise the first selected.
  const auto enfocada =
      static_cast<int>(SendMessageW(c.h, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  if (enfocada >= 0 &&
      (SendMessageW(c.h, LVM_GETITEMSTATE, static_cast<WPARAM>(enfocada), LVIS_SELECTED) &
       LVIS_SELECTED) != 0)
    return enfocada + 1;
  return static_cast<int>(
             SendMessageW(c.h, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) +
         1;
}

std::vector<int> TVentanaWin32::FilasElegidas(int i) const {
  const Elemento& c = C(i);
  if (c.def.tipo != TipoControl::kRejilla) return {};
  if (c.nElegida >= 0) return c.nElegida > 0 ? std::vector<int>{c.nElegida} : std::vector<int>{};
  std::vector<int> filas;
  for (int k = -1; (k = static_cast<int>(SendMessageW(c.h, LVM_GETNEXTITEM, static_cast<WPARAM>(k),
                                                      LVNI_SELECTED))) >= 0;)
    filas.push_back(k + 1);
  return filas;
}

int TVentanaWin32::ItemCount(int i) const {
  return static_cast<int>(C(i).filas.size());
}

std::string TVentanaWin32::LeeCelda(int i, int nFila, int nColumna) const {
  const Elemento& c = C(i);
  if (nFila < 1 || nFila > static_cast<int>(c.filas.size())) return {};
  const auto& fila = c.filas[static_cast<std::size_t>(nFila) - 1];
  if (nColumna < 1 || nColumna > static_cast<int>(fila.size())) return {};
  return win32::Estrecha(fila[static_cast<std::size_t>(nColumna) - 1]);
}

void TVentanaWin32::MuestraFila(int i, int nFila) {
  AplicaFilas(i);
  const Elemento& c = C(i);
  if (nFila >= 1 && nFila <= static_cast<int>(c.filas.size()))
    SendMessageW(c.h, LVM_ENSUREVISIBLE, static_cast<WPARAM>(nFila - 1), FALSE);
}

void TVentanaWin32::FijaAnchoColumna(int i, int nColumna, int nAncho) {
  // List view column n is column n: column 0 is the empty first one.
  SendMessageW(C(i).h, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nColumna), Escala(nAncho));
}

// The header's arrow: up or down on the sorted column, none on the others. Header item n is
// column n: item 0 is the empty first column.
void TVentanaWin32::FijaOrden(int i, int nColumna, bool lAscendente) {
  const Elemento& c = C(i);
  const HWND cabecera = reinterpret_cast<HWND>(SendMessageW(c.h, LVM_GETHEADER, 0, 0));
  if (cabecera == nullptr) return;
  const int columnas = static_cast<int>(SendMessageW(cabecera, HDM_GETITEMCOUNT, 0, 0));
  for (int k = 0; k < columnas; ++k) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(cabecera, HDM_GETITEMW, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&item));
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (k == nColumna && k > 0) item.fmt |= lAscendente ? HDF_SORTUP : HDF_SORTDOWN;
    SendMessageW(cabecera, HDM_SETITEMW, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&item));
  }
}

// ---- Visibility, enabling, focus, clicks ----

bool TVentanaWin32::EsVisible(int i) const {
  return (GetWindowLongW(C(i).h, GWL_STYLE) & WS_VISIBLE) != 0;
}

void TVentanaWin32::FijaVisible(int i, bool lVisible) {
  Elemento& c = C(i);
  if (c.def.tipo == TipoControl::kRadio) {
    for (HWND opcion : c.partes) ShowWindow(opcion, lVisible ? SW_SHOWNA : SW_HIDE);
    return;
  }
  if (!lVisible && GetFocus() == c.h) {
    if (HWND siguiente = GetNextDlgTabItem(hwnd_, c.h, FALSE); siguiente != c.h)
      SetFocus(siguiente);
  }
  ShowWindow(c.h, lVisible ? SW_SHOWNA : SW_HIDE);
  if (c.def.tipo == TipoControl::kPestanas) MuestraPagina(i);
}

bool TVentanaWin32::EsActivo(int i) const {
  return IsWindowEnabled(C(i).h) != FALSE;
}

void TVentanaWin32::FijaActivo(int i, bool lActivo) {
  Elemento& c = C(i);
  const std::vector<HWND> ventanas =
      c.def.tipo == TipoControl::kRadio ? c.partes : std::vector<HWND>{c.h};
  for (HWND h : ventanas) {
    // A control that is disabled with the focus hands it on to the next one, so the keyboard
    // still reaches the window.
    if (!lActivo && GetFocus() == h) {
      if (HWND siguiente = GetNextDlgTabItem(hwnd_, h, FALSE); siguiente != h) SetFocus(siguiente);
    }
    EnableWindow(h, lActivo ? TRUE : FALSE);
  }
}

void TVentanaWin32::Enfoca(int i) {
  const Elemento& c = C(i);
  HWND h = c.h;
  if (c.def.tipo == TipoControl::kRadio) {
    const int valor = LeeValor(i);
    if (valor > 0) h = c.partes[static_cast<std::size_t>(valor) - 1];
  }
  SetFocus(h);
}

void TVentanaWin32::Pulsa(int i) {
  const Elemento& c = C(i);
  if (c.def.tipo == TipoControl::kBoton && c.def.alPulsar) c.def.alPulsar();
}
