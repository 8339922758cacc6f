// The program's real window on Windows' own controls, driven with window messages as a user would
// drive it: the file's name into the box (WM_SETTEXT, a drop, the open-file dialog), "Analizar"
// (BM_CLICK) or Enter, the filter's options, the list's rows. Messages are pumped until the run
// ends; the boxes are answered through the dialog seam. What the window shows is checked against
// the batch command's JSON output on the same file, run under the same Wine.
#include "ventana_main.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "celdas.h"
#include "dialogos_anotados.h"
#include "textos_ventana.h"
#include "utf16.h"
#include "ventana_win32.h"
#include "visible.h"
// After <windows.h>: DROPFILES.
#include <shlobj.h>

namespace {

using json = nlohmann::json;

std::wstring W(const std::string& utf8) {
  return utf16::FromUtf8(utf8).value();
}

std::string TextoDe(HWND h) {
  const int largo = GetWindowTextLengthW(h);
  std::wstring texto(static_cast<std::size_t>(largo) + 1, L'\0');
  texto.resize(static_cast<std::size_t>(GetWindowTextW(h, texto.data(), largo + 1)));
  return utf16::ToUtf8(texto);
}

std::string Recorta(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// 1234567 as "1,234,567".
std::string Agrupado(std::int64_t n) {
  const std::string digitos = std::to_string(n);
  std::string agrupado;
  for (std::size_t k = 0; k < digitos.size(); ++k) {
    if (k > 0 && (digitos.size() - k) % 3 == 0) agrupado += ',';
    agrupado += digitos[k];
  }
  return agrupado;
}

struct SalidaCli {
  std::vector<json> entradas;
  json resumen;
};

// `analizador-cli.exe --json ARCHIVO`, read line by line.
SalidaCli CorreCli(const std::string& archivo) {
  const std::wstring orden = L"\"\"" + W(CLI_PATH) + L"\" --json \"" + W(archivo) + L"\"\"";
  FILE* tubo = _wpopen(orden.c_str(), L"rb");
  SalidaCli salida;
  if (tubo == nullptr) return salida;
  std::string linea;
  for (int c; (c = std::fgetc(tubo)) != EOF;) {
    if (c != '\n') {
      linea += static_cast<char>(c);
      continue;
    }
    json objeto = json::parse(linea);
    if (objeto.contains("resumen")) {
      salida.resumen = objeto["resumen"];
    } else {
      salida.entradas.push_back(std::move(objeto));
    }
    linea.clear();
  }
  _pclose(tubo);
  return salida;
}

// The grid's row as the batch command's entry gives it: line, type, CURP, code, title.
std::vector<std::string> FilaEsperada(const json& e) {
  const int codigo = e["codigo"].get<int>();
  // A malformed slot (a negative code in the JSON) reads "no válido"; a not-valid line has none.
  char cod[16] = "";
  if (codigo > 0) std::snprintf(cod, sizeof(cod), "%03d", codigo);
  if (codigo < 0) std::snprintf(cod, sizeof(cod), "%s", "no válido");
  // What the line brought shows as the batch command's report writes it, control characters as
  // "\x81".
  return {Agrupado(e["linea"].get<std::int64_t>()), Visible(e["tipo"].get<std::string>()),
          Visible(e["curp"].get<std::string>()), cod, e["titulo"].get<std::string>()};
}

// The detail box's text for an entry: line, type and CURP; the code and title; the explanation,
// if any, after a blank line. Lines end in CR LF, as in every edit.
std::string DetalleEsperado(const json& e) {
  const std::vector<std::string> f = FilaEsperada(e);
  std::string texto = "Línea " + f[0] + "     Tipo: " + f[1] + "     CURP: " + f[2] + "\r\n";
  // A slot that holds no code has no code to name here: its title says which slot it is.
  if (e["codigo"].get<int>() > 0) texto += "Código " + f[3] + ": ";
  texto += f[4];
  const std::string explicacion = e["explicacion"].get<std::string>();
  if (explicacion.find_first_not_of(' ') != std::string::npos)
    texto += "\r\n\r\n" + Visible(explicacion, true);
  return texto;
}

std::vector<std::string> FilaDe(HWND lista, int fila) {
  std::vector<std::string> celdas;
  // Column 0 of the list view is an empty one that only carries the row.
  for (int columna = 1; columna <= 5; ++columna) {
    wchar_t texto[1024] = {};
    LVITEMW item{};
    item.iSubItem = columna;
    item.pszText = texto;
    item.cchTextMax = 1024;
    SendMessageW(lista, LVM_GETITEMTEXTW, static_cast<WPARAM>(fila),
                 reinterpret_cast<LPARAM>(&item));
    celdas.push_back(utf16::ToUtf8(texto));
  }
  return celdas;
}

class VentanaMainWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    v.InstalaDialogos(&dialogos);
    principal.Construye();
    ShowWindow(v.Hwnd(), SW_SHOWNORMAL);
    SetForegroundWindow(v.Hwnd());
    v.ProcesaMensajes();
  }

  HWND H(std::string_view nombre, int parte = 0) const { return v.HwndDe(nombre, parte); }

  // Pumps the window's messages until an information box has been answered.
  bool EsperaMensaje(std::size_t cuantos = 1) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (dialogos.mensajes.size() < cuantos) {
      if (std::chrono::steady_clock::now() > limite) return false;
      v.ProcesaMensajes();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
  }

  TVentanaWin32 v;
  DialogosAnotados dialogos;
  TVentanaMain principal{v};
};

std::string Fuente(const char* relativo) {
  return std::string(SOURCE_DIR) + "/" + relativo;
}

class AnalisisComoLaCli : public VentanaMainWin32,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(AnalisisComoLaCli, TheWindowShowsWhatTheBatchCommandWrites) {
  const std::string archivo = Fuente(GetParam());
  const SalidaCli cli = CorreCli(archivo);
  ASSERT_FALSE(cli.resumen.is_null()) << "analizador-cli.exe no respondió";
  ASSERT_EQ(cli.resumen["estado"], "terminado");
  ASSERT_FALSE(cli.entradas.empty());

  SendMessageW(H("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(archivo).c_str()));
  EXPECT_TRUE(IsWindowVisible(H("Flecha"))) << "the arrow shows for an existing file";
  PostMessageW(H("Analizar"), BM_CLICK, 0, 0);
  ASSERT_TRUE(EsperaMensaje());
  EXPECT_EQ(dialogos.mensajes.back(), "Análisis terminado.");

  // The "Análisis" page: counters, bytes, the file and its member, the meter.
  const json& r = cli.resumen;
  struct Etiqueta {
    const char* nombre;
    std::string esperado;
  };
  const std::string miembro = r["miembro"].is_null() ? "" : r["miembro"].get<std::string>();
  const Etiqueta etiquetas[] = {
      {"Validas", Agrupado(r["validas"])},
      {"Rechazadas", Agrupado(r["rechazadas"])},
      {"NoAnalizadas", Agrupado(r["no_analizadas"])},
      {"Erroneas", Agrupado(r["no_validas"])},
      {"Total", Agrupado(r["lineas"])},
      {"Empleados", Agrupado(r["empleados"])},
      {"Bytes_Total", "Total de bytes: " + Agrupado(r["bytes_total"])},
      {"Bytes_Actual", "Análisis terminado."},
      {"L_Archivo1", "Archivo: " + archivo},
      {"L_Archivo2", miembro.empty() ? "" : "Comprimido: " + miembro},
      {"Progress", "100%"},
  };
  for (const Etiqueta& e : etiquetas) {
    SCOPED_TRACE(e.nombre);
    EXPECT_EQ(Recorta(TextoDe(H(e.nombre))), e.esperado);
  }
  EXPECT_EQ(SendMessageW(H("Tab"), TCM_GETCURSEL, 0, 0), 3) << "the results page comes forward";

  // Each filter lists the entries of its class, in the file's order; a row's detail is the
  // entry's full text.
  const HWND lista = H("Resultados");
  for (int opcion = 1; opcion <= 3; ++opcion) {
    SCOPED_TRACE("Mostrar " + std::to_string(opcion));
    SendMessageW(H("Mostrar", opcion), BM_CLICK, 0, 0);
    v.ProcesaMensajes();
    std::vector<const json*> esperadas;
    for (const json& e : cli.entradas)
      if (opcion == 3 || e["clase"].get<int>() == opcion) esperadas.push_back(&e);
    ASSERT_EQ(SendMessageW(lista, LVM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(esperadas.size()));
    for (std::size_t k = 0; k < esperadas.size(); ++k) {
      SCOPED_TRACE("fila " + std::to_string(k + 1));
      EXPECT_EQ(FilaDe(lista, static_cast<int>(k)), FilaEsperada(*esperadas[k]));
      LVITEMW estado{};
      estado.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      estado.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(lista, LVM_SETITEMSTATE, k, reinterpret_cast<LPARAM>(&estado));
      v.ProcesaMensajes();
      EXPECT_EQ(TextoDe(H("Comentario")), DetalleEsperado(*esperadas[k]));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Archivos, AnalisisComoLaCli,
                         ::testing::Values("tests/fixtures/basico.txt",
                                           "examples/resultados_ejemplo.txt",
                                           "examples/resultados_ejemplo.zip"));

std::string CeldaDe(HWND lista, int fila, int columna) {
  wchar_t texto[1024] = {};
  LVITEMW item{};
  item.iSubItem = columna;
  item.pszText = texto;
  item.cchTextMax = 1024;
  SendMessageW(lista, LVM_GETITEMTEXTW, static_cast<WPARAM>(fila), reinterpret_cast<LPARAM>(&item));
  return utf16::ToUtf8(texto);
}

// After a run the list shows the rejections with its first row chosen. A code chosen on the
// summary page (Enter on its row) narrows the list to that code's entries; a click on
// "Rechazados", the option already checked, drops the code again, and the first row is chosen.
TEST_F(VentanaMainWin32, AClickOnTheCheckedOptionDropsTheSummarysCode) {
  const std::string archivo = Fuente("examples/resultados_ejemplo.txt");
  const SalidaCli cli = CorreCli(archivo);
  LRESULT rechazos = 0;
  for (const json& e : cli.entradas) rechazos += e["clase"].get<int>() == 1 ? 1 : 0;
  SendMessageW(H("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(archivo).c_str()));
  PostMessageW(H("Analizar"), BM_CLICK, 0, 0);
  ASSERT_TRUE(EsperaMensaje());
  v.ProcesaMensajes();

  const HWND lista = H("Resultados");
  auto elegida = [&] {
    return SendMessageW(lista, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
  };
  EXPECT_EQ(SendMessageW(H("Mostrar", 1), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(lista, LVM_GETITEMCOUNT, 0, 0), rechazos);
  EXPECT_EQ(elegida(), 0);

  const HWND resumen = H("PorCodigo");
  v.Control("Tab").SetValor(5);
  v.ProcesaMensajes();
  std::string entradas = CeldaDe(resumen, 0, 3);
  std::erase(entradas, ',');
  ASSERT_FALSE(entradas.empty());
  ASSERT_LT(std::stoll(entradas), rechazos) << "the example has more than one code";
  SetFocus(resumen);
  PostMessageW(resumen, WM_KEYDOWN, VK_RETURN, 0);
  v.ProcesaMensajes();
  EXPECT_EQ(SendMessageW(H("Tab"), TCM_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(SendMessageW(lista, LVM_GETITEMCOUNT, 0, 0), std::stoll(entradas));

  SendMessageW(H("Mostrar", 1), BM_CLICK, 0, 0);
  v.ProcesaMensajes();
  EXPECT_EQ(SendMessageW(H("Mostrar", 1), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(lista, LVM_GETITEMCOUNT, 0, 0), rechazos);
  EXPECT_EQ(elegida(), 0);
}

// Both grids show a cell cut short whole in a tooltip: the last column, made narrow as a person
// can drag it, and not the code beside it, which fits.
TEST_F(VentanaMainWin32, BothGridsShowACutCellWhole) {
  SendMessageW(H("Archivo"), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(W(Fuente("examples/resultados_ejemplo.txt")).c_str()));
  PostMessageW(H("Analizar"), BM_CLICK, 0, 0);
  ASSERT_TRUE(EsperaMensaje());
  struct Caso {
    const char* rejilla;
    int pagina;
    int codigo;  // the list view column of the code
    int titulo;  // and of the title, the last one
  };
  for (const Caso& c : {Caso{"Resultados", 4, 4, 5}, Caso{"PorCodigo", 5, 2, 6}}) {
    SCOPED_TRACE(c.rejilla);
    v.Control("Tab").SetValor(c.pagina);
    v.ProcesaMensajes();
    const HWND lista = H(c.rejilla);
    SendMessageW(lista, LVM_SETCOLUMNWIDTH, c.titulo, 80);
    v.ProcesaMensajes();
    const std::string texto = CeldaDe(lista, 0, c.titulo);
    ASSERT_GT(
        SendMessageW(lista, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(W(texto).c_str())),
        80);
    EXPECT_EQ(TipDeCelda(v, lista, 0, c.titulo).texto, W(texto));
    EXPECT_EQ(TipDeCelda(v, lista, 0, c.codigo).texto, L"");
  }
}

TEST_F(VentanaMainWin32, EnterInTheFileBoxAnalyses) {
  const std::string archivo = Fuente("tests/fixtures/basico.txt");
  SendMessageW(H("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(archivo).c_str()));
  SetFocus(H("Archivo"));
  PostMessageW(H("Archivo"), WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(EsperaMensaje());
  EXPECT_EQ(dialogos.mensajes.back(), "Análisis terminado.");
  EXPECT_EQ(Recorta(TextoDe(H("Total"))), Agrupado(CorreCli(archivo).resumen["lineas"]));
}

// Keys through the window's own loop, as a person's keys arrive. Esc in any text of any page hides
// nothing (a multi-line edit would otherwise have its page closed); Enter starts an analysis only
// from the file box or "Analizar", never from the tab strip, an option, a list or a text.
TEST_F(VentanaMainWin32, EscHidesNothingAndEnterIsTheFocusedControls) {
  const std::string archivo = Fuente("examples/resultados_ejemplo.txt");
  SendMessageW(H("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(archivo).c_str()));
  PostMessageW(H("Analizar"), BM_CLICK, 0, 0);
  ASSERT_TRUE(EsperaMensaje());
  v.ProcesaMensajes();
  const LRESULT filas = SendMessageW(H("Resultados"), LVM_GETITEMCOUNT, 0, 0);
  ASSERT_GT(filas, 0);

  const auto pulsa = [&](HWND h, WPARAM tecla) {
    SetFocus(h);
    PostMessageW(h, WM_KEYDOWN, tecla, 0);
    PostMessageW(h, WM_KEYUP, tecla, 0);
    v.ProcesaMensajes();
  };
  struct Caso {
    const char* foco;
    int pagina;
  };
  const Caso textos[] = {{"L_LEAME", 1}, {"L_INSTRUCCIONES", 2}, {"Comentario", 4}, {"Linea", 4},
                         {"Buscar", 4},  {"Resultados", 4},      {"PorCodigo", 5},  {"Archivo", 4}};
  for (const Caso& c : textos) {
    SCOPED_TRACE(c.foco);
    v.Control("Tab").SetValor(c.pagina);
    v.ProcesaMensajes();
    pulsa(H(c.foco), VK_ESCAPE);
    EXPECT_EQ(SendMessageW(H("Tab"), TCM_GETCURSEL, 0, 0), c.pagina - 1);
    EXPECT_TRUE(IsWindowVisible(H(c.foco)));
    EXPECT_TRUE(IsWindow(H(c.foco)));
    v.Control("Tab").SetValor(4);
    v.ProcesaMensajes();
    EXPECT_TRUE(IsWindowVisible(H("Resultados")));
    EXPECT_EQ(SendMessageW(H("Resultados"), LVM_GETITEMCOUNT, 0, 0), filas);
  }
  EXPECT_EQ(dialogos.mensajes.size(), 1u);

  const struct {
    const char* foco;
    int parte;
    int pagina;
    std::size_t corridas;
  } intros[] = {{"Tab", 0, 4, 0},        {"Mostrar", 2, 4, 0}, {"Resultados", 0, 4, 0},
                {"Comentario", 0, 4, 0}, {"L_LEAME", 0, 1, 0}, {"Analizar", 0, 3, 1},
                {"Archivo", 0, 3, 1}};
  for (const auto& c : intros) {
    SCOPED_TRACE(c.foco);
    dialogos.mensajes.clear();
    v.Control("Tab").SetValor(c.pagina);
    v.ProcesaMensajes();
    pulsa(H(c.foco, c.parte), VK_RETURN);
    EXPECT_EQ(dialogos.mensajes.size(), c.corridas);
  }
}

TEST_F(VentanaMainWin32, ABadNameGetsItsMessageAndIsNotAnalysed) {
  struct Caso {
    const char* nombre;
    std::string archivo;
    std::string mensaje;
  };
  const std::string falta = Fuente("tests/fixtures/no existe ñ.txt");
  const Caso casos[] = {
      {"en blanco", "   ", "Seleccione el archivo que se va a analizar."},
      {"un archivo que no existe", falta, "No se pudo abrir el archivo " + falta + ": no existe"},
      {"una carpeta", Fuente("tests/fixtures"),
       "No se pudo abrir el archivo " + Fuente("tests/fixtures") + ": es una carpeta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    dialogos.mensajes.clear();
    SendMessageW(H("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(c.archivo).c_str()));
    EXPECT_FALSE(IsWindowVisible(H("Flecha")));
    PostMessageW(H("Analizar"), BM_CLICK, 0, 0);
    ASSERT_TRUE(EsperaMensaje());
    EXPECT_EQ(dialogos.mensajes.front(), c.mensaje);
    EXPECT_EQ(SendMessageW(H("Resultados"), LVM_GETITEMCOUNT, 0, 0), 0);
    EXPECT_TRUE(IsWindowEnabled(H("Analizar")));
  }
}

TEST_F(VentanaMainWin32, TheNameComesByTheDialogOrByADrop) {
  const std::string archivo = Fuente("examples/resultados_ejemplo.zip");
  dialogos.respuesta = archivo;
  SendMessageW(H("B_Archivo"), BM_CLICK, 0, 0);
  EXPECT_EQ(TextoDe(H("Archivo")), archivo);
  ASSERT_EQ(dialogos.filtros.size(), 4u);
  EXPECT_EQ(dialogos.filtros[0].cPatrones, "*.zip;*.txt;*.acep;*.rech");
  EXPECT_EQ(dialogos.filtros[3].cPatrones, "*.*");
  EXPECT_TRUE(IsWindowVisible(H("Flecha")));

  SendMessageW(H("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  const std::wstring soltado = W(Fuente("tests/fixtures/basico.txt"));
  const std::size_t bytes = sizeof(DROPFILES) + (soltado.size() + 2) * sizeof(wchar_t);
  HGLOBAL memoria = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  auto* d = static_cast<DROPFILES*>(GlobalLock(memoria));
  d->pFiles = sizeof(DROPFILES);
  d->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(d) + sizeof(DROPFILES), soltado.c_str(),
              soltado.size() * sizeof(wchar_t));
  GlobalUnlock(memoria);
  SendMessageW(v.Hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(memoria), 0);
  EXPECT_EQ(W(TextoDe(H("Archivo"))), soltado);
  EXPECT_EQ(GetFocus(), H("Analizar"));
  EXPECT_TRUE(dialogos.mensajes.empty()) << "a drop only fills the box";
}

// A Cyrillic name in a CJK folder, through Windows' wide calls from end to end: the file opens,
// and the window's title, the file on the "Análisis" page, a message box and the folder the next
// open dialog starts in name it whole.
TEST_F(VentanaMainWin32, CyrillicAndCjkNamesShowWhole) {
  wchar_t temporal[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temporal);
  const std::wstring carpeta = std::wstring(temporal) + L"\u7D50\u679C";  // 結果
  CreateDirectoryW(carpeta.c_str(), nullptr);
  const std::wstring archivo = carpeta + L"\\\u043E\u0442\u0447\u0451\u0442.txt";  // отчёт
  ASSERT_TRUE(CopyFileW(W(Fuente("tests/fixtures/basico.txt")).c_str(), archivo.c_str(), FALSE));
  const std::string nombre = utf16::ToUtf8(archivo);

  SendMessageW(H("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(archivo.c_str()));
  PostMessageW(H("Analizar"), BM_CLICK, 0, 0);
  ASSERT_TRUE(EsperaMensaje());
  EXPECT_EQ(dialogos.mensajes.back(), "Análisis terminado.");
  EXPECT_EQ(TextoDe(v.Hwnd()), "отчёт.txt — " + TituloVentana());
  EXPECT_EQ(TextoDe(H("L_Archivo1")), "Archivo: " + nombre);
  EXPECT_EQ(Recorta(TextoDe(H("Total"))), "9");
  EXPECT_EQ(v.Ajuste("carpeta"), utf16::ToUtf8(carpeta) + "\\");

  const std::string falta = utf16::ToUtf8(carpeta) + "\\結果 2.txt";
  SendMessageW(H("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(falta).c_str()));
  PostMessageW(H("Analizar"), BM_CLICK, 0, 0);
  ASSERT_TRUE(EsperaMensaje(2));
  EXPECT_EQ(dialogos.mensajes.back(), "No se pudo abrir el archivo " + falta + ": no existe");
  DeleteFileW(archivo.c_str());
  RemoveDirectoryW(carpeta.c_str());
}

// A results file long enough for a run to pump several times: `lineas` lines of 700 characters.
std::wstring ArchivoLargo(int lineas) {
  wchar_t carpeta[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, carpeta);
  const std::wstring ruta = std::wstring(carpeta) + L"resultados largos \u00F1.txt";
  FILE* f = _wfopen(ruta.c_str(), L"wb");
  const std::string linea = "01" + std::string(698, '0') + "\r\n";
  for (int k = 0; k < lineas; ++k) std::fwrite(linea.data(), 1, linea.size(), f);
  std::fclose(f);
  return ruta;
}

// The user acts during a run, through the window's own messages posted at its first pump (the
// run pumps after every line, so the message is handled a line later, however fast the machine
// reads): "Detener", Esc, "Salir" or the close box stop the run after the line in progress; the
// last two then close the window, with no final box.
TEST(VentanaMainWin32Corrida, DuringARunItCanBeStoppedOrClosed) {
  const std::wstring archivo = ArchivoLargo(2000);
  struct Caso {
    const char* accion;
    std::function<void(TVentanaWin32&)> haz;  // posted to the window at the run's first pump
    bool cierra;
  };
  const Caso casos[] = {
      {"Detener", [](TVentanaWin32& w) { PostMessageW(w.HwndDe("Detener"), BM_CLICK, 0, 0); },
       false},
      {"Esc",
       [](TVentanaWin32& w) {
         const HWND foco = GetFocus() != nullptr ? GetFocus() : w.HwndDe("Archivo");
         PostMessageW(foco, WM_KEYDOWN, VK_ESCAPE, 0);
         PostMessageW(foco, WM_KEYUP, VK_ESCAPE, 0);
       },
       false},
      {"Salir", [](TVentanaWin32& w) { PostMessageW(w.HwndDe("Salir"), BM_CLICK, 0, 0); }, true},
      {"la caja de cerrar", [](TVentanaWin32& w) { PostMessageW(w.Hwnd(), WM_CLOSE, 0, 0); }, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.accion);
    TVentanaWin32 v;
    DialogosAnotados dialogos;
    v.InstalaDialogos(&dialogos);
    TVentanaMain principal(v);
    principal.Construye();
    principal.Analizador().nBombeoMs = 0;
    ShowWindow(v.Hwnd(), SW_SHOWNORMAL);
    const HWND hwnd = v.Hwnd();
    bool hecho = false;
    v.ObservaMensajes([&] {
      if (hecho) return;
      hecho = true;
      c.haz(v);
    });
    SendMessageW(v.HwndDe("Archivo"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(archivo.c_str()));
    SendMessageW(v.HwndDe("Analizar"), BM_CLICK, 0, 0);  // returns when the run has ended
    v.ProcesaMensajes();
    EXPECT_TRUE(hecho);
    EXPECT_EQ(principal.Analizador().Resumen().eEstado, EstadoFinal::kCancelado);
    EXPECT_LT(principal.Analizador().Resumen().nLineas, 2000);
    if (c.cierra) {
      EXPECT_FALSE(IsWindow(hwnd));
      EXPECT_TRUE(dialogos.mensajes.empty());
    } else {
      ASSERT_TRUE(IsWindow(hwnd));
      ASSERT_EQ(dialogos.mensajes.size(), 1u);
      EXPECT_EQ(dialogos.mensajes[0], "¡¡¡ Análisis cancelado !!!");
      EXPECT_EQ(TextoDe(v.HwndDe("Bytes_Actual")).rfind("Análisis cancelado con ", 0), 0u);
      EXPECT_TRUE(IsWindowEnabled(v.HwndDe("Analizar")));
      EXPECT_FALSE(IsWindowVisible(v.HwndDe("Detener")));
    }
  }
  DeleteFileW(archivo.c_str());
}

// What analizador.exe does with a file named on its command line: the window opens and analyses
// it at once. Here the window closes itself when the run's final box is answered.
TEST(VentanaMainWin32Orden, AFileOnTheCommandLineIsAnalysedAtOpening) {
  TVentanaWin32 v;
  DialogosAnotados dialogos;
  v.InstalaDialogos(&dialogos);
  dialogos.alInformar = [&] { v.Encola([&] { v.Release(); }); };
  TVentanaMain principal(v);
  const std::string archivo = Fuente("tests/fixtures/basico.txt");
  principal.New(archivo);  // returns when the window has closed
  ASSERT_EQ(dialogos.mensajes.size(), 1u);
  EXPECT_EQ(dialogos.mensajes[0], "Análisis terminado.");
  EXPECT_EQ(principal.Analizador().Resumen().nLineas,
            CorreCli(archivo).resumen["lineas"].get<std::int64_t>());
  EXPECT_EQ(v.Hwnd(), nullptr);
}

// The window opens inside the work area, larger than its layout where there is room; closed, it
// opens the next time where it was left, maximised if it was.
TEST(VentanaMainWin32Orden, TheWindowOpensWhereItWasLeft) {
  const auto olvida = [] {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Analizador", L"ventana");
  };
  olvida();
  const auto abre = [](const std::function<void(TVentanaWin32&)>& mientras) {
    TVentanaWin32 v;
    DialogosAnotados dialogos;
    v.InstalaDialogos(&dialogos);
    TVentanaMain principal(v);
    v.Encola([&] {
      mientras(v);
      v.Release();
    });
    principal.New();
  };
  Rect area, primero;
  abre([&](TVentanaWin32& v) {
    primero = v.LugarActual().exterior;
    area = v.AreaTrabajo(primero);
    v.Situa({{40, 30, 800, 600}, false});
  });
  EXPECT_GE(primero.x, area.x);
  EXPECT_GE(primero.y, area.y);
  EXPECT_LE(primero.Derecha(), area.Derecha());
  EXPECT_LE(primero.Abajo(), area.Abajo());
  LugarVentana leido;
  abre([&](TVentanaWin32& v) {
    leido = v.LugarActual();
    v.Situa({{60, 20, 700, 560}, false});
    ShowWindow(v.Hwnd(), SW_MAXIMIZE);
  });
  EXPECT_EQ(leido, (LugarVentana{{40, 30, 800, 600}, false}));
  bool maximizada = false;
  abre([&](TVentanaWin32& v) {
    maximizada = IsZoomed(v.Hwnd()) != FALSE;
    leido = v.LugarActual();
  });
  EXPECT_TRUE(maximizada);
  EXPECT_EQ(leido, (LugarVentana{{60, 20, 700, 560}, true}));
  olvida();
}

}  // namespace
