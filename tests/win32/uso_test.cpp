// What the Windows window offers beyond plain controls, on the real controls under Wine: several
// selected rows, Ctrl+C, a double click on a row, a stretching column, tooltips, context menus,
// the default button and the keys, message boxes, the clipboard, the settings, text selection and
// an edit in the fixed-width font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// A button that is off shows its tooltip all the same (it says why the button is off): the mouse
// over it reaches the window, which hands the move on to the tooltip as the button's.
TEST_F(UsoWin32, AButtonThatIsOffShowsItsTooltip) {
  SetForegroundWindow(v.Hwnd());
  v.Control("Otro").SetAyuda("Analice primero un archivo.");
  v.Control("Otro").Disable();
  v.ProcesaMensajes();
  RECT boton{};
  GetWindowRect(H("Otro"), &boton);
  POINT punto{boton.left + 10, boton.top + 10};
  SetCursorPos(punto.x, punto.y);
  ScreenToClient(v.Hwnd(), &punto);
  SendMessageW(v.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(punto.x, punto.y));
  const HWND ayudas = v.HwndAyudas();
  const ULONGLONG limite = GetTickCount64() + 3000;
  while (!IsWindowVisible(ayudas) && GetTickCount64() < limite) {
    v.ProcesaMensajes();
    Sleep(10);
  }
  ASSERT_TRUE(IsWindowVisible(ayudas));
  TTTOOLINFOW actual{};
  actual.cbSize = sizeof(actual);
  ASSERT_TRUE(SendMessageW(ayudas, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&actual)));
  EXPECT_EQ(actual.uId, reinterpret_cast<UINT_PTR>(H("Otro")));
  // Still there a while later, when the tooltip looks again whether the mouse is on its tool.
  const ULONGLONG despues = GetTickCount64() + 700;
  while (GetTickCount64() < despues) {
    v.ProcesaMensajes();
    Sleep(10);
  }
  EXPECT_TRUE(IsWindowVisible(ayudas));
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

// Enter, through the window's own loop, presses the focused button and no other, and does nothing
// on an edit; the focused button wears the default button's frame while it has the focus.
TEST_F(UsoWin32, EnterPressesTheFocusedButtonAndTheWindowsKeysWork) {
  struct Caso {
    const char* foco;
    int pulsos, salidas;
  };
  for (const Caso& c : {Caso{"Boton", 1, 0}, Caso{"Otro", 0, 1}, Caso{"Fija", 0, 0}}) {
    SCOPED_TRACE(c.foco);
    pulsos = salidas = 0;
    SetFocus(H(c.foco));
    Pulsa(v, H(c.foco), VK_RETURN);
    EXPECT_EQ(pulsos, c.pulsos);
    EXPECT_EQ(salidas, c.salidas);
    for (const char* boton : {"Boton", "Otro"})
      EXPECT_EQ((GetWindowLongW(H(boton), GWL_STYLE) & BS_DEFPUSHBUTTON) != 0,
                std::string_view(boton) == c.foco)
          << boton;
  }
  EXPECT_EQ(SendMessageW(v.Hwnd(), DM_GETDEFID, 0, 0), 0) << "no button takes Enter from elsewhere";

  // Esc runs the window's action for it from every control, the multi-line edit included, which
  // would otherwise ask its parent to close; nothing is hidden.
  int escapes = 0;
  v.Atajo(Tecla::kEscape, [&] { ++escapes; });
  for (const char* foco : {"Fija", "Varias", "Boton"}) {
    SCOPED_TRACE(foco);
    SetFocus(H(foco));
    PostMessageW(H(foco), WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(H(foco), WM_KEYUP, VK_ESCAPE, 0);
    v.ProcesaMensajes();
    EXPECT_TRUE(IsWindowVisible(H(foco)));
  }
  EXPECT_EQ(escapes, 3);
  EXPECT_TRUE(IsWindowVisible(v.Hwnd()));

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
// does nothing otherwise; no button hears it.
TEST_F(UsoWin32, EnterInAGridActivatesItsRowAndPressesNoButton) {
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

// The box that tells where a file went: its own "Abrir carpeta" beside the system's button.
struct OfertaVista {
  std::vector<std::wstring> botones;
  bool abre = false;  // press "Abrir carpeta"; otherwise the system's button
  int vistas = 0;
};
OfertaVista oferta;

BOOL CALLBACK LeeBoton(HWND h, LPARAM) {
  wchar_t clase[16] = {};
  GetClassNameW(h, clase, 16);
  if (std::wstring_view(clase) != L"Button") return TRUE;
  std::wstring texto = TextoDe(h);
  std::erase(texto, L'&');
  oferta.botones.push_back(texto);
  if (oferta.abre && texto == L"Abrir carpeta") PostMessageW(h, BM_CLICK, 0, 0);
  return TRUE;
}

BOOL CALLBACK LeeOferta(HWND h, LPARAM) {
  wchar_t clase[16] = {};
  GetClassNameW(h, clase, 16);
  if (std::wstring_view(clase) != L"#32770" || !IsWindowVisible(h)) return TRUE;
  ++oferta.vistas;
  EnumChildWindows(h, LeeBoton, 0);
  if (!oferta.abre) PostMessageW(h, WM_COMMAND, IDOK, 0);
  return FALSE;
}

TEST_F(UsoWin32, TheSavedFileBoxOffersItsFolder) {
  TDialogosWin32 sistema([this] { return v.Hwnd(); });
  for (const bool abre : {true, false}) {
    SCOPED_TRACE(abre ? "Abrir carpeta" : "el botón del sistema");
    oferta = {};
    oferta.abre = abre;
    const UINT_PTR reloj = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
      if (oferta.vistas == 0) EnumThreadWindows(GetCurrentThreadId(), LeeOferta, 0);
    });
    EXPECT_EQ(sistema.OfreceCarpeta("Analizador", "Se guardó el informe en C:\\informe.html."),
              abre);
    KillTimer(nullptr, reloj);
    EXPECT_EQ(oferta.vistas, 1);
    EXPECT_NE(std::find(oferta.botones.begin(), oferta.botones.end(), L"Abrir carpeta"),
              oferta.botones.end());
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

// A field wider than the edit shows from its start; a narrower one shows whole.
TEST_F(UsoWin32, TheFixedEditShowsTheSelectedFieldFromItsStart) {
  v.Control("Fija").SetTexto(std::string(700, '0'));
  RECT cliente{};
  GetClientRect(H("Fija"), &cliente);
  const auto x = [&](int caracter) {
    return static_cast<short>(LOWORD(SendMessageW(H("Fija"), EM_POSFROMCHAR, caracter, 0)));
  };
  struct Caso {
    int desde, largo;
    bool entera;
  };
  for (const Caso& c : {Caso{300, 150, false}, Caso{600, 10, true}, Caso{263, 30, true}}) {
    SCOPED_TRACE(c.desde);
    v.Control("Fija").Selecciona(c.desde, c.largo);
    EXPECT_GE(x(c.desde), 0);
    EXPECT_LT(x(c.desde), cliente.right);
    if (c.entera) {
      EXPECT_LE(x(c.desde + c.largo - 1), cliente.right);
    }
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
