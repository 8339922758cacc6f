// The Windows toolkit's own controls, driven the way Windows drives them: window messages sent to
// the real controls (WM_SETTEXT, BM_CLICK, WM_KEYDOWN, TCM_SETCURFOCUS, LVM_SETITEMSTATE,
// WM_DROPFILES...), and read back through the API (GetWindowText, LVM_GETITEMTEXT...) and
// through the window layer. Needs a display: under Wine, a virtual one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "celdas.h"
#include "dialogos_anotados.h"
#include "dialogos_win32.h"
#include "interno_win32.h"
#include "utf16.h"
#include "ventana_win32.h"
// After <windows.h>: DROPFILES.
#include <shlobj.h>

namespace {

std::wstring W(const std::string& utf8) {
  return utf16::FromUtf8(utf8).value();
}

std::wstring TextoDe(HWND h) {
  wchar_t texto[512] = {};
  GetWindowTextW(h, texto, 512);
  return texto;
}

// A control's place in its window's client area, in pixels.
RECT EnCliente(HWND control, HWND ventana) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, ventana, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Runs `haz` with `tecla` held down, as GetKeyState sees it.
void ConTecla(int tecla, const std::function<void()>& haz) {
  BYTE teclado[256] = {};
  GetKeyboardState(teclado);
  teclado[tecla] = 0x80;
  SetKeyboardState(teclado);
  haz();
  teclado[tecla] = 0;
  SetKeyboardState(teclado);
}

// A key pressed on a control as the message loop gets it: posted, then pumped.
void Pulsa(TVentana& v, HWND h, WPARAM tecla) {
  PostMessageW(h, WM_KEYDOWN, tecla, 0);
  v.ProcesaMensajes();
}

// One window with one control of each kind, the way the program defines its own: some on the
// window, the rest on the pages of a tab control. The events only count.
class ControlesWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    v.InstalaDialogos(&dialogos);
    v.DefineVentana("Prueba", "Prueba de controles ñ", 500, 400);
    v.DefineEtiqueta("Etiqueta", kEnVentana, {10, 10, kAuto, kAuto}, "Archivo:");
    v.DefineTexto(
        "Caja", kEnVentana, {70, 10, 370, 19}, "TOPLEFTRIGHT", [this] { ++cambiosCaja; },
        [this] { ++intros; });
    v.DefineBoton("Boton", kEnVentana, {450, 10, 40, 19}, "...", "TOPRIGHT", [this] { ++pulsos; });
    v.DefinePestanas("Tab", kEnVentana, {10, 40, 480, 310}, {"Uno", "Dos", "Análisis"},
                     "TOPLEFTBOTTOMRIGHT");
    const Contenedor uno = v.Pagina("Tab", 1);
    v.DefineEdicion("Edicion", uno, {10, 30, 460, 200}, "Primera\nSegunda", "TOPLEFTBOTTOMRIGHT",
                    false);
    v.DefineHipervinculo("Liga", uno, {20, 280}, "Visite la página", "https://example.org/ñ",
                         "BOTTOMRIGHT");
    const Contenedor dos = v.Pagina("Tab", 2);
    v.DefineRadio("Radio", dos, {10, 30}, {"Rechazados", "Líneas no válidas", "Todos"}, 120, 1,
                  [this] { ++cambiosRadio; });
    v.DefineRejilla(
        "Rejilla", dos, {10, 60, 460, 110},
        {{"Línea", 50, Alineacion::kDerecha}, {"Descripción", 300, Alineacion::kIzquierda}},
        "TOPLEFTBOTTOMRIGHT", [this](int n) { filas.push_back(n); });
    v.DefineMedidor("Medidor", v.Pagina("Tab", 3), {10, 240, 460, 19}, "TOPLEFTRIGHT");
    v.DefineTexto(
        "Buscar", v.Pagina("Tab", 3), {10, 30, 160, 19}, "TOPLEFT", [] {}, [this] { ++busquedas; });
    v.DefineBoton("Salir", kEnVentana, {420, 360, 70, 25}, "Salir", "BOTTOMRIGHT",
                  [this] { ++salidas; });
    ShowWindow(v.Hwnd(), SW_SHOWNORMAL);
    v.ProcesaMensajes();
  }

  HWND H(std::string_view nombre, int parte = 0) const { return v.HwndDe(nombre, parte); }

  TVentanaWin32 v;
  DialogosAnotados dialogos;
  int cambiosCaja = 0;
  int intros = 0;
  int pulsos = 0;
  int cambiosRadio = 0;
  int busquedas = 0;
  int salidas = 0;
  std::vector<int> filas;
};

TEST_F(ControlesWin32, TextsCrossTheApiAsUtf16) {
  struct Caso {
    const char* control;
    std::string escrito;
    std::wstring enWindows;  // what GetWindowTextW reads
    std::string leido;       // what the layer reads back
  };
  const Caso casos[] = {
      {"Etiqueta", "Línea ñ €", L"L\u00EDnea \u00F1 \u20AC", "Línea ñ €"},
      {"Caja", "C:\\Nómina\\año 2024.txt", L"C:\\N\u00F3mina\\a\u00F1o 2024.txt",
       "C:\\Nómina\\año 2024.txt"},
      {"Boton", "Análisis", L"An\u00E1lisis", "Análisis"},
      // An edit breaks lines at CR LF only: a lone LF becomes CR LF, both ways.
      {"Edicion", "uno\ndos\r\ntres", L"uno\r\ndos\r\ntres", "uno\r\ndos\r\ntres"},
      {"Liga", "Más información", L"M\u00E1s informaci\u00F3n", "Más información"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.control);
    v.Control(c.control).SetTexto(c.escrito);
    EXPECT_EQ(TextoDe(H(c.control)), c.enWindows);
    EXPECT_EQ(v.Control(c.control).Texto(), c.leido);
  }
  // And what Windows writes reaches the layer as UTF-8.
  SendMessageW(H("Caja"), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(L"D:\\Pe\u00F1a\\r\u00E9sum\u00E9.zip"));
  EXPECT_EQ(v.Control("Caja").Texto(), "D:\\Peña\\résumé.zip");
}

TEST_F(ControlesWin32, TheTextBoxReportsEachChangeAndEnterWithoutModifiers) {
  SendMessageW(H("Caja"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a"));
  SendMessageW(H("Caja"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ab"));
  v.Control("Caja").SetTexto("abc");
  EXPECT_EQ(cambiosCaja, 3);

  struct Caso {
    const char* nombre;
    int tecla;  // held down with Enter, 0 for none
    int intros;
  };
  const Caso casos[] = {{"Enter solo", 0, 1},
                        {"Mayúsculas", VK_SHIFT, 0},
                        {"Control", VK_CONTROL, 0},
                        {"Alt", VK_MENU, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    BYTE teclado[256] = {};
    GetKeyboardState(teclado);
    if (c.tecla != 0) teclado[c.tecla] = 0x80;
    SetKeyboardState(teclado);
    intros = 0;
    SendMessageW(H("Caja"), WM_KEYDOWN, VK_RETURN, 0);
    SendMessageW(H("Caja"), WM_CHAR, L'\r', 0);
    if (c.tecla != 0) teclado[c.tecla] = 0;
    SetKeyboardState(teclado);
    EXPECT_EQ(intros, c.intros);
  }
  // Enter is text for no one: the box's text stays as it was.
  EXPECT_EQ(v.Control("Caja").Texto(), "abc");
}

TEST_F(ControlesWin32, AButtonRunsItsActionOnAClickOnlyWhenEnabledAndVisible) {
  SendMessageW(H("Boton"), BM_CLICK, 0, 0);
  EXPECT_EQ(pulsos, 1);
  v.Control("Boton").Click();
  EXPECT_EQ(pulsos, 2);
  v.Control("Boton").Disable();
  EXPECT_FALSE(IsWindowEnabled(H("Boton")));
  v.Control("Boton").Click();
  EXPECT_EQ(pulsos, 2);
  v.Control("Boton").Enable();
  v.Control("Boton").Hide();
  EXPECT_FALSE(v.Control("Boton").Visible());
  v.Control("Boton").Click();
  EXPECT_EQ(pulsos, 2);
}

TEST_F(ControlesWin32, EachPageShowsOnlyItsControls) {
  struct Caso {
    const char* como;
    int pagina;
  };
  const Caso casos[] = {{"el usuario", 2}, {"la ventana", 3}, {"el usuario", 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.como) + " elige la página " + std::to_string(c.pagina));
    if (std::string_view(c.como) == "el usuario") {
      // What a click on a tab does: the selection moves and the parent hears of it.
      SendMessageW(H("Tab"), TCM_SETCURFOCUS, static_cast<WPARAM>(c.pagina - 1), 0);
    } else {
      v.Control("Tab").SetValor(c.pagina);
    }
    EXPECT_EQ(v.Control("Tab").Valor(), c.pagina);
    EXPECT_EQ(SendMessageW(H("Tab"), TCM_GETCURSEL, 0, 0), c.pagina - 1);
    EXPECT_EQ(IsWindowVisible(H("Edicion")) != FALSE, c.pagina == 1);
    EXPECT_EQ(IsWindowVisible(H("Rejilla")) != FALSE, c.pagina == 2);
    EXPECT_EQ(IsWindowVisible(H("Radio", 3)) != FALSE, c.pagina == 2);
    EXPECT_EQ(IsWindowVisible(H("Medidor")) != FALSE, c.pagina == 3);
    // A page's controls keep their own visibility, whatever page is shown.
    EXPECT_TRUE(v.Control("Edicion").Visible());
  }
}

TEST_F(ControlesWin32, APagesPlacesAreRelativeToTheTabControl) {
  ASSERT_EQ(v.Dpi(), 96u);  // Wine's virtual display: defined pixels are pixels
  const RECT pestanas = EnCliente(H("Tab"), v.Hwnd());
  const RECT edicion = EnCliente(H("Edicion"), v.Hwnd());
  EXPECT_EQ(pestanas.left, 10);
  EXPECT_EQ(pestanas.top, 40);
  EXPECT_EQ(edicion.left - pestanas.left, 10);
  EXPECT_EQ(edicion.top - pestanas.top, 30);
  EXPECT_EQ(edicion.right - edicion.left, 460);
  EXPECT_EQ(edicion.bottom - edicion.top, 200);
}

TEST_F(ControlesWin32, ControlsFollowTheirAnchorsOnAResize) {
  RECT r{};
  GetWindowRect(v.Hwnd(), &r);
  SetWindowPos(v.Hwnd(), nullptr, 0, 0, r.right - r.left + 100, r.bottom - r.top + 50,
               SWP_NOMOVE | SWP_NOZORDER);
  v.ProcesaMensajes();
  RECT cliente{};
  GetClientRect(v.Hwnd(), &cliente);
  ASSERT_EQ(cliente.right, 600);
  ASSERT_EQ(cliente.bottom, 450);

  struct Caso {
    const char* control;
    RECT esperado;  // in the client area: left, top, right, bottom
  };
  const Caso casos[] = {
      {"Caja", {70, 10, 540, 29}},      // TOPLEFTRIGHT: stretches
      {"Boton", {550, 10, 590, 29}},    // TOPRIGHT: moves with the right edge
      {"Tab", {10, 40, 590, 400}},      // every edge: grows both ways
      {"Salir", {520, 410, 590, 435}},  // BOTTOMRIGHT: moves both ways
      {"Edicion", {20, 70, 580, 320}},  // on a page: follows the tab control
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.control);
    const RECT lugar = EnCliente(H(c.control), v.Hwnd());
    EXPECT_EQ(lugar.left, c.esperado.left);
    EXPECT_EQ(lugar.top, c.esperado.top);
    EXPECT_EQ(lugar.right, c.esperado.right);
    EXPECT_EQ(lugar.bottom, c.esperado.bottom);
  }
  // The label has no anchor: it stays where it was put.
  const RECT etiqueta = EnCliente(H("Etiqueta"), v.Hwnd());
  EXPECT_EQ(etiqueta.left, 10);
  EXPECT_EQ(etiqueta.top, 10);
  // The link is anchored to the page's bottom right corner: it moves as the tab control grows.
  v.Control("Tab").SetValor(1);
  const RECT liga = EnCliente(H("Liga"), v.Hwnd());
  EXPECT_EQ(liga.left - EnCliente(H("Tab"), v.Hwnd()).left, 20 + 100);
  EXPECT_EQ(liga.top - EnCliente(H("Tab"), v.Hwnd()).top, 280 + 50);
}

TEST_F(ControlesWin32, TheWindowGetsNoSmallerThanItsMinimum) {
  const Medida exterior = v.Exterior();
  v.MinWidth(exterior.nAncho);
  v.MinHeight(exterior.nAlto);
  SetWindowPos(v.Hwnd(), nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
  v.ProcesaMensajes();
  MINMAXINFO info{};
  SendMessageW(v.Hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, exterior.nAncho);
  EXPECT_EQ(info.ptMinTrackSize.y, exterior.nAlto);
  RECT r{};
  GetWindowRect(v.Hwnd(), &r);
  EXPECT_GE(r.right - r.left, exterior.nAncho);
  EXPECT_GE(r.bottom - r.top, exterior.nAlto);
}

TEST_F(ControlesWin32, TheGridShowsItsRowsAndReportsEachRowChange) {
  v.Control("Tab").SetValor(2);
  const HWND lista = H("Rejilla");
  for (int k = 1; k <= 3; ++k)
    v.Control("Rejilla").AddItem({std::to_string(k * 10), "Fila ñ " + std::to_string(k)});
  EXPECT_EQ(v.Control("Rejilla").ItemCount(), 3);
  v.ProcesaMensajes();  // the list view learns its length at the next pump
  EXPECT_EQ(SendMessageW(lista, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(v.Control("Rejilla").Celda(2, 2), "Fila ñ 2");
  wchar_t texto[64] = {};
  LVITEMW item{};
  item.iSubItem = 2;  // column 0 is an empty one before the grid's own columns
  item.pszText = texto;
  item.cchTextMax = 64;
  SendMessageW(lista, LVM_GETITEMTEXTW, 2, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(texto, L"Fila \u00F1 3");
  EXPECT_TRUE(filas.empty());

  auto selecciona = [&](int fila) {
    LVITEMW estado{};
    estado.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    estado.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(lista, LVM_SETITEMSTATE, static_cast<WPARAM>(fila - 1),
                 reinterpret_cast<LPARAM>(&estado));
  };
  struct Caso {
    const char* accion;
    std::function<void()> haz;
    int valor;
    std::vector<int> avisos;  // what the change event hears, in order
  };
  const Caso casos[] = {
      {"se elige la fila 2", [&] { selecciona(2); }, 2, {2}},
      // The list view takes the selection from row 2 before giving it to row 3: no 0 between.
      {"la flecha abajo pasa a la 3", [&] { SendMessageW(lista, WM_KEYDOWN, VK_DOWN, 0); }, 3, {3}},
      {"la ventana elige la 1", [&] { v.Control("Rejilla").SetValor(1); }, 1, {1}},
      {"la misma fila otra vez", [&] { v.Control("Rejilla").SetValor(1); }, 1, {}},
      {"una fila que no existe", [&] { v.Control("Rejilla").SetValor(9); }, 0, {0}},
      {"se elige la 3 y se vacía",
       [&] {
         selecciona(3);
         v.Control("Rejilla").DeleteAllItems();
       },
       0,
       {3, 0}},
      {"filas nuevas no eligen nada",
       [&] {
         v.Control("Rejilla").AddItem({"1", "otra"});
       },
       0,
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.accion);
    filas.clear();
    c.haz();
    v.ProcesaMensajes();  // what the list view left for later is looked at too
    EXPECT_EQ(v.Control("Rejilla").Valor(), c.valor);
    EXPECT_EQ(filas, c.avisos);
  }
}

TEST_F(ControlesWin32, ShowingARowScrollsTheList) {
  v.Control("Tab").SetValor(2);
  const HWND lista = H("Rejilla");
  for (int k = 1; k <= 200; ++k) v.Control("Rejilla").AddItem({std::to_string(k), "fila"});
  EXPECT_EQ(SendMessageW(lista, LVM_GETTOPINDEX, 0, 0), 0);
  v.Control("Rejilla").AseguraVisible(150);
  const auto arriba = SendMessageW(lista, LVM_GETTOPINDEX, 0, 0);
  const auto cuantas = SendMessageW(lista, LVM_GETCOUNTPERPAGE, 0, 0);
  EXPECT_GT(arriba, 0);
  EXPECT_LE(arriba, 149);
  EXPECT_GE(arriba + cuantas, 150);
}

TEST_F(ControlesWin32, TheMeterWritesItsPercentage) {
  struct Caso {
    std::int64_t valor;
    std::int64_t maximo;
    const wchar_t* texto;
  };
  const Caso casos[] = {
      {0, 0, L"0%"},  // an empty range
      {5, 0, L"0%"},
      {0, 1000, L"0%"},
      {1, 3, L"33%"},  // whole percentages, rounded down
      {999, 1000, L"99%"},
      {1000, 1000, L"100%"},
      {2000, 1000, L"100%"},  // held within the range
      {-5, 1000, L"0%"},
      {3'000'000'000, 6'000'000'000, L"50%"},  // byte totals past 2^31
      {6'442'450'943, 8'589'934'592, L"74%"},  // 6 GiB - 1 of 8 GiB
      {INT64_MAX / 4, INT64_MAX, L"24%"},
  };
  v.Control("Tab").SetValor(3);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.valor) + " de " + std::to_string(c.maximo));
    v.Control("Medidor").FijaMedidor(c.valor, c.maximo);
    EXPECT_EQ(TextoDe(H("Medidor")), c.texto);
    EXPECT_EQ(W(v.Control("Medidor").Texto()), c.texto);
    // The bar's own position tells the same share.
    PBRANGE rango{};
    SendMessageW(H("Medidor"), PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&rango));
    const auto posicion = SendMessageW(H("Medidor"), PBM_GETPOS, 0, 0);
    EXPECT_EQ(static_cast<int>(static_cast<std::int64_t>(posicion) * 100 / rango.iHigh),
              v.Control("Medidor").Valor());
  }
}

// The meter and a multi-line edit change without painting at once: they stay shown, with what
// changed left to paint with the rest of the window; a hidden one stays hidden.
TEST_F(ControlesWin32, TheMeterAndTheEditsPaintWithTheWindow) {
  struct Caso {
    const char* control;
    int pagina;
    std::function<void(int)> cambia;  // a different change for each k
  };
  const std::string largo(400, 'x');
  const Caso casos[] = {
      {"Medidor", 3, [&](int k) { v.Control("Medidor").FijaMedidor(40 + k, 100); }},
      {"Edicion", 1,
       [&](int k) { v.Control("Edicion").SetTexto(std::to_string(k) + "\n" + largo); }},
      {"Edicion", 1, [&](int k) { v.Control("Edicion").SetTexto(k == 0 ? "" : "uno"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.control);
    v.Control("Tab").SetValor(c.pagina);
    UpdateWindow(v.Hwnd());
    ASSERT_FALSE(GetUpdateRect(H(c.control), nullptr, FALSE));
    c.cambia(0);
    EXPECT_TRUE(IsWindowVisible(H(c.control)));
    EXPECT_TRUE(GetUpdateRect(H(c.control), nullptr, FALSE));
    UpdateWindow(H(c.control));
    EXPECT_FALSE(GetUpdateRect(H(c.control), nullptr, FALSE));

    v.Control(c.control).Hide();
    c.cambia(1);
    EXPECT_EQ(GetWindowLongW(H(c.control), GWL_STYLE) & WS_VISIBLE, 0);
    v.Control(c.control).Show();
  }
  EXPECT_EQ(v.Control("Medidor").Valor(), 41);
  EXPECT_EQ(v.Control("Edicion").Texto(), "uno");
}

TEST_F(ControlesWin32, TheRadioGroupPlacesItsOptionsAndReportsEachChange) {
  v.Control("Tab").SetValor(2);
  EXPECT_EQ(v.Control("Radio").Valor(), 1);
  EXPECT_EQ(SendMessageW(H("Radio", 1), BM_GETCHECK, 0, 0), BST_CHECKED);

  // The first and the last option at their starts, 120 apart; the middle one in the middle of
  // the gap they leave.
  const RECT pestanas = EnCliente(H("Tab"), v.Hwnd());
  const RECT a = EnCliente(H("Radio", 1), v.Hwnd());
  const RECT b = EnCliente(H("Radio", 2), v.Hwnd());
  const RECT c = EnCliente(H("Radio", 3), v.Hwnd());
  EXPECT_EQ(a.left - pestanas.left, 10);
  EXPECT_EQ(c.left - pestanas.left, 250);
  EXPECT_EQ(a.top - pestanas.top, 30);
  EXPECT_NEAR(b.left - a.right, c.left - b.right, 1);
  EXPECT_GT(b.left, a.right);

  struct Caso {
    const char* accion;
    std::function<void()> haz;
    int valor;
    int avisos;
  };
  const Caso casos[] = {
      {"clic en la segunda", [&] { SendMessageW(H("Radio", 2), BM_CLICK, 0, 0); }, 2, 1},
      {"clic otra vez en la segunda", [&] { SendMessageW(H("Radio", 2), BM_CLICK, 0, 0); }, 2, 0},
      {"la ventana marca la tercera", [&] { v.Control("Radio").SetValor(3); }, 3, 1},
      {"la ventana marca la tercera otra vez", [&] { v.Control("Radio").SetValor(3); }, 3, 0},
      {"una opción que no existe", [&] { v.Control("Radio").SetValor(7); }, 3, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.accion);
    cambiosRadio = 0;
    k.haz();
    EXPECT_EQ(v.Control("Radio").Valor(), k.valor);
    EXPECT_EQ(cambiosRadio, k.avisos);
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(SendMessageW(H("Radio", n), BM_GETCHECK, 0, 0) == BST_CHECKED, n == k.valor);
  }
}

TEST_F(ControlesWin32, AClickOnTheLinkOpensItsAddress) {
  v.Control("Tab").SetValor(1);
  SendMessageW(H("Liga"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  SendMessageW(H("Liga"), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  ASSERT_EQ(dialogos.direcciones.size(), 1u);
  EXPECT_EQ(dialogos.direcciones[0], "https://example.org/ñ");
}

// A drop as the shell hands it: a DROPFILES block with the names in UTF-16, one after another,
// ended by an empty one.
HGLOBAL Soltado(const std::vector<std::wstring>& nombres) {
  std::wstring lista;
  for (const std::wstring& n : nombres) lista += n + L'\0';
  lista += L'\0';
  const std::size_t bytes = sizeof(DROPFILES) + lista.size() * sizeof(wchar_t);
  HGLOBAL memoria = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  auto* soltado = static_cast<DROPFILES*>(GlobalLock(memoria));
  soltado->pFiles = sizeof(DROPFILES);
  soltado->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(soltado) + sizeof(DROPFILES), lista.data(),
              lista.size() * sizeof(wchar_t));
  GlobalUnlock(memoria);
  return memoria;
}

TEST_F(ControlesWin32, DroppedFilesArriveInUtf8AndInOrder) {
  std::vector<std::string> recibidos;
  v.AcceptFiles([&](const std::vector<std::string>& rutas) { recibidos = rutas; });
  EXPECT_NE(GetWindowLongW(v.Hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  SendMessageW(v.Hwnd(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(
                   Soltado({L"C:\\N\u00F3mina\\resultados a\u00F1o.txt", L"C:\\otro.zip"})),
               0);
  EXPECT_EQ(recibidos,
            (std::vector<std::string>{"C:\\Nómina\\resultados año.txt", "C:\\otro.zip"}));
}

TEST_F(ControlesWin32, ClosingAsksFirst) {
  bool permite = false;
  int preguntas = 0;
  v.AlCerrar([&] {
    ++preguntas;
    return permite;
  });
  SendMessageW(v.Hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(preguntas, 1);
  EXPECT_TRUE(IsWindow(v.Hwnd()));
  permite = true;
  const HWND ventana = v.Hwnd();
  SendMessageW(ventana, WM_CLOSE, 0, 0);
  EXPECT_EQ(preguntas, 2);
  EXPECT_FALSE(IsWindow(ventana));
  EXPECT_EQ(v.Hwnd(), nullptr);
}

TEST_F(ControlesWin32, QueuedTasksRunAtThePumpInOrder) {
  std::vector<int> hechas;
  v.Encola([&] { hechas.push_back(1); });
  v.Encola([&] { hechas.push_back(2); });
  EXPECT_TRUE(hechas.empty());
  v.ProcesaMensajes();
  EXPECT_EQ(hechas, (std::vector<int>{1, 2}));
}

TEST_F(ControlesWin32, TabVisitsTheControlsInTheOrderOfTheirDefinition) {
  v.Control("Tab").SetValor(2);
  // From the file box: the button, the tabs, the page shown (radio group, grid), the last button.
  const std::vector<HWND> esperado = {H("Boton"),   H("Tab"),   H("Radio", 1),
                                      H("Rejilla"), H("Salir"), H("Caja")};
  std::vector<HWND> recorrido;
  HWND actual = H("Caja");
  for (std::size_t k = 0; k < esperado.size(); ++k) {
    actual = GetNextDlgTabItem(v.Hwnd(), actual, FALSE);
    recorrido.push_back(actual);
  }
  EXPECT_EQ(recorrido, esperado);
  // A control that is disabled with the focus hands it on.
  SetFocus(H("Boton"));
  v.Control("Boton").Disable();
  EXPECT_EQ(GetFocus(), H("Tab"));
}

// Enter in a text box with an Enter action runs that action, wherever the box is, and not the
// window's default button.
TEST_F(ControlesWin32, EnterInATextBoxRunsItsActionNotTheDefaultButton) {
  v.Control("Salir").SetPorDefecto();
  struct Caso {
    const char* caja;
    int pagina;
    int intros;
    int busquedas;
  };
  const Caso casos[] = {{"Caja", 1, 1, 0}, {"Buscar", 3, 0, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caja);
    v.Control("Tab").SetValor(c.pagina);
    intros = busquedas = salidas = 0;
    SetFocus(H(c.caja));
    Pulsa(v, H(c.caja), VK_RETURN);
    EXPECT_EQ(intros, c.intros);
    EXPECT_EQ(busquedas, c.busquedas);
    EXPECT_EQ(salidas, 0);
  }
}

// The link is a stop of the Tab key, also from the read-only text before it (which is no stop of
// its own, but takes the focus from a click); Enter and Space open its address.
TEST_F(ControlesWin32, TheLinkIsReachedWithTabAndOpenedWithEnterOrSpace) {
  v.Control("Tab").SetValor(1);
  v.Control("Salir").SetPorDefecto();
  EXPECT_EQ(GetNextDlgTabItem(v.Hwnd(), H("Tab"), FALSE), H("Liga"));
  SetFocus(H("Edicion"));
  Pulsa(v, H("Edicion"), VK_TAB);
  EXPECT_EQ(GetFocus(), H("Liga"));
  SetFocus(H("Edicion"));
  ConTecla(VK_SHIFT, [&] { Pulsa(v, H("Edicion"), VK_TAB); });
  EXPECT_EQ(GetFocus(), H("Tab"));

  for (const WPARAM tecla : {VK_RETURN, VK_SPACE}) {
    SCOPED_TRACE(tecla);
    dialogos.direcciones.clear();
    SetFocus(H("Liga"));
    Pulsa(v, H("Liga"), tecla);
    EXPECT_EQ(dialogos.direcciones, (std::vector<std::string>{"https://example.org/ñ"}));
    EXPECT_EQ(salidas, 0);
  }
}

// The pixels a window shows now, as painted (not painted again, as PrintWindow would).
std::vector<std::uint32_t> Pixeles(HWND h) {
  RECT r{};
  GetClientRect(h, &r);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = r.right;
  info.bmiHeader.biHeight = -r.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC pantalla = GetDC(h);
  HBITMAP mapa = CreateDIBSection(pantalla, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(pantalla);
  const HGDIOBJ antes = SelectObject(dc, mapa);
  BitBlt(dc, 0, 0, r.right, r.bottom, pantalla, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixeles(p, p + static_cast<std::size_t>(r.right) * r.bottom);
  SelectObject(dc, antes);
  DeleteDC(dc);
  DeleteObject(mapa);
  ReleaseDC(h, pantalla);
  return pixeles;
}

// Rows that change under the list view are painted again: replaced by others of the same count
// (a new filter), the list shows the new ones. Rows that stayed as they were, and the rows above
// one added at the end, are left as painted.
TEST_F(ControlesWin32, TheGridPaintsTheRowsThatChange) {
  v.Control("Tab").SetValor(2);
  const HWND lista = H("Rejilla");
  TControl rejilla = v.Control("Rejilla");
  auto pon = [&](std::vector<std::string> textos) {
    rejilla.DeleteAllItems();
    for (std::size_t k = 0; k < textos.size(); ++k)
      rejilla.AddItem({std::to_string(k + 1), textos[k]});
  };
  pon({"aaaa", "bbbb", "cccc", "dddd"});
  v.ProcesaMensajes();
  UpdateWindow(lista);

  struct Caso {
    const char* cambio;
    std::function<void()> haz;
    const char* filas;  // rows 1 to 4: x painted again, - left as it was, ? either
  };
  const Caso casos[] = {
      {"otras filas, tantas como antes",
       [&] {
         pon({"WWWWWWWW", "MMMMMMMM", "WWWWWWWW", "MMMMMMMM"});
       },
       "xxxx"},
      {"las mismas filas otra vez",
       [&] {
         pon({"WWWWWWWW", "MMMMMMMM", "WWWWWWWW", "MMMMMMMM"});
       },
       "----"},
      {"cambia la tercera",
       [&] {
         pon({"WWWWWWWW", "MMMMMMMM", "c", "MMMMMMMM"});
       },
       "--x?"},
      {"una fila más al final",
       [&] {
         rejilla.AddItem({"5", "eeee"});
       },
       "----"},
      {"una fila menos",
       [&] {
         pon({"WWWWWWWW", "MMMMMMMM", "c"});
       },
       "---x"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cambio);
    UpdateWindow(lista);
    ASSERT_FALSE(GetUpdateRect(lista, nullptr, FALSE));
    c.haz();
    // The list view learns its rows from a posted message; the painting waits.
    for (MSG m; PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE);)
      DispatchMessageW(&m);
    ASSERT_EQ(SendMessageW(lista, LVM_GETITEMCOUNT, 0, 0), rejilla.ItemCount());
    HRGN pendiente = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(lista, pendiente, FALSE);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("fila " + std::to_string(k + 1));
      // A row's place, whether or not the list still has it.
      RECT fila{};
      fila.left = LVIR_BOUNDS;
      SendMessageW(lista, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&fila));
      OffsetRect(&fila, 0, k * (fila.bottom - fila.top));
      HRGN resto = CreateRectRgnIndirect(&fila);
      const bool entera = CombineRgn(resto, resto, pendiente, RGN_DIFF) == NULLREGION;
      const bool tocada = RectInRegion(pendiente, &fila) != FALSE;
      DeleteObject(resto);
      if (c.filas[k] == 'x') {
        EXPECT_TRUE(entera);
      } else if (c.filas[k] == '-') {
        EXPECT_FALSE(tocada);
      }
    }
    DeleteObject(pendiente);
    // What is painted now is what a full repaint paints.
    UpdateWindow(lista);
    const std::vector<std::uint32_t> pintado = Pixeles(lista);
    RedrawWindow(lista, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_TRUE(Pixeles(lista) == pintado);
  }
}

TEST_F(ControlesWin32, TheFontIsTheSystemsMessageFont) {
  NONCLIENTMETRICSW metricas{};
  metricas.cbSize = sizeof(metricas);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metricas), &metricas, 0));
  for (const char* control : {"Etiqueta", "Caja", "Boton", "Rejilla"}) {
    SCOPED_TRACE(control);
    LOGFONTW fuente{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(H(control), WM_GETFONT, 0, 0)), sizeof(fuente),
               &fuente);
    EXPECT_STREQ(fuente.lfFaceName, metricas.lfMessageFont.lfFaceName);
    EXPECT_EQ(fuente.lfHeight, metricas.lfMessageFont.lfHeight);
  }
}

}  // namespace

namespace {

// What the window offers beyond plain controls: several selected rows, Ctrl+C, a double click on a
// row, a stretching column, tooltips, context menus, the default button, F1, the clipboard, the
// settings kept between runs, text selection and an edit in the fixed-width font.
class UsoWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    v.InstalaDialogos(&dialogos);
    v.DefineVentana("Uso", "Uso", 500, 300);
    v.DefineEtiqueta("Etiqueta", kEnVentana, {10, 10, 200, 19}, "C:\\…\\archivo.txt");
    v.DefineRejilla(
        "Varias", kEnVentana, {10, 40, 480, 120},
        {{"Línea", 60, Alineacion::kDerecha}, {"Texto", 300, Alineacion::kIzquierda, true}},
        "TOPLEFTRIGHT", [this](int n) { filas.push_back(n); },
        OpcionesRejilla{.lVarias = true,
                        .alActivarFila = [this](int n) { activadas.push_back(n); },
                        .alCopiar = [this] { ++copias; },
                        .alOrdenar = [this](int c) { ordenes.push_back(c); }});
    v.DefineEdicion("Fija", kEnVentana, {10, 170, 480, 80}, "uno\ndos\ntres", "", true,
                    EstiloEdicion{.lDesplaza = true, .lMonoespaciada = true});
    v.DefineBoton("Boton", kEnVentana, {320, 260, 80, 25}, "&Analizar", "", [this] { ++pulsos; });
    v.DefineBoton("Otro", kEnVentana, {410, 260, 80, 25}, "&Salir", "", [this] { ++salidas; });
    v.DefineRejilla("Sola", kEnVentana, {10, 255, 200, 40}, {{"Uno", 60}, {"Dos", 100}}, "",
                    [](int) {});
    for (int k = 1; k <= 5; ++k) {
      v.Control("Varias").AddItem({std::to_string(k), "fila"});
      v.Control("Sola").AddItem({std::to_string(k), "fila"});
    }
    ShowWindow(v.Hwnd(), SW_SHOWNORMAL);
    v.ProcesaMensajes();
  }

  HWND H(std::string_view nombre) const { return v.HwndDe(nombre); }

  void Estado(int fila, UINT estado, UINT mascara) {
    LVITEMW item{};
    item.stateMask = mascara;
    item.state = estado;
    SendMessageW(H("Varias"), LVM_SETITEMSTATE, static_cast<WPARAM>(fila - 1),
                 reinterpret_cast<LPARAM>(&item));
    v.ProcesaMensajes();
  }

  TVentanaWin32 v;
  DialogosAnotados dialogos;
  std::vector<int> filas;
  std::vector<int> activadas;
  std::vector<int> ordenes;  // header clicks
  int copias = 0;
  int pulsos = 0;
  int salidas = 0;
};

TEST_F(UsoWin32, SeveralRowsSelectedTheCurrentIsTheFocusedOne) {
  struct Caso {
    const char* accion;
    std::function<void()> haz;
    std::vector<int> elegidas;
    int valor;
  };
  const Caso casos[] = {
      {"se elige la 2",
       [&] { Estado(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); },
       {2},
       2},
      {"se añade la 4",
       [&] { Estado(4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); },
       {2, 4},
       4},
      {"la 4 se quita", [&] { Estado(4, 0, LVIS_SELECTED); }, {2}, 2},
      {"la ventana elige la 5 sola", [&] { v.Control("Varias").SetValor(5); }, {5}, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.accion);
    c.haz();
    v.ProcesaMensajes();
    EXPECT_EQ(v.Control("Varias").FilasElegidas(), c.elegidas);
    EXPECT_EQ(v.Control("Varias").Valor(), c.valor);
    ASSERT_FALSE(filas.empty());
    EXPECT_EQ(filas.back(), c.valor);
  }
  EXPECT_EQ(filas, (std::vector<int>{2, 4, 2, 5}));
}

TEST_F(UsoWin32, CtrlCAndDoubleClickInTheGrid) {
  SetFocus(H("Varias"));
  ConTecla(VK_CONTROL, [&] { SendMessageW(H("Varias"), WM_KEYDOWN, 'C', 0); });
  EXPECT_EQ(copias, 1);
  SendMessageW(H("Varias"), WM_KEYDOWN, 'C', 0);  // C alone copies nothing
  EXPECT_EQ(copias, 1);

  RECT fila{};
  fila.left = LVIR_BOUNDS;
  SendMessageW(H("Varias"), LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&fila));
  const LPARAM punto = MAKELPARAM(fila.left + 80, (fila.top + fila.bottom) / 2);
  SendMessageW(H("Varias"), WM_LBUTTONDOWN, MK_LBUTTON, punto);
  SendMessageW(H("Varias"), WM_LBUTTONUP, 0, punto);
  SendMessageW(H("Varias"), WM_LBUTTONDBLCLK, MK_LBUTTON, punto);
  SendMessageW(H("Varias"), WM_LBUTTONUP, 0, punto);
  v.ProcesaMensajes();
  EXPECT_EQ(activadas, (std::vector<int>{3}));
  EXPECT_EQ(v.Control("Varias").Valor(), 3);
}

TEST_F(UsoWin32, TheStretchingColumnTakesTheWidthGained) {
  EXPECT_EQ(SendMessageW(H("Varias"), LVM_GETCOLUMNWIDTH, 2, 0), 300);
  RECT r{};
  GetWindowRect(v.Hwnd(), &r);
  SetWindowPos(v.Hwnd(), nullptr, 0, 0, r.right - r.left + 120, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER);
  v.ProcesaMensajes();
  EXPECT_EQ(SendMessageW(H("Varias"), LVM_GETCOLUMNWIDTH, 1, 0), 60);
  EXPECT_EQ(SendMessageW(H("Varias"), LVM_GETCOLUMNWIDTH, 2, 0), 420);
}

TEST_F(UsoWin32, TheTooltipShowsOverTheControl) {
  v.Control("Etiqueta").SetAyuda("C:\\Nómina\\año 2024\\archivo.txt");
  const HWND ayudas = v.HwndAyudas();
  ASSERT_NE(ayudas, nullptr);
  EXPECT_EQ(SendMessageW(ayudas, TTM_GETTOOLCOUNT, 0, 0), 1);
  wchar_t texto[256] = {};
  TTTOOLINFOW herramienta{};
  herramienta.cbSize = sizeof(herramienta);
  herramienta.hwnd = v.Hwnd();
  herramienta.uId = reinterpret_cast<UINT_PTR>(H("Etiqueta"));
  herramienta.lpszText = texto;
  SendMessageW(ayudas, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&herramienta));
  EXPECT_STREQ(texto, L"C:\\N\u00F3mina\\a\u00F1o 2024\\archivo.txt");
  // The label answers the mouse, so that the tooltip sees it.
  EXPECT_NE(GetWindowLongW(H("Etiqueta"), GWL_STYLE) & SS_NOTIFY, 0);
  v.Control("Etiqueta").SetAyuda("");
  EXPECT_EQ(SendMessageW(ayudas, TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(UsoWin32, TheContextMenuRunsTheOptionChosen) {
  std::vector<std::string> elegidas;
  v.Control("Varias").SetMenu({{"&Copiar", [&] { elegidas.push_back("Copiar"); }},
                               {"Copiar &todo", [&] { elegidas.push_back("Copiar todo"); }}});
  struct Caso {
    const char* como;
    std::vector<WPARAM> teclas;  // typed into the open menu
    std::vector<std::string> elegidas;
  };
  const Caso casos[] = {
      {"la tecla de acceso", {'T'}, {"Copiar todo"}},
      {"flecha abajo y Enter", {VK_DOWN, VK_RETURN}, {"Copiar"}},
      {"Escape", {VK_ESCAPE}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    elegidas.clear();
    // The keys wait in the queue; the menu's own loop reads them once it is open.
    for (WPARAM tecla : c.teclas) {
      if (tecla >= 'A' && tecla <= 'Z') {
        PostMessageW(H("Varias"), WM_CHAR, tecla + ('a' - 'A'), 0);
      } else {
        PostMessageW(H("Varias"), WM_KEYDOWN, tecla, 0);
      }
    }
    // The menu key: the menu opens at the control.
    SendMessageW(H("Varias"), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(H("Varias")), -1);
    v.ProcesaMensajes();
    EXPECT_EQ(elegidas, c.elegidas);
  }
}

TEST_F(UsoWin32, EnterPressesTheDefaultButtonAndTheWindowsKeysWork) {
  v.Control("Boton").SetPorDefecto();
  EXPECT_NE(GetWindowLongW(H("Boton"), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);
  EXPECT_EQ(LOWORD(SendMessageW(v.Hwnd(), DM_GETDEFID, 0, 0)), GetDlgCtrlID(H("Boton")));
  // Enter with the focus on the other button (a grid keeps Enter: see the test after this one).
  pulsos = 0;
  SetFocus(H("Otro"));
  Pulsa(v, H("Otro"), VK_RETURN);
  EXPECT_EQ(pulsos, 1);
  // Not while it is disabled.
  pulsos = 0;
  v.Control("Boton").Disable();
  Pulsa(v, H("Otro"), VK_RETURN);
  EXPECT_EQ(pulsos, 0);

  int ayudas = 0;
  v.Atajo(Tecla::kF1, [&] { ++ayudas; });
  PostMessageW(H("Fija"), WM_KEYDOWN, VK_F1, 0);
  PostMessageW(H("Varias"), WM_KEYDOWN, VK_F1, 0);
  v.ProcesaMensajes();
  EXPECT_EQ(ayudas, 2);

  // Ctrl+Tab, Ctrl+Page Down and the same with Shift or Page Up, wherever the focus is; Tab alone
  // still moves the focus.
  int siguientes = 0, anteriores = 0;
  v.Atajo(Tecla::kPaginaSiguiente, [&] { ++siguientes; });
  v.Atajo(Tecla::kPaginaAnterior, [&] { ++anteriores; });
  for (const char* foco : {"Fija", "Varias", "Otro"}) {
    SCOPED_TRACE(foco);
    ConTecla(VK_CONTROL, [&] {
      for (const WPARAM tecla : {VK_TAB, VK_NEXT, VK_PRIOR}) {
        PostMessageW(H(foco), WM_KEYDOWN, tecla, 0);
        v.ProcesaMensajes();
      }
      ConTecla(VK_SHIFT, [&] {
        PostMessageW(H(foco), WM_KEYDOWN, VK_TAB, 0);
        v.ProcesaMensajes();
      });
    });
  }
  EXPECT_EQ(siguientes, 6);
  EXPECT_EQ(anteriores, 6);
  SetFocus(H("Varias"));
  PostMessageW(H("Varias"), WM_KEYDOWN, VK_TAB, 0);
  v.ProcesaMensajes();
  EXPECT_EQ(siguientes, 6);
  EXPECT_NE(GetFocus(), H("Varias"));
}

// Enter on a grid is the grid's: it activates the current row when the grid has that action and
// does nothing otherwise; the window's default button never hears it.
TEST_F(UsoWin32, EnterInAGridActivatesItsRowNotTheDefaultButton) {
  v.Control("Boton").SetPorDefecto();
  v.Control("Varias").SetValor(3);
  v.Control("Sola").SetValor(2);
  v.ProcesaMensajes();
  struct Caso {
    const char* rejilla;
    std::vector<int> activadas;
  };
  const Caso casos[] = {{"Varias", {3}}, {"Sola", {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rejilla);
    activadas.clear();
    pulsos = 0;
    SetFocus(H(c.rejilla));
    Pulsa(v, H(c.rejilla), VK_RETURN);
    EXPECT_EQ(activadas, c.activadas);
    EXPECT_EQ(pulsos, 0);
    EXPECT_EQ(GetFocus(), H(c.rejilla));
  }
}

// A plain letter typed while a button has the focus is no access key, neither of that button nor
// of another: only Alt with the letter presses a button.
TEST_F(UsoWin32, ALetterWithoutAltPressesNoButton) {
  struct Caso {
    const char* foco;
    UINT mensaje;  // WM_CHAR: the letter alone; WM_SYSCHAR: with Alt
    WPARAM letra;
    int pulsos;   // "&Analizar"
    int salidas;  // "&Salir"
  };
  const Caso casos[] = {
      {"Boton", WM_CHAR, 's', 0, 0},    {"Boton", WM_CHAR, 'a', 0, 0},
      {"Otro", WM_CHAR, 'a', 0, 0},     {"Otro", WM_CHAR, 'S', 0, 0},
      {"Boton", WM_SYSCHAR, 's', 0, 1}, {"Otro", WM_SYSCHAR, 'a', 1, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.foco) + (c.mensaje == WM_SYSCHAR ? " Alt+" : " ") +
                 static_cast<char>(c.letra));
    pulsos = salidas = 0;
    SetFocus(H(c.foco));
    PostMessageW(H(c.foco), c.mensaje, c.letra, c.mensaje == WM_SYSCHAR ? 1 << 29 : 0);
    v.ProcesaMensajes();
    EXPECT_EQ(pulsos, c.pulsos);
    EXPECT_EQ(salidas, c.salidas);
  }
}

// Tab and Shift+Tab leave a read-only edit for the next control and the previous one; Tab into
// it leaves its selection as the window made it.
TEST_F(UsoWin32, TabLeavesAReadOnlyEdit) {
  struct Caso {
    bool atras;
    const char* siguiente;
  };
  for (const Caso& c : {Caso{false, "Boton"}, Caso{true, "Varias"}}) {
    SCOPED_TRACE(c.atras ? "Mayúsculas+Tab" : "Tab");
    SetFocus(H("Fija"));
    if (c.atras) {
      ConTecla(VK_SHIFT, [&] { Pulsa(v, H("Fija"), VK_TAB); });
    } else {
      Pulsa(v, H("Fija"), VK_TAB);
    }
    EXPECT_EQ(GetFocus(), H(c.siguiente));
  }
  v.Control("Fija").Selecciona(4, 3);
  SetFocus(H("Boton"));
  ConTecla(VK_SHIFT, [&] { Pulsa(v, H("Boton"), VK_TAB); });
  ASSERT_EQ(GetFocus(), H("Fija"));
  DWORD inicio = 0, fin = 0;
  SendMessageW(H("Fija"), EM_GETSEL, reinterpret_cast<WPARAM>(&inicio),
               reinterpret_cast<LPARAM>(&fin));
  EXPECT_EQ(inicio, 5u);
  EXPECT_EQ(fin, 8u);
}

TEST_F(UsoWin32, AClickOnTheHeaderAsksToSortAndTheMarkShows) {
  const auto cabecera = reinterpret_cast<HWND>(SendMessageW(H("Varias"), LVM_GETHEADER, 0, 0));
  auto clic = [&](int columna) {
    RECT r{};
    SendMessageW(cabecera, HDM_GETITEMRECT, static_cast<WPARAM>(columna),
                 reinterpret_cast<LPARAM>(&r));
    const LPARAM punto = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(cabecera, WM_LBUTTONDOWN, MK_LBUTTON, punto);
    SendMessageW(cabecera, WM_LBUTTONUP, 0, punto);
    v.ProcesaMensajes();
  };
  clic(2);
  clic(1);
  EXPECT_EQ(ordenes, (std::vector<int>{2, 1}));
  // Only a grid that sorts has header buttons to press.
  EXPECT_EQ(GetWindowLongW(H("Varias"), GWL_STYLE) & LVS_NOSORTHEADER, 0);
  EXPECT_NE(GetWindowLongW(H("Sola"), GWL_STYLE) & LVS_NOSORTHEADER, 0);

  auto marca = [&](int columna) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(cabecera, HDM_GETITEMW, static_cast<WPARAM>(columna),
                 reinterpret_cast<LPARAM>(&item));
    return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
  };
  struct Caso {
    int columna;
    bool ascendente;
    std::vector<int> marcas;  // header items 1 and 2 (item 0 is the empty first column)
  };
  const Caso casos[] = {
      {2, false, {0, HDF_SORTDOWN}}, {1, true, {HDF_SORTUP, 0}}, {0, true, {0, 0}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    v.Control("Varias").MarcaOrden(c.columna, c.ascendente);
    EXPECT_EQ(marca(0), 0);
    EXPECT_EQ((std::vector<int>{marca(1), marca(2)}), c.marcas);
  }
}

// A cell whose text does not fit shows the whole text in a tooltip over the cell once the mouse
// rests on it, in any column and whatever its alignment; one that fits shows none. Leaving the
// grid, or scrolling it, puts the tooltip away.
TEST_F(UsoWin32, ACutCellShowsItsWholeTextUnderTheMouse) {
  const std::string larga =
      "La clave de percepción ó deducción 'A123' no es válida para el tipo de nómina indicado en "
      "el encabezado del archivo.";
  TControl rejilla = v.Control("Varias");
  rejilla.DeleteAllItems();
  rejilla.AddItem({"1", larga});
  rejilla.AddItem({"12,345,678,901,234", "corta"});
  v.ProcesaMensajes();
  struct Caso {
    const char* celda;
    int fila, columna;
    std::string tip;  // "" for none
  };
  const Caso casos[] = {
      {"texto largo, alineado a la izquierda", 0, 2, larga},
      {"texto que cabe", 1, 2, ""},
      {"número largo, alineado a la derecha", 1, 1, "12,345,678,901,234"},
      {"número que cabe", 0, 1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.celda);
    const TipVisto visto = TipDeCelda(v, H("Varias"), c.fila, c.columna);
    EXPECT_EQ(visto.texto, W(c.tip));
    if (c.tip.empty()) continue;
    // In place: over the cell itself.
    RECT celda{};
    celda.top = c.columna;
    celda.left = LVIR_BOUNDS;
    SendMessageW(H("Varias"), LVM_GETSUBITEMRECT, static_cast<WPARAM>(c.fila),
                 reinterpret_cast<LPARAM>(&celda));
    MapWindowPoints(H("Varias"), HWND_DESKTOP, reinterpret_cast<POINT*>(&celda), 2);
    RECT comun{};
    EXPECT_TRUE(IntersectRect(&comun, &celda, &visto.sitio));
    EXPECT_LE(std::abs((visto.sitio.top + visto.sitio.bottom) - (celda.top + celda.bottom)), 8)
        << "in the middle of the row";
  }

  for (const UINT mensaje : {WM_MOUSELEAVE, WM_VSCROLL}) {
    SCOPED_TRACE(mensaje);
    ASSERT_EQ(TipDeCelda(v, H("Varias"), 0, 2).texto, W(larga));
    SendMessageW(H("Varias"), mensaje, mensaje == WM_VSCROLL ? SB_LINEDOWN : 0, 0);
    v.ProcesaMensajes();
    EXPECT_FALSE(IsWindowVisible(v.HwndCeldas()));
  }
  // The pointer goes elsewhere with no message to the grid (the window moved under it).
  ASSERT_EQ(TipDeCelda(v, H("Varias"), 0, 2).texto, W(larga));
  RECT ventana{};
  GetWindowRect(v.Hwnd(), &ventana);
  SetCursorPos(ventana.right + 50, ventana.bottom + 50);
  const ULONGLONG limite = GetTickCount64() + 1500;
  while (IsWindowVisible(v.HwndCeldas()) && GetTickCount64() < limite) {
    v.ProcesaMensajes();
    Sleep(10);
  }
  EXPECT_FALSE(IsWindowVisible(v.HwndCeldas()));
}

// A tooltip near an edge of the screen moves in, whole, at its size.
TEST(DentroDe, MovesJustEnoughToStayInside) {
  const RECT area{0, 0, 1280, 984};  // a work area with a taskbar under it
  struct Caso {
    const char* donde;
    RECT r, esperado;
  };
  const Caso casos[] = {
      {"dentro", {100, 100, 400, 150}, {100, 100, 400, 150}},
      {"pasa el borde derecho", {1100, 100, 1400, 150}, {980, 100, 1280, 150}},
      {"pasa el borde de abajo", {100, 960, 400, 1010}, {100, 934, 400, 984}},
      {"pasa la esquina", {1200, 970, 1500, 1070}, {980, 884, 1280, 984}},
      {"a la izquierda y arriba", {-50, -20, 250, 30}, {0, 0, 300, 50}},
      {"más ancha que el área", {200, 100, 1600, 150}, {0, 100, 1400, 150}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.donde);
    const RECT r = win32::DentroDe(c.r, area);
    EXPECT_EQ(
        (std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
        (std::vector<LONG>{c.esperado.left, c.esperado.top, c.esperado.right, c.esperado.bottom}));
  }
}

// The window in the bottom right corner of the work area: the label's long help and the tip of a
// cell cut short still show whole on the screen.
TEST_F(UsoWin32, TooltipsStayOnTheScreen) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(v.Hwnd(), MONITOR_DEFAULTTONEAREST), &monitor));
  const RECT& trabajo = monitor.rcWork;
  RECT ventana{};
  GetWindowRect(v.Hwnd(), &ventana);
  SetWindowPos(v.Hwnd(), nullptr, trabajo.right - (ventana.right - ventana.left) + 150,
               trabajo.bottom - (ventana.bottom - ventana.top) + 40, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  SetForegroundWindow(v.Hwnd());
  v.ProcesaMensajes();

  std::string ruta = "C:\\";
  for (int k = 1; k <= 8; ++k) ruta += "Carpeta número " + std::to_string(k) + "\\";
  v.Control("Etiqueta").SetAyuda("Archivo: " + ruta + "año.txt");
  RECT etiqueta{};
  GetWindowRect(H("Etiqueta"), &etiqueta);
  SetCursorPos(etiqueta.left + 20, etiqueta.top + 5);
  SendMessageW(H("Etiqueta"), WM_MOUSEMOVE, 0, MAKELPARAM(20, 5));
  const ULONGLONG limite = GetTickCount64() + 3000;
  while (!IsWindowVisible(v.HwndAyudas()) && GetTickCount64() < limite) {
    v.ProcesaMensajes();
    Sleep(10);
  }
  RECT ayuda{};
  ASSERT_TRUE(IsWindowVisible(v.HwndAyudas()));
  GetWindowRect(v.HwndAyudas(), &ayuda);

  TControl rejilla = v.Control("Varias");
  rejilla.DeleteAllItems();
  rejilla.AddItem({"1", std::string(120, 'x') + " fin"});
  v.ProcesaMensajes();
  const TipVisto celda = TipDeCelda(v, H("Varias"), 0, 2);
  ASSERT_FALSE(celda.texto.empty());

  for (const RECT& r : {ayuda, celda.sitio}) {
    EXPECT_GE(r.left, trabajo.left);
    EXPECT_GE(r.top, trabajo.top);
    EXPECT_LE(r.right, trabajo.right);
    EXPECT_LE(r.bottom, trabajo.bottom);
  }
}

// A long help text (a file's full path) is cut into lines that fit the tooltip's width, at the
// path's separators where it can, so that it never runs off the screen.
TEST_F(UsoWin32, ALongTooltipIsSplitIntoLinesThatFit) {
  std::string ruta = "C:\\";
  for (int k = 1; k <= 8; ++k) ruta += "Carpeta número " + std::to_string(k) + "\\";
  ruta += std::string(150, 'x') + "\\" + "año.txt";
  const std::string texto = "Archivo: " + ruta;
  v.Control("Etiqueta").SetAyuda(texto);
  const HWND ayudas = v.HwndAyudas();
  ASSERT_NE(ayudas, nullptr);
  const auto maximo = SendMessageW(ayudas, TTM_GETMAXTIPWIDTH, 0, 0);
  EXPECT_EQ(maximo, 500);

  std::wstring leido(4096, L'\0');
  TTTOOLINFOW herramienta{};
  herramienta.cbSize = sizeof(herramienta);
  herramienta.hwnd = v.Hwnd();
  herramienta.uId = reinterpret_cast<UINT_PTR>(H("Etiqueta"));
  herramienta.lpszText = leido.data();
  SendMessageW(ayudas, TTM_GETTEXTW, leido.size(), reinterpret_cast<LPARAM>(&herramienta));
  leido.resize(wcslen(leido.c_str()));

  HDC dc = GetDC(ayudas);
  const HGDIOBJ antes =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(ayudas, WM_GETFONT, 0, 0)));
  std::wstring junto;
  int lineas = 0;
  for (std::size_t desde = 0; desde <= leido.size();) {
    std::size_t fin = leido.find(L"\r\n", desde);
    if (fin == std::wstring::npos) fin = leido.size();
    const std::wstring linea = leido.substr(desde, fin - desde);
    SIZE medida{};
    GetTextExtentPoint32W(dc, linea.c_str(), static_cast<int>(linea.size()), &medida);
    EXPECT_LE(medida.cx, maximo) << utf16::ToUtf8(linea);
    junto += linea;
    ++lineas;
    desde = fin + 2;
  }
  SelectObject(dc, antes);
  ReleaseDC(ayudas, dc);
  EXPECT_GT(lineas, 2);
  EXPECT_EQ(junto, W(texto)) << "only line breaks are added";
}

// The system's message box: the window's title, and the icon that says how serious it is. A timer
// reads the box from inside its own modal loop and closes it.
struct CajaVista {
  std::wstring titulo;
  HICON icono = nullptr;
  int vistas = 0;
};
CajaVista caja;

BOOL CALLBACK BuscaIcono(HWND h, LPARAM) {
  if ((GetWindowLongW(h, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return TRUE;
  caja.icono = reinterpret_cast<HICON>(SendMessageW(h, STM_GETICON, 0, 0));
  return FALSE;
}

BOOL CALLBACK LeeCaja(HWND h, LPARAM) {
  wchar_t clase[16] = {};
  GetClassNameW(h, clase, 16);
  if (std::wstring_view(clase) != L"#32770" || !IsWindowVisible(h)) return TRUE;
  caja.titulo = TextoDe(h);
  EnumChildWindows(h, BuscaIcono, 0);
  ++caja.vistas;
  PostMessageW(h, WM_COMMAND, IDOK, 0);
  return FALSE;
}

TEST_F(UsoWin32, AMessageCarriesTheWindowsTitleAndTheIconOfItsSeverity) {
  TDialogosWin32 sistema([this] { return v.Hwnd(); });
  v.InstalaDialogos(&sistema);
  v.SetTitulo("Analizador ñ – resultados.txt");
  EXPECT_EQ(TextoDe(v.Hwnd()), L"Analizador \u00F1 \u2013 resultados.txt");
  struct Caso {
    Gravedad gravedad;
    const wchar_t* icono;
  };
  for (const Caso& c :
       {Caso{Gravedad::kError, IDI_ERROR}, Caso{Gravedad::kInformacion, IDI_INFORMATION}}) {
    SCOPED_TRACE(c.gravedad == Gravedad::kError ? "error" : "información");
    caja = {};
    const UINT_PTR reloj = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
      EnumThreadWindows(GetCurrentThreadId(), LeeCaja, 0);
    });
    v.Avisa("No se pudo abrir el archivo.", c.gravedad);
    KillTimer(nullptr, reloj);
    EXPECT_EQ(caja.vistas, 1);
    EXPECT_EQ(caja.titulo, L"Analizador \u00F1 \u2013 resultados.txt");
    EXPECT_NE(caja.icono, nullptr);
    EXPECT_EQ(caja.icono, LoadIconW(nullptr, c.icono));
  }
}

TEST_F(UsoWin32, TheClipboardAndTheSettings) {
  v.Copia("1\tfila ñ\n2\tfila\n");
  ASSERT_TRUE(OpenClipboard(v.Hwnd()));
  const auto* texto = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
  ASSERT_NE(texto, nullptr);
  EXPECT_STREQ(texto, L"1\tfila \u00F1\r\n2\tfila\r\n");
  GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
  CloseClipboard();

  EXPECT_EQ(v.Ajuste("prueba ñ"), "");
  v.GuardaAjuste("prueba ñ", "C:\\Nómina\\año 2024");
  EXPECT_EQ(v.Ajuste("prueba ñ"), "C:\\Nómina\\año 2024");
  // Another window of the program reads it too.
  TVentanaWin32 otra;
  EXPECT_EQ(otra.Ajuste("prueba ñ"), "C:\\Nómina\\año 2024");
  RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Analizador", L"prueba \u00F1");
}

TEST_F(UsoWin32, AnEditSelectsCountingEachLineBreakAsOne) {
  struct Caso {
    int desde, largo;
    DWORD inicio, fin;  // in the edit, where a line break is CR LF
  };
  const Caso casos[] = {{0, 3, 0, 3}, {4, 3, 5, 8}, {8, 4, 10, 14}, {3, 1, 3, 5}, {20, 5, 14, 14}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.desde) + "+" + std::to_string(c.largo));
    v.Control("Fija").Selecciona(c.desde, c.largo);
    DWORD inicio = 0, fin = 0;
    SendMessageW(H("Fija"), EM_GETSEL, reinterpret_cast<WPARAM>(&inicio),
                 reinterpret_cast<LPARAM>(&fin));
    EXPECT_EQ(inicio, c.inicio);
    EXPECT_EQ(fin, c.fin);
  }
}

TEST_F(UsoWin32, TheFixedEditScrollsAndUsesAFixedWidthFace) {
  EXPECT_NE(GetWindowLongW(H("Fija"), GWL_STYLE) & WS_HSCROLL, 0);
  EXPECT_NE(GetWindowLongW(H("Fija"), GWL_STYLE) & ES_AUTOHSCROLL, 0);
  // Nothing to scroll down in a box of a line or two: no vertical bar hides its right end.
  EXPECT_EQ(GetWindowLongW(H("Fija"), GWL_STYLE) & WS_VSCROLL, 0);
  HDC dc = GetDC(H("Fija"));
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(H("Fija"), WM_GETFONT, 0, 0)));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SIZE i{}, m{};
  GetTextExtentPoint32W(dc, L"iiii", 4, &i);
  GetTextExtentPoint32W(dc, L"MMMM", 4, &m);
  ReleaseDC(H("Fija"), dc);
  EXPECT_EQ(i.cx, m.cx) << "every character as wide as the others";
}

}  // namespace
