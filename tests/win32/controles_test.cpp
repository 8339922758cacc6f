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
#include "prueba_win32.h"
#include "utf16.h"
#include "ventana_win32.h"
// After <windows.h>: DROPFILES.
#include <shlobj.h>

namespace {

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
                     "TOPLEFTBOTTOMRIGHT", [this] { paginas.push_back(v.Control("Tab").Valor()); });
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
  std::vector<int> paginas;  // the page shown at each change the tab strip reported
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
TEST_F(ControlesWin32, TheMeterTheEditsAndTheOptionsPaintWithTheWindow) {
  struct Caso {
    const char* control;
    int pagina;
    std::function<void(int)> cambia;  // a different change for each k
    int parte = 0;                    // the window of the control that is watched
  };
  const std::string largo(400, 'x');
  const Caso casos[] = {
      {"Medidor", 3, [&](int k) { v.Control("Medidor").FijaMedidor(40 + k, 100); }},
      {"Edicion", 1,
       [&](int k) { v.Control("Edicion").SetTexto(std::to_string(k) + "\n" + largo); }},
      {"Edicion", 1, [&](int k) { v.Control("Edicion").SetTexto(k == 0 ? "" : "uno"); }},
      {"Radio", 2,
       [&](int k) { v.Control("Radio").SetOpcion(1, "Rechazados (" + std::to_string(k) + ")"); },
       1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.control);
    v.Control("Tab").SetValor(c.pagina);
    UpdateWindow(v.Hwnd());
    ASSERT_FALSE(GetUpdateRect(H(c.control, c.parte), nullptr, FALSE));
    c.cambia(0);
    EXPECT_TRUE(IsWindowVisible(H(c.control, c.parte)));
    EXPECT_TRUE(GetUpdateRect(H(c.control, c.parte), nullptr, FALSE));
    UpdateWindow(H(c.control, c.parte));
    EXPECT_FALSE(GetUpdateRect(H(c.control, c.parte), nullptr, FALSE));

    v.Control(c.control).Hide();
    c.cambia(1);
    EXPECT_EQ(GetWindowLongW(H(c.control, c.parte), GWL_STYLE) & WS_VISIBLE, 0);
    v.Control(c.control).Show();
  }
  EXPECT_EQ(v.Control("Medidor").Valor(), 41);
  EXPECT_EQ(v.Control("Edicion").Texto(), "uno");
  EXPECT_EQ(TextoDe(H("Radio", 1)), L"Rechazados (1)");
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

// Enter in a text box with an Enter action runs that action, wherever the box is, and presses no
// button.
TEST_F(ControlesWin32, EnterInATextBoxRunsItsActionAndPressesNoButton) {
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

// Enter on the tab strip or on an option does nothing: no button is pressed and the option stays.
// The strip tells every change of page, by the keys or by the program, once; a page set again is
// no change.
TEST_F(ControlesWin32, TheTabStripTellsEachNewPageAndEnterThereDoesNothing) {
  v.Control("Tab").SetValor(2);
  for (const HWND foco : {H("Tab"), H("Radio", 2)}) {
    salidas = pulsos = cambiosRadio = 0;
    SetFocus(foco);
    Pulsa(v, foco, VK_RETURN);
    EXPECT_EQ(salidas + pulsos + cambiosRadio, 0);
    EXPECT_EQ(v.Control("Tab").Valor(), 2);
  }
  paginas.clear();
  v.Control("Tab").SetValor(2);
  v.Control("Tab").SetValor(3);
  SetFocus(H("Tab"));
  Pulsa(v, H("Tab"), VK_LEFT);
  EXPECT_EQ(paginas, (std::vector<int>{3, 2}));
  EXPECT_TRUE(IsWindowVisible(H("Rejilla")));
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
