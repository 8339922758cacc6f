// The window itself: its class, fonts and scale, the message loop, the routing of the controls'
// commands and notifications, resizing, dropped files and closing.

#include <algorithm>

#include "dialogos_win32.h"
#include "interno_win32.h"
#include "utf16.h"

namespace {

constexpr wchar_t kClaseVentana[] = L"AnalizadorVentana";
constexpr wchar_t kClasePagina[] = L"AnalizadorPagina";

}  // namespace

void TVentanaWin32::RegistraClases() {
  static bool registradas = false;
  if (registradas) return;
  registradas = true;
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES |
                                            ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&icc);
  const HINSTANCE instancia = GetModuleHandleW(nullptr);
  WNDCLASSEXW clase{};
  clase.cbSize = sizeof(clase);
  clase.hInstance = instancia;
  clase.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // The program's icon is resource 1, when the program has one.
  clase.hIcon = static_cast<HICON>(
      LoadImageW(instancia, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  clase.hIconSm = static_cast<HICON>(LoadImageW(instancia, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  clase.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  clase.lpszClassName = kClaseVentana;
  clase.lpfnWndProc = ProcVentana;
  RegisterClassExW(&clase);
  clase.hIcon = clase.hIconSm = nullptr;
  clase.hbrBackground = nullptr;  // a page paints the tab control's background itself
  clase.lpszClassName = kClasePagina;
  clase.lpfnWndProc = ProcPagina;
  RegisterClassExW(&clase);
}

// ---- Texts ----

namespace win32 {

std::wstring Amplia(std::string_view utf8) {
  return utf16::FromUtf8ToShow(utf8);
}

std::string Estrecha(std::wstring_view wide) {
  return utf16::ToUtf8(wide);
}

std::wstring TextoDe(HWND h) {
  const int largo = GetWindowTextLengthW(h);
  if (largo <= 0) return {};
  std::wstring texto(static_cast<std::size_t>(largo) + 1, L'\0');
  const int copiados = GetWindowTextW(h, texto.data(), largo + 1);
  texto.resize(static_cast<std::size_t>(std::max(copiados, 0)));
  return texto;
}

}  // namespace win32

// ---- Fonts ----

TVentanaWin32::Fuentes::Fuentes(UINT dpi) {
  NONCLIENTMETRICSW metricas{};
  metricas.cbSize = sizeof(metricas);
  LOGFONTW base{};
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metricas), &metricas, 0, dpi)) {
    base = metricas.lfMessageFont;
  } else {
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(base), &base);
  }
  normal = CreateFontIndirectW(&base);
  LOGFONTW variante = base;
  variante.lfWeight = FW_BOLD;
  negrita = CreateFontIndirectW(&variante);
  variante = base;
  variante.lfUnderline = TRUE;
  subrayada = CreateFontIndirectW(&variante);
  variante = base;
  variante.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  variante.lfCharSet = DEFAULT_CHARSET;
  wcscpy(variante.lfFaceName, L"Consolas");  // or the closest fixed-width face there is
  fija = CreateFontIndirectW(&variante);
  medidor = CreateCompatibleDC(nullptr);
  inicial = SelectObject(medidor, normal);
}

TVentanaWin32::Fuentes::~Fuentes() {
  SelectObject(medidor, inicial);
  DeleteDC(medidor);
  for (HFONT f : {normal, negrita, subrayada, fija})
    if (f != nullptr) DeleteObject(f);
}

HFONT TVentanaWin32::FuenteDe(const Elemento& c) const {
  if (c.def.tipo == TipoControl::kHipervinculo) return fuentes_->subrayada;
  if (c.def.tipo == TipoControl::kEdicion && c.def.lMonoespaciada) return fuentes_->fija;
  if (c.def.tipo == TipoControl::kEtiqueta && c.def.estilo.lNegrita) return fuentes_->negrita;
  return fuentes_->normal;
}

// ---- The window ----

TVentanaWin32::TVentanaWin32() {
  RegistraClases();
}

TVentanaWin32::~TVentanaWin32() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  Olvida();
}

int TVentanaWin32::Escala(int n) const {
  return MulDiv(n, static_cast<int>(dpi_), 96);
}

int TVentanaWin32::Desescala(int n) const {
  // Rounded up, so that a size measured at this scale still holds its text at 96 DPI.
  const int dpi = static_cast<int>(dpi_);
  return n >= 0 ? (n * 96 + dpi - 1) / dpi : -((-n * 96) / dpi);
}

void TVentanaWin32::EscribeTitulo(const std::string& cTitulo) {
  if (hwnd_ != nullptr) SetWindowTextW(hwnd_, win32::Amplia(cTitulo).c_str());
}

void TVentanaWin32::CreaVentana(const std::string&, const std::string& cTitulo, Medida cliente) {
  constexpr DWORD estilo = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  constexpr DWORD estiloExt = WS_EX_CONTROLPARENT;
  dpi_ = GetDpiForSystem();
  RECT r{0, 0, Escala(cliente.nAncho), Escala(cliente.nAlto)};
  AdjustWindowRectExForDpi(&r, estilo, FALSE, estiloExt, dpi_);
  creando_ = true;
  CreateWindowExW(estiloExt, kClaseVentana, win32::Amplia(cTitulo).c_str(), estilo, CW_USEDEFAULT,
                  CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                  GetModuleHandleW(nullptr), this);
  // The monitor the window landed on may have another scale than the system's.
  const UINT dpi = hwnd_ != nullptr ? GetDpiForWindow(hwnd_) : 0;
  if (dpi != 0 && dpi != dpi_) {
    dpi_ = dpi;
    r = RECT{0, 0, Escala(cliente.nAncho), Escala(cliente.nAlto)};
    AdjustWindowRectExForDpi(&r, estilo, FALSE, estiloExt, dpi_);
    SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  creando_ = false;
  fuentes_ = std::make_unique<Fuentes>(dpi_);
  // Tasks queued before the window existed run once its loop starts, one message each.
  if (hwnd_ != nullptr)
    for (std::size_t k = 0; k < tareas_.size(); ++k) PostMessageW(hwnd_, kTarea, 0, 0);
}

void TVentanaWin32::FijaFuente(const std::string&, int) {
  // Every control takes the system's message font, whatever face the window logic names: it is
  // the font Windows itself uses for dialogs, at the user's size.
}

Medida TVentanaWin32::TamanoExterior() const {
  RECT r{};
  if (hwnd_ != nullptr) GetWindowRect(hwnd_, &r);
  return {Desescala(r.right - r.left), Desescala(r.bottom - r.top)};
}

Medida TVentanaWin32::TamanoCliente() const {
  RECT r{};
  if (hwnd_ != nullptr) GetClientRect(hwnd_, &r);
  return {Desescala(r.right), Desescala(r.bottom)};
}

void TVentanaWin32::FijaMinimoExterior(Medida minimo) {
  minimo_ = minimo;
}

void TVentanaWin32::AceptaArchivos(bool lAcepta) {
  if (hwnd_ != nullptr) DragAcceptFiles(hwnd_, lAcepta ? TRUE : FALSE);
}

RECT TVentanaWin32::EnPantalla(const Rect& r) const {
  const int dpi = static_cast<int>(dpi_);
  const int x = MulDiv(r.x, dpi, 96), y = MulDiv(r.y, dpi, 96);
  return {x, y, x + MulDiv(r.nAncho, dpi, 96), y + MulDiv(r.nAlto, dpi, 96)};
}

Rect TVentanaWin32::DesdePantalla(const RECT& r) const {
  const int dpi = static_cast<int>(dpi_);
  return {MulDiv(r.left, 96, dpi), MulDiv(r.top, 96, dpi), MulDiv(r.right - r.left, 96, dpi),
          MulDiv(r.bottom - r.top, 96, dpi)};
}

LugarVentana TVentanaWin32::LeeLugarVentana() const {
  if (hwnd_ == nullptr) return {};
  RECT r{};
  const bool lMaximizada = IsZoomed(hwnd_) != FALSE;
  if (!lMaximizada && IsIconic(hwnd_) == FALSE) {
    GetWindowRect(hwnd_, &r);
  } else {
    // The place it goes back to is kept relative to the work area of the window's monitor.
    WINDOWPLACEMENT lugar{};
    lugar.length = sizeof(lugar);
    GetWindowPlacement(hwnd_, &lugar);
    r = lugar.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor))
      OffsetRect(&r, monitor.rcWork.left - monitor.rcMonitor.left,
                 monitor.rcWork.top - monitor.rcMonitor.top);
  }
  return {DesdePantalla(r), lMaximizada};
}

void TVentanaWin32::FijaLugarVentana(const LugarVentana& lugar) {
  maximizada_ = lugar.lMaximizada;
  if (hwnd_ == nullptr) return;
  const RECT r = EnPantalla(lugar.exterior);
  SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect TVentanaWin32::AreaDeTrabajo(const Rect& cerca) const {
  const RECT buscado = EnPantalla(cerca);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromRect(&buscado, MONITOR_DEFAULTTONEAREST), &monitor)) return {};
  return DesdePantalla(monitor.rcWork);
}

void TVentanaWin32::Ejecuta() {
  if (hwnd_ == nullptr) return;
  ShowWindow(hwnd_, maximizada_ ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  if (GetFocus() == nullptr || !IsChild(hwnd_, GetFocus())) {
    if (HWND primero = GetNextDlgTabItem(hwnd_, nullptr, FALSE)) SetFocus(primero);
  }
  MSG m;
  while (hwnd_ != nullptr) {
    const BOOL r = GetMessageW(&m, nullptr, 0, 0);
    if (r <= 0) {
      if (r == 0) PostQuitMessage(static_cast<int>(m.wParam));  // for an outer loop, if any
      break;
    }
    if (EsAtajo(m) || EsDeDialogo(m)) continue;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

bool TVentanaWin32::EsDeDialogo(MSG& m) {
  // A character typed without Alt is the focused control's. The dialog navigation would take a
  // letter typed on a button for an access key, and press the button that has it ("s" on "..."
  // would press "&Salir"); Alt with the letter (WM_SYSCHAR) still does.
  if (hwnd_ == nullptr || m.message == WM_CHAR) return false;
  return IsDialogMessageW(hwnd_, &m) != FALSE;
}

void TVentanaWin32::EncolaTarea(std::function<void()> tarea) {
  tareas_.push_back(std::move(tarea));
  if (hwnd_ != nullptr) PostMessageW(hwnd_, kTarea, 0, 0);
}

void TVentanaWin32::Bombea() {
  // Input, posted and sent messages are handled at every pump; painting, at most every
  // kPintura ms: a run pumps about every 30 ms, and repainting what changed each time would cost
  // it more than the reading (where painting is slow, as under Wine).
  const ULONGLONG ahora = GetTickCount64();
  UINT filtro = PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
  if (ahora - ultimaPintura_ >= kPintura) {
    filtro |= PM_QS_PAINT;
    ultimaPintura_ = ahora;
  }
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE | filtro)) {
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));
      return;
    }
    if (EsAtajo(m) || EsDeDialogo(m)) continue;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

void TVentanaWin32::Release() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void TVentanaWin32::ReDraw() {
  if (hwnd_ != nullptr)
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

Dialogos& TVentanaWin32::DialogosPropios() {
  if (!dialogos_) dialogos_ = std::make_unique<TDialogosWin32>([this] { return hwnd_; });
  return *dialogos_;
}

Medida TVentanaWin32::Mide(const std::string& cTexto, bool lNegrita) const {
  const std::wstring texto = win32::Amplia(cTexto);
  // A memory context of its own: the window logic measures many texts at every pump of a run.
  HDC dc = fuentes_->medidor;
  SelectObject(dc, lNegrita ? fuentes_->negrita : fuentes_->normal);
  RECT r{0, 0, 0, 0};
  DrawTextW(dc, texto.c_str(), static_cast<int>(texto.size()), &r,
            DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  return {Desescala(r.right - r.left), Desescala(std::max<int>(r.bottom - r.top, tm.tmHeight))};
}

HWND TVentanaWin32::HwndDe(std::string_view cNombre, int nParte) const {
  const Elemento& c = C(Indice(cNombre));
  if (nParte <= 0) return c.h;
  return static_cast<std::size_t>(nParte) <= c.partes.size()
             ? c.partes[static_cast<std::size_t>(nParte) - 1]
             : nullptr;
}

int TVentanaWin32::IndiceDe(HWND h) const {
  const auto it = porHwnd_.find(h);
  return it == porHwnd_.end() ? -1 : it->second;
}

void TVentanaWin32::Olvida() {
  for (auto& [pagina, fondo] : fondos_) {
    DeleteObject(fondo.pincel);
    DeleteObject(fondo.mapa);
  }
  fondos_.clear();
  porHwnd_.clear();
}

void TVentanaWin32::CambiaDpi(UINT dpi, const RECT& sugerido) {
  dpi_ = dpi;
  fuentes_ = std::make_unique<Fuentes>(dpi_);
  for (int i = 0; i < Controles(); ++i) AjustaFuente(i);
  for (auto& [pagina, fondo] : fondos_) {
    DeleteObject(fondo.pincel);
    DeleteObject(fondo.mapa);
  }
  fondos_.clear();
  SetWindowPos(hwnd_, nullptr, sugerido.left, sugerido.top, sugerido.right - sugerido.left,
               sugerido.bottom - sugerido.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Redimensionada(TamanoCliente());
}

// ---- Messages ----

LRESULT CALLBACK TVentanaWin32::ProcVentana(HWND h, UINT m, WPARAM w, LPARAM l) {
  auto* v = reinterpret_cast<TVentanaWin32*>(GetWindowLongPtrW(h, GWLP_USERDATA));
  if (m == WM_NCCREATE) {
    v = static_cast<TVentanaWin32*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(v));
    v->hwnd_ = h;
    // Windows before the per-monitor v2 awareness scale the frame only when asked.
    EnableNonClientDpiScaling(h);
  }
  return v != nullptr ? v->Mensaje(h, m, w, l) : DefWindowProcW(h, m, w, l);
}

LRESULT CALLBACK TVentanaWin32::ProcPagina(HWND h, UINT m, WPARAM w, LPARAM l) {
  auto* v = reinterpret_cast<TVentanaWin32*>(GetWindowLongPtrW(h, GWLP_USERDATA));
  if (m == WM_NCCREATE) {
    v = static_cast<TVentanaWin32*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(v));
  }
  if (v == nullptr) return DefWindowProcW(h, m, w, l);
  LRESULT resultado = 0;
  switch (m) {
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
      // The page's background, drawn once per size and kept as a brush.
      RECT r{};
      GetClientRect(h, &r);
      const auto dc = reinterpret_cast<HDC>(w);
      SetBrushOrgEx(dc, 0, 0, nullptr);
      FillRect(dc, &r, v->PincelPagina(h));
      return m == WM_ERASEBKGND ? 1 : 0;
    }
    case WM_SIZE:
      v->OlvidaFondo(h);
      break;
    case WM_CLOSE:
      // A page is part of the window and never closes on its own; a multi-line edit asks its
      // parent to close when it gets Esc.
      return 0;
    default:
      if (v->MensajeDeControl(h, m, w, l, resultado)) return resultado;
  }
  return DefWindowProcW(h, m, w, l);
}

LRESULT TVentanaWin32::Mensaje(HWND h, UINT m, WPARAM w, LPARAM l) {
  LRESULT resultado = 0;
  switch (m) {
    case WM_SIZE:
      if (!creando_ && w != SIZE_MINIMIZED && fuentes_) Redimensionada(TamanoCliente());
      return 0;
    case DM_GETDEFID:
      // No button is pressed by Enter from elsewhere: Enter is the focused control's (a button,
      // a box with an Enter action, a grid), and does nothing on an option or the tab strip.
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(l);
      if (minimo_.nAncho > 0) info->ptMinTrackSize.x = Escala(minimo_.nAncho);
      if (minimo_.nAlto > 0) info->ptMinTrackSize.y = Escala(minimo_.nAlto);
      return 0;
    }
    case WM_DPICHANGED:
      CambiaDpi(HIWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    case WM_DROPFILES: {
      const auto soltado = reinterpret_cast<HDROP>(w);
      std::vector<std::string> rutas;
      const UINT n = DragQueryFileW(soltado, 0xFFFFFFFF, nullptr, 0);
      for (UINT k = 0; k < n; ++k) {
        const UINT largo = DragQueryFileW(soltado, k, nullptr, 0);
        std::wstring ruta(largo + 1, L'\0');
        ruta.resize(DragQueryFileW(soltado, k, ruta.data(), largo + 1));
        rutas.push_back(win32::Estrecha(ruta));
      }
      DragFinish(soltado);
      Soltados(rutas);
      return 0;
    }
    case WM_ACTIVATE:
      // The window remembers which control had the focus when the user went elsewhere.
      if (LOWORD(w) == WA_INACTIVE) {
        HWND foco = GetFocus();
        if (foco != nullptr && IsChild(hwnd_, foco)) enfocado_ = foco;
      } else if (enfocado_ != nullptr && IsWindow(enfocado_) && IsChild(hwnd_, enfocado_)) {
        SetFocus(enfocado_);
        return 0;
      }
      break;
    case kTarea:
      if (!tareas_.empty()) {
        auto tarea = std::move(tareas_.front());
        tareas_.pop_front();
        tarea();
      }
      return 0;
    case kCuentaFilas:
      if (static_cast<int>(w) < Controles()) AplicaFilas(static_cast<int>(w));
      return 0;
    case kRevisaFila:
      if (static_cast<int>(w) < Controles()) RevisaFila(static_cast<int>(w));
      return 0;
    case WM_CLOSE:
      if (PideCerrar()) DestroyWindow(h);
      return 0;
    case WM_DESTROY:
      Despide();
      cerrando_ = true;
      break;
    case WM_NCDESTROY:
      hwnd_ = nullptr;
      ayudas_ = celdas_ = nullptr;  // destroyed with the window that owns them
      celda_ = {};
      Olvida();
      cerrando_ = false;
      break;
    default:
      if (MensajeDeControl(h, m, w, l, resultado)) return resultado;
  }
  return DefWindowProcW(h, m, w, l);
}

bool TVentanaWin32::MensajeDeControl(HWND padre, UINT m, WPARAM w, LPARAM l, LRESULT& resultado) {
  switch (m) {
    case WM_MOUSEMOVE:
      RelevaAInactivo(padre, m, w, l);
      return false;
    case WM_COMMAND: {
      const int i = IndiceDe(reinterpret_cast<HWND>(l));
      if (i < 0 || cerrando_) return false;
      Elemento& c = C(i);
      const WORD aviso = HIWORD(w);
      if (c.def.tipo == TipoControl::kTexto && aviso == EN_CHANGE) {
        if (c.def.alCambiar) c.def.alCambiar();
      } else if (c.def.tipo == TipoControl::kBoton && aviso == BN_CLICKED) {
        if (c.def.alPulsar) c.def.alPulsar();
      } else if (c.def.tipo == TipoControl::kRadio && aviso == BN_CLICKED) {
        // A click on the option already checked changes nothing, and is told apart.
        const bool repetida = LeeValor(i) == c.reportado;
        RevisaRadio(i);
        if (repetida && c.def.alRepetir && !cerrando_) c.def.alRepetir();
      } else if (c.def.tipo == TipoControl::kHipervinculo && aviso == STN_CLICKED) {
        Dialogo().AbreDireccion(c.def.cDireccion);
      } else {
        return false;
      }
      resultado = 0;
      return true;
    }
    case WM_NOTIFY: {
      const auto* aviso = reinterpret_cast<const NMHDR*>(l);
      if (aviso->hwndFrom != nullptr &&
          (aviso->hwndFrom == ayudas_ || aviso->hwndFrom == celdas_)) {
        if (aviso->code != TTN_SHOW) return false;
        // Placed where the system or the grid put it, then moved within the screen if need be
        // (TRUE tells the tooltip it was moved).
        resultado = DentroDePantalla(aviso->hwndFrom) ? TRUE : FALSE;
        return true;
      }
      const int i = IndiceDe(aviso->hwndFrom);
      if (i < 0 || cerrando_) return false;
      return Notificacion(i, aviso, resultado);
    }
    case WM_DRAWITEM: {
      const auto* dibujo = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      const int i = IndiceDe(dibujo->hwndItem);
      if (i < 0) return false;
      DibujaEtiqueta(i, *dibujo);
      resultado = TRUE;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const auto control = reinterpret_cast<HWND>(l);
      const int i = IndiceDe(control);
      if (i < 0) return false;
      const auto dc = reinterpret_cast<HDC>(w);
      if (C(i).def.tipo == TipoControl::kEdicion) {
        // A read-only text reads as a document, on the window colour.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        resultado = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        return true;
      }
      if (padre == hwnd_) return false;
      // On a page, a control's background is the page's, aligned with the page.
      POINT origen{0, 0};
      MapWindowPoints(control, padre, &origen, 1);
      SetBrushOrgEx(dc, -origen.x, -origen.y, nullptr);
      SetBkMode(dc, TRANSPARENT);
      resultado = reinterpret_cast<LRESULT>(PincelPagina(padre));
      return true;
    }
    default:
      return false;
  }
}

bool TVentanaWin32::Notificacion(int i, const NMHDR* aviso, LRESULT& resultado) {
  Elemento& c = C(i);
  if (c.def.tipo == TipoControl::kPestanas && aviso->code == TCN_SELCHANGE) {
    MuestraPagina(i);
    if (c.def.alCambiar && !cerrando_) c.def.alCambiar();
    resultado = 0;
    return true;
  }
  if (c.def.tipo != TipoControl::kRejilla) return false;
  switch (aviso->code) {
    case LVN_GETDISPINFOW: {
      auto& item = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(aviso))->item;
      if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0) {
        const std::wstring* celda = nullptr;
        if (item.iItem >= 0 && static_cast<std::size_t>(item.iItem) < c.filas.size()) {
          const auto& fila = c.filas[static_cast<std::size_t>(item.iItem)];
          // Column 0 is the empty one before the real columns.
          const auto columna = static_cast<std::size_t>(item.iSubItem) - 1;
          if (item.iSubItem >= 1 && columna < fila.size()) celda = &fila[columna];
        }
        const std::size_t n =
            celda == nullptr
                ? 0
                : std::min(celda->size(), static_cast<std::size_t>(item.cchTextMax) - 1);
        if (n > 0) celda->copy(item.pszText, n);
        item.pszText[n] = L'\0';
      }
      resultado = 0;
      return true;
    }
    case LVN_ITEMCHANGED: {
      const auto* cambio = reinterpret_cast<const NMLISTVIEW*>(aviso);
      if (c.lCallado || (cambio->uChanged & LVIF_STATE) == 0) return false;
      const bool gana =
          (cambio->uNewState & LVIS_SELECTED) != 0 && (cambio->uOldState & LVIS_SELECTED) == 0;
      // A row that becomes the only selected one is reported at once. Anything else is looked
      // at once the list view is done: a click on another row takes the selection from one before
      // giving it to the other, and the nothing in between is no change to report; with several
      // rows the current one is the focused row, which moves on its own notice.
      if (gana && !c.def.lVarias && cambio->iItem >= 0) {
        RevisaFila(i);
      } else if (((cambio->uNewState ^ cambio->uOldState) & (LVIS_SELECTED | LVIS_FOCUSED)) != 0) {
        PostMessageW(hwnd_, kRevisaFila, static_cast<WPARAM>(i), 0);
      }
      return false;
    }
    case LVN_COLUMNCLICK: {
      // Column 0 is the empty one before the real columns: subitem n is column n.
      const int columna = reinterpret_cast<const NMLISTVIEW*>(aviso)->iSubItem;
      if (columna >= 1 && c.def.alOrdenar) {
        const std::function<void(int)> ordena = c.def.alOrdenar;
        ordena(columna);
      }
      return false;
    }
    case LVN_ITEMACTIVATE: {
      const auto* activada = reinterpret_cast<const NMITEMACTIVATE*>(aviso);
      if (c.def.alActivarFila && activada->iItem >= 0) c.def.alActivarFila(activada->iItem + 1);
      return false;
    }
    case LVN_KEYDOWN: {
      const auto* tecla = reinterpret_cast<const NMLVKEYDOWN*>(aviso);
      if (tecla->wVKey == 'C' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 &&
          c.def.alCopiar)
        c.def.alCopiar();
      return false;
    }
    case HDN_BEGINTRACKW:
    case HDN_BEGINTRACKA:
    case HDN_DIVIDERDBLCLICKW:
    case HDN_DIVIDERDBLCLICKA:
      // The empty first column keeps its width of nothing.
      resultado = reinterpret_cast<const NMHEADERW*>(aviso)->iItem == 0 ? TRUE : FALSE;
      return resultado != FALSE;
    case LVN_ODSTATECHANGED:
      if (!c.lCallado) PostMessageW(hwnd_, kRevisaFila, static_cast<WPARAM>(i), 0);
      return false;
    default:
      return false;
  }
}
