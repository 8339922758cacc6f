// The window as a clerk uses it every day: nothing hidden (the capped list says so, big numbers
// whole, long paths shortened with the name in view), opening by every road, a file that is not a
// results file, copying rows, searching, the keys and the remembered folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "abrevia.h"
#include "archivo_temporal.h"
#include "cp1252.h"
#include "detalle.h"
#include "prueba_logica.h"

namespace {

int Filas(const Ventana& v) {
  return v.t.ItemCount("Resultados");
}

TEST(Aviso, SaysWhenAClassHoldsMoreEntriesThanTheListShows) {
  std::vector<std::string> lineas(1600, Linea("02", "02007000000"));
  lineas.insert(lineas.end(), 3, "corta");
  ArchivoTemporal f(Contenido(lineas));
  Ventana v;
  v.Analiza(f.Path());
  EXPECT_EQ(Filas(v), 1500);
  const std::string aviso = v.Texto("Aviso");
  EXPECT_TRUE(aviso.starts_with("Se muestran las primeras 1,500 de 1,600 entradas.")) << aviso;
  EXPECT_NE(aviso.find("Exportar"), std::string::npos);
  EXPECT_NE(aviso.find("analizador-cli"), std::string::npos);
  // Three not-valid lines: all listed, nothing to say. All entries together pass the cap again.
  v.t.ClicOpcion("Mostrar", 2);
  EXPECT_EQ(Filas(v), 3);
  EXPECT_EQ(v.Texto("Aviso"), "");
  v.t.ClicOpcion("Mostrar", 3);
  EXPECT_TRUE(v.Texto("Aviso").starts_with("Se muestran las primeras 1,500 de 1,603 entradas."));
}

// Counters, byte counts and line numbers past a million keep every digit and separator.
TEST(Numeros, PastAMillionShowWhole) {
  ArchivoTemporal f(std::string(1'000'001, '\n'));
  Ventana v;
  v.Analiza(f.Path());
  EXPECT_EQ(v.Texto("Total"), "1,000,001");
  EXPECT_EQ(v.Texto("Erroneas"), "1,000,001");
  EXPECT_EQ(v.Texto("Bytes_Total"), "Total de bytes: 1,000,001");
  v.t.ClicOpcion("Mostrar", 2);
  EXPECT_TRUE(
      v.Texto("Aviso").starts_with("Se muestran las primeras 1,500 de 1,000,001 entradas."));
}

TEST(Rutas, AreShortenedInTheMiddleKeepingTheName) {
  auto mide = [](const std::string& t) { return static_cast<int>(t.size()); };  // one per byte
  struct Caso {
    std::string texto;
    int ancho;
    std::string esperado;
  };
  const Caso casos[] = {
      {"/a/b/resultados.txt", 40, "/a/b/resultados.txt"},  // fits: unchanged
      {"/home/ana/nomina/2024/resultados.txt", 30, "/home/ana/no…/resultados.txt"},
      {"/home/ana/nomina/2024/resultados.txt", 18, "…/resultados.txt"},  // only the name fits
      {"/home/ana/nomina/2024/resultados.txt", 10, "…dos.txt"},          // not even the name
      {"C:\\Nómina\\año\\resultados ñ.txt", 25,
       "C:\\N…\\resultados ñ.txt"},  // no character is split
  };
  for (const Caso& c : casos) {
    const std::string r = AbreviaEnMedio(c.texto, c.ancho, mide);
    EXPECT_EQ(r, c.esperado) << c.texto << " en " << c.ancho;
    EXPECT_LE(mide(r), c.ancho);
  }
}

TEST(Rutas, ALongPathShowsTheFileNameAndTheWholePathInItsTooltip) {
  ArchivoTemporal f("");
  const auto carpeta = f.Dir() / std::string(150, 'c');
  std::filesystem::create_directories(carpeta);
  const std::string ruta = (carpeta / "resultados.txt").string();
  std::ofstream(ruta, std::ios::binary) << Contenido({Linea("02", "01000000000")});
  Ventana v;
  v.Analiza(ruta);
  const std::string mostrado = v.Texto("L_Archivo1");
  // The folders are separated as the platform separates them ("\\" on Windows).
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  EXPECT_TRUE(mostrado.starts_with("Archivo: " + ruta.substr(0, 1))) << mostrado;
  EXPECT_NE(mostrado.find("…"), std::string::npos);
  EXPECT_TRUE(mostrado.ends_with("…" + sep + "resultados.txt") ||
              mostrado.ends_with("c" + sep + "resultados.txt"))
      << mostrado;
  EXPECT_LE(v.t.MideTexto(mostrado).nAncho, v.t.LugarDe("L_Archivo1").nAncho);
  EXPECT_EQ(v.t.De("L_Archivo1").ayuda, "Archivo: " + ruta);
  // A wider window shows more of it.
  v.t.Redimensiona(Medida{v.t.Exterior().nAncho + 400, v.t.Exterior().nAlto});
  EXPECT_GT(v.Texto("L_Archivo1").size(), mostrado.size());
}

TEST(Abrir, AFileThatCannotBeOpenedLeavesThePreviousResults) {
  ArchivoTemporal f(Contenido({Linea("02", "02007000000"), Linea("02", "02008000000")}));
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(Filas(v), 2);
  const std::string total = v.Texto("Total"), bytes = v.Texto("Bytes_Total");
  v.Analiza(f.Path() + ".falta");
  EXPECT_EQ(v.t.dialogos.mensajes.back(),
            "No se pudo abrir el archivo " + f.Path() + ".falta: no existe");
  EXPECT_EQ(Filas(v), 2);
  EXPECT_EQ(v.Texto("Total"), total);
  EXPECT_EQ(v.Texto("Bytes_Total"), bytes);
  v.t.ClicOpcion("Mostrar", 3);
  v.t.ClicOpcion("Mostrar", 1);
  EXPECT_EQ(Filas(v), 2);
}

TEST(Abrir, ANameWithWildcardsRunsTheFirstMatchInNameOrder) {
  ArchivoTemporal f(Contenido({Linea("02", "02007000000")}), "b-resultados.txt");
  std::ofstream(f.Dir() / "a-resultados.txt", std::ios::binary)
      << Contenido({Linea("01", "01000000000")});
  std::filesystem::create_directory(f.Dir() / "0-carpeta.txt");  // folders never match
  Ventana v;
  v.Analiza((f.Dir() / "*.txt").string());
  EXPECT_EQ(v.Texto("Archivo"), (f.Dir() / "a-resultados.txt").string());
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  EXPECT_EQ(v.Texto("Validas"), "1");
}

// Dropping or choosing the name already in the box shows the arrow again after a run.
TEST(Abrir, DroppingOrChoosingTheSameNameShowsTheArrowAgain) {
  ArchivoTemporal f(Contenido({Linea("02", "01000000000")}));
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_FALSE(v.t.De("Flecha").visible);
  v.t.Suelta({f.Path()});
  EXPECT_TRUE(v.t.De("Flecha").visible);
  v.t.Intro("Archivo");
  ASSERT_FALSE(v.t.De("Flecha").visible);
  v.t.dialogos.respuesta = f.Path();
  v.t.Control("B_Archivo").Click();
  EXPECT_TRUE(v.t.De("Flecha").visible);
  EXPECT_EQ(v.t.Enfocado(), "Analizar");
}

// The open dialog starts in the folder of the last file opened, kept between runs of the program.
TEST(Abrir, TheDialogStartsInTheFolderOfTheLastFileOpened) {
  ArchivoTemporal f(Contenido({Linea("02", "01000000000")}));
  std::string guardada;
  {
    Ventana v;
    v.t.Control("B_Archivo").Click();
    EXPECT_EQ(v.t.dialogos.carpeta, "");
    v.Analiza(f.Path());
    guardada = v.t.ajustes["carpeta"];
  }
  EXPECT_EQ(guardada,
            f.Dir().string() + static_cast<char>(std::filesystem::path::preferred_separator));
  Ventana otra;
  otra.t.ajustes["carpeta"] = guardada;
  otra.t.Control("B_Archivo").Click();
  EXPECT_EQ(otra.t.dialogos.carpeta, guardada);
}

TEST(Abrir, AFileThatIsNotAResultsFileIsSaidSoAndItsLinesShown) {
  std::string azar;
  for (int i = 0; i < 200; ++i)
    azar += static_cast<char>(14 + (i * 73 + 11) % 240);  // no line ends
  ArchivoTemporal f(azar + "\n" + azar + "\n");
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(v.t.dialogos.mensajes.size(), 1u);
  EXPECT_NE(v.t.dialogos.mensajes[0].find("no parece un archivo de resultados"), std::string::npos);
  EXPECT_EQ(v.t.De("Mostrar").valor, 2);
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  EXPECT_EQ(Filas(v), 2);
  EXPECT_EQ(v.t.dialogos.gravedades, std::vector<Gravedad>{Gravedad::kError});
  // Random bytes where one line happens to begin with a known record type, or even to be a
  // whole results line, are still not a results file: most of their lines are not.
  std::vector<std::string> lineas(9, azar.substr(0, 50));
  lineas[3] = "03" + azar.substr(2, 60);
  lineas[6] = Linea("02", "01000000000");
  ArchivoTemporal h(Contenido(lineas));
  Ventana u;
  u.Analiza(h.Path());
  ASSERT_EQ(u.t.dialogos.mensajes.size(), 1u);
  EXPECT_EQ(u.t.dialogos.mensajes[0],
            "Análisis terminado. El archivo no parece un archivo de resultados: solo 1 de sus 9 "
            "líneas tienen la forma de una línea de resultados (700 caracteres, un tipo de "
            "registro de 01 a 06 y el área de estado).");
  EXPECT_EQ(u.t.De("Mostrar").valor, 2);
  // A results file with some bad lines is not called foreign.
  ArchivoTemporal g(Contenido({"basura", Linea("02", "01000000000")}));
  Ventana w;
  w.Analiza(g.Path());
  EXPECT_EQ(w.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  EXPECT_EQ(w.t.De("Mostrar").valor, 1);
}

// Copied rows paste into a spreadsheet one row each: a header row, every column with the
// explanation, no tab or line break inside a cell, plain numbers and codes.
TEST(Lista, SelectedRowsAndAllRowsAreCopiedForASpreadsheet) {
  ArchivoTemporal f(Contenido({Linea("02", "02007000000"),
                               Linea("04", "02008000000", std::string("NUÑE800101HDFRRR09"_w)),
                               Linea("02", "02233000000")}));
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(Filas(v), 3);
  EXPECT_TRUE(v.t.De("Resultados").def.lVarias);
  EXPECT_TRUE(v.t.De("Resultados").def.aColumnas.back().lEstira);  // "Descripción" takes the width
  v.t.ClicFila("Resultados", 1);
  v.t.CtrlClicFila("Resultados", 3);
  v.t.CtrlC("Resultados");
  const std::string encabezado = "Línea\tTipo\tCURP\tCódigo\tDescripción\tExplicación\n";
  const auto& e3 = *v.main.Lista().aPantalla.at(2);
  ASSERT_NE(e3.cExplicacion.find("\r\n"), std::string::npos);  // two sentences, one cell
  const std::string fila1 =
      "1\t02\tABCD800101HDFRRR09\t7\t" + v.t.Celda("Resultados", 1, 5) + "\t\n";
  const std::string fila3 = "3\t02\tABCD800101HDFRRR09\t233\t" + v.t.Celda("Resultados", 3, 5) +
                            "\t" + cp1252::ToUtf8(e3.cExplicacion) + "\n";
  std::string fila3Plana = fila3;
  fila3Plana.replace(fila3Plana.find("\r\n"), 2, " ");
  EXPECT_EQ(v.t.portapapeles, encabezado + fila1 + fila3Plana);
  // The detail follows the current row.
  EXPECT_TRUE(v.t.Control("Comentario").Texto().starts_with("Línea 3"));
  ASSERT_TRUE(v.t.Menu("Resultados", "Copiar todo"));
  EXPECT_EQ(v.t.portapapeles.substr(0, encabezado.size() + fila1.size()), encabezado + fila1);
  EXPECT_NE(v.t.portapapeles.find("\tNUÑE800101HDFRRR09\t8\t"), std::string::npos);
  EXPECT_EQ(std::count(v.t.portapapeles.begin(), v.t.portapapeles.end(), '\n'), 4);
  EXPECT_EQ(std::count(v.t.portapapeles.begin(), v.t.portapapeles.end(), '\r'), 0);
}

// What comes from the file as it is (the CURP, the record type) never reaches a spreadsheet as a
// formula: such a cell starts with an apostrophe.
TEST(Lista, ACellThatWouldBeAFormulaIsCopiedAsText) {
  struct Caso {
    std::string linea;
    std::string tipo, curp;  // as copied
  };
  const Caso casos[] = {
      {Linea("02", "02007000000", "=cmd|'/C calc'!A0"), "02", "'=cmd|'/C calc'!A0X"},
      {Linea("02", "02007000000", "+SUM(A1:A9)XXXXXXX"), "02", "'+SUM(A1:A9)XXXXXXX"},
      {Linea("02", "02007000000", "-2+3XXXXXXXXXXXXXX"), "02", "'-2+3XXXXXXXXXXXXXX"},
      {"@A1 corta", "'@A", "1 corta"},
      {Linea("02", "02007000000"), "02", "ABCD800101HDFRRR09"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea.substr(0, 20));
    ArchivoTemporal f(Contenido({c.linea}));
    Ventana v;
    v.Analiza(f.Path());
    v.t.ClicOpcion("Mostrar", 3);
    ASSERT_GE(Filas(v), 1);
    ASSERT_TRUE(v.t.Menu("Resultados", "Copiar todo"));
    const std::string& copia = v.t.portapapeles;
    const std::string fila = copia.substr(copia.find('\n') + 1);
    EXPECT_TRUE(fila.starts_with("1\t" + c.tipo + "\t" + c.curp + "\t")) << fila;
  }
}

TEST(Lista, SearchNarrowsTheListIgnoringCaseAndAccents) {
  ArchivoTemporal f(Contenido({Linea("02", "02007000000", std::string("GÓMEZ800101HDFRRR"_w)),
                               Linea("02", "02013000000"), "corta",
                               Linea("06", "02013000000", std::string("NUÑE800101HDFRRR09"_w))}));
  Ventana v;
  v.Analiza(f.Path());
  v.t.ClicOpcion("Mostrar", 3);
  ASSERT_EQ(Filas(v), 4);
  struct Caso {
    const char* busqueda;
    std::vector<std::string> lineas;  // the first column of the rows listed
  };
  const Caso casos[] = {
      {"gomez", {"1"}},              // the CURP, without its accent and in any case
      {"ñe8", {"4"}},                // ñ folds to N, in what is typed too
      {"013", {"2", "4"}},           // the code as listed
      {"4", {"4"}},                  // a line number (no CURP, code or title holds a 4)
      {"tamaño", {"3"}},             // the title of a not-valid line
      {"  ", {"1", "2", "3", "4"}},  // blanks alone search nothing
      {"", {"1", "2", "3", "4"}},    // cleared: the filter's list again
  };
  for (const Caso& c : casos) {
    v.t.Escribe("Buscar", c.busqueda);
    std::vector<std::string> lineas;
    for (int n = 1; n <= Filas(v); ++n) lineas.push_back(v.t.Celda("Resultados", n, 1));
    EXPECT_EQ(lineas, c.lineas) << "'" << c.busqueda << "'";
  }
  // The search applies under the chosen filter.
  v.t.Escribe("Buscar", "013");
  v.t.ClicOpcion("Mostrar", 2);
  EXPECT_EQ(Filas(v), 0);
}

// A run that could not read everything says so once, as an error, naming what was lost; the
// meter stays short of full, the byte total is the one it read towards, and the results pages
// say that they cover only the part read.
TEST(Abrir, ARunThatCouldNotReadEverythingEndsSayingSo) {
  std::ifstream zip(FIXTURES_DIR "/zip/infozip_guardado.zip", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(zip)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 4000u);
  ArchivoTemporal f(bytes.substr(0, 3000), "resultados.zip");  // the stored member broken off
  Ventana v;
  std::string totalAlLeer;
  v.AlBombear([&](int) { totalAlLeer = v.Texto("Bytes_Total"); });
  v.Analiza(f.Path());
  const std::string lineas = v.Texto("Total");
  const std::string final = v.Texto("Bytes_Actual");
  EXPECT_EQ(final, "Análisis terminado con errores: el archivo ZIP está dañado. Se analizaron " +
                       lineas + " líneas; lo que sigue a la línea " + lineas + " no se pudo leer.");
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{final});
  EXPECT_EQ(v.t.dialogos.gravedades, std::vector<Gravedad>{Gravedad::kError});
  EXPECT_EQ(v.Texto("Bytes_Total"), totalAlLeer);
  EXPECT_NE(v.t.Porcentaje("Progress"), "100%");
  const auto& medidor = v.t.De("Progress");
  EXPECT_LT(medidor.medidorValor, medidor.medidorMaximo);
  const std::string parcial =
      "El archivo no se leyó completo: los resultados llegan hasta la línea " + lineas + ".";
  EXPECT_TRUE(v.Texto("Aviso").starts_with(parcial)) << v.Texto("Aviso");
  EXPECT_EQ(v.Texto("AvisoResumen"), parcial);
}

TEST(Teclas, F1BringsTheInstructionsForward) {
  Ventana v;
  v.t.PulsaTecla(Tecla::kF1);
  EXPECT_EQ(v.t.De("Tab").valor, 2);
}

// Ctrl+Tab and Ctrl+Shift+Tab go through the pages in turn, round both ends.
TEST(Teclas, CtrlTabGoesThroughThePages) {
  struct Caso {
    int desde;
    Tecla tecla;
    int hasta;
  };
  const Caso casos[] = {
      {1, Tecla::kPaginaSiguiente, 2}, {4, Tecla::kPaginaSiguiente, 5},
      {5, Tecla::kPaginaSiguiente, 1}, {3, Tecla::kPaginaAnterior, 2},
      {1, Tecla::kPaginaAnterior, 5},
  };
  Ventana v;
  for (const Caso& c : casos) {
    v.t.ClicPestana("Tab", c.desde);
    v.t.PulsaTecla(c.tecla);
    EXPECT_EQ(v.t.De("Tab").valor, c.hasta) << "desde la página " << c.desde;
  }
}

}  // namespace
