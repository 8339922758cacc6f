// What the list covers when it is narrowed: a code chosen on the summary page and a search list
// the first matching entries of the whole file, not of what the window keeps, and the notice gives
// the true number of matches; the filters of one file never carry over to the next.
#include <gtest/gtest.h>

#include "archivo_temporal.h"
#include "prueba_logica.h"

namespace {

// A CURP of its own for rejected line n (1-based), so that a search can find one line.
std::string CurpDe(int n) {
  return "ABCD800101HDF" + std::to_string(10000 + n);
}

// `n` lines rejected with code 7, each with its own CURP, and every tenth line (from the tenth)
// rejected with code 13 as well; a line of an unknown type closes the file.
std::string Muchas(int n) {
  std::vector<std::string> lineas;
  for (int i = 1; i <= n; ++i)
    lineas.push_back(Linea("02", i % 10 == 0 ? "02007013000" : "02007000000", CurpDe(i)));
  lineas.push_back(Linea("09", "01000000000"));
  return Contenido(lineas);
}

// The summary's row of a record type and code.
int FilaResumen(const Ventana& v, const std::string& codigo) {
  const auto& filas = v.t.De("PorCodigo").filas;
  for (std::size_t i = 0; i < filas.size(); ++i)
    if (filas[i][1] == codigo) return static_cast<int>(i) + 1;
  return 0;
}

// The window keeps the first 1500 rejections; code 13 has 200 entries over 2000 lines, of which
// the first 150 lie among those kept. Choosing it lists all 200, read again from the file.
TEST(Busqueda, ACodeFromTheSummaryListsItsEntriesOfTheWholeFile) {
  const ArchivoTemporal f(Muchas(2000));
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(v.Texto("Rechazadas"), "2,000");
  const int fila = FilaResumen(v, "013");
  ASSERT_GT(fila, 0);
  EXPECT_EQ(v.t.De("PorCodigo").filas[static_cast<std::size_t>(fila - 1)][2], "200");
  bool medidorVisto = false;
  v.AlBombear([&](int) {
    if (v.t.AlaVista("Tarea")) medidorVisto = true;
  });
  v.t.ClicPestana("Tab", 5);
  v.t.ClicFila("PorCodigo", fila);
  v.t.IntroFila("PorCodigo");  // Enter on the row, as a double click
  EXPECT_TRUE(medidorVisto);
  EXPECT_FALSE(v.t.AlaVista("Tarea"));
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  ASSERT_EQ(v.t.ItemCount("Resultados"), 200);
  EXPECT_EQ(v.t.Celda("Resultados", 1, 1), "10");
  EXPECT_EQ(v.t.Celda("Resultados", 200, 1), "2,000");
  for (const std::string& codigo : v.Columna(4)) EXPECT_EQ(codigo, "013");
  // The entries read again carry their line, for the detail.
  v.t.ClicFila("Resultados", 200);
  EXPECT_TRUE(v.Texto("Comentario").starts_with("Línea 2,000 ")) << v.Texto("Comentario");
  EXPECT_NE(v.Texto("Linea"), "");
  EXPECT_NE(v.Texto("Aviso").find("código 013 en líneas de tipo 02"), std::string::npos);
  EXPECT_NE(v.Texto("Aviso").find("Coinciden 200 entradas de todo el archivo."), std::string::npos)
      << v.Texto("Aviso");
  // The analysis is untouched: its counters and the entries it keeps.
  EXPECT_EQ(v.Texto("Rechazadas"), "2,000");
  EXPECT_EQ(v.Texto("Bytes_Actual"), "Análisis terminado.");
  EXPECT_EQ(v.main.Analizador().aTodos.size(), 1501u);
}

// Typing narrows what the window keeps at once, and the notice says that this is not the whole
// file; Enter searches the whole file, once, and finds what lies beyond what is kept.
TEST(Busqueda, EnterSearchesTheWholeFileAndTypingNeverRereadsIt) {
  const ArchivoTemporal f(Muchas(1600));
  Ventana v;
  v.Analiza(f.Path());
  // A pass over the file begins with its meter at 0, and ends with it further on.
  int lecturas = 0;
  std::int64_t antes = -1;
  v.AlBombear([&](int) {
    if (!v.t.AlaVista("Tarea")) return;
    const std::int64_t valor = v.t.De("Tarea").medidorValor;
    if (valor == 0 && antes != 0) ++lecturas;
    antes = valor;
  });
  const std::string curp = CurpDe(1551);  // beyond the first 1500 rejections
  for (std::size_t n = 1; n <= curp.size(); ++n) v.t.Escribe("Buscar", curp.substr(0, n));
  EXPECT_EQ(lecturas, 0);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 0);
  EXPECT_EQ(v.Texto("Aviso"),
            "Se buscó solo en las primeras 1,500 de 1,760 entradas (coinciden 0): pulse Intro "
            "en Buscar para buscar en todo el archivo.");
  // Under "Todos" the window keeps the first entries of each class: the notice counts those.
  v.t.ClicOpcion("Mostrar", 3);
  EXPECT_EQ(v.Texto("Aviso"),
            "Se buscó solo en 1,501 de 1,761 entradas (las primeras 1,500 de cada clase; "
            "coinciden 0): pulse Intro en Buscar para buscar en todo el archivo.");
  v.t.ClicOpcion("Mostrar", 1);
  v.t.Intro("Buscar");
  EXPECT_EQ(lecturas, 1);
  ASSERT_EQ(v.t.ItemCount("Resultados"), 1);
  EXPECT_EQ(v.t.Celda("Resultados", 1, 1), "1,551");
  EXPECT_EQ(v.t.Celda("Resultados", 1, 3), curp);
  EXPECT_EQ(v.Texto("Aviso"), "Coincide 1 entrada de todo el archivo.");
  // The search holds for the other filters too, without reading again.
  v.t.ClicOpcion("Mostrar", 3);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 1);
  v.t.Intro("Buscar");
  EXPECT_EQ(lecturas, 1);
  // Another text is a new search: what is kept at once, the file on Enter.
  v.t.Escribe("Buscar", "ABCD800101HDF1");
  EXPECT_EQ(v.t.ItemCount("Resultados"), 1500);
  v.t.Intro("Buscar");
  EXPECT_EQ(lecturas, 2);
  EXPECT_EQ(v.Texto("Aviso"),
            "Coinciden 1,760 entradas de todo el archivo; se muestran las primeras 1,500.");
  EXPECT_EQ(v.t.Celda("Resultados", 1500, 1), "1,364");
  // Cleared: the filter's list again, with its own notice.
  v.t.Escribe("Buscar", "");
  EXPECT_EQ(v.t.ItemCount("Resultados"), 1500);
  EXPECT_TRUE(v.Texto("Aviso").starts_with("Se muestran las primeras 1,500 de 1,761 entradas."))
      << v.Texto("Aviso");
}

// When the window keeps every entry, a search needs no file: the list and the count are whole.
TEST(Busqueda, ASmallFileIsSearchedInMemory) {
  const ArchivoTemporal f(Muchas(30));
  Ventana v;
  v.Analiza(f.Path());
  int lecturas = 0;
  v.AlBombear([&](int) { ++lecturas; });
  v.t.Escribe("Buscar", "  " + CurpDe(20).substr(5) + " ");
  EXPECT_EQ(v.Columna(1), (std::vector<std::string>{"20", "20"}));
  EXPECT_EQ(v.Columna(4), (std::vector<std::string>{"007", "013"}));
  EXPECT_EQ(v.Texto("Aviso"), "Coinciden 2 entradas.");
  v.t.Intro("Buscar");
  EXPECT_EQ(lecturas, 0);
}

// A stopped search leaves the list as it was, and says that only the kept entries were searched.
TEST(Busqueda, AStoppedSearchChangesNothing) {
  const ArchivoTemporal f(Muchas(1600));
  Ventana v;
  v.Analiza(f.Path());
  v.t.Escribe("Buscar", CurpDe(1551));
  // Stopped once the search has read a line (the analysis before it pumped too).
  v.AlBombear([&](int) {
    if (v.t.AlaVista("Tarea") && v.t.De("Tarea").medidorValor > 0) v.t.ClicBoton("Detener");
  });
  v.t.Intro("Buscar");
  EXPECT_EQ(v.t.ItemCount("Resultados"), 0);
  EXPECT_TRUE(v.Texto("Aviso").starts_with("Se buscó solo en las primeras 1,500"))
      << v.Texto("Aviso");
  EXPECT_FALSE(v.t.AlaVista("Detener"));
  EXPECT_TRUE(v.t.AlAlcance("Analizar"));
}

// A code chosen on the summary page is dropped by another option, or by a click on "Rechazados"
// itself, which the notice names; a malformed slot is named as such.
TEST(Busqueda, ClickingTheChosenOptionAgainDropsTheCode) {
  const ArchivoTemporal f(Contenido({Linea("02", "02007013000"), Linea("02", "02013000000"),
                                     Linea("02", "02ABC000000"), Linea("02", "01000000000")}));
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(v.t.ItemCount("Resultados"), 4);
  struct Caso {
    std::string codigo;  // the summary's "Cód" cell
    std::string aviso;
    int filas;
  };
  const Caso casos[] = {
      {"013",
       "Se muestran solo los rechazos con el código 013 en líneas de tipo 02. Haga clic en "
       "«Rechazados» para verlos todos. Coinciden 2 entradas.",
       2},
      {"no válido",
       "Se muestran solo los rechazos con un código no válido en líneas de tipo 02. Haga clic en "
       "«Rechazados» para verlos todos. Coincide 1 entrada.",
       1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    v.t.Escribe("Buscar", "NADA DE ESTO");  // a search left over does not hide the code's entries
    v.t.ClicPestana("Tab", 5);
    v.t.DobleClicFila("PorCodigo", FilaResumen(v, c.codigo));
    EXPECT_EQ(v.t.ItemCount("Resultados"), c.filas);
    EXPECT_EQ(v.Texto("Aviso"), c.aviso);
    v.t.ClicOpcion("Mostrar", 1);  // already chosen
    EXPECT_EQ(v.t.ItemCount("Resultados"), 4);
    EXPECT_EQ(v.Texto("Aviso"), "");
  }
}

// Nothing of one file's narrowing is left for the next: a new run lists its rejections.
TEST(Busqueda, AnotherFileStartsWithNoCodeNorSearch) {
  const ArchivoTemporal primero(
      Contenido({Linea("02", "02013000000"), Linea("02", "02007000000")}));
  const ArchivoTemporal segundo(Contenido({Linea("04", "02021000000"), Linea("04", "02022000000")}),
                                "segundo.txt");
  Ventana v;
  v.Analiza(primero.Path());
  v.t.ClicPestana("Tab", 5);
  v.t.DobleClicFila("PorCodigo", FilaResumen(v, "013"));
  ASSERT_EQ(v.t.ItemCount("Resultados"), 1);
  v.t.Escribe("Buscar", "tipo");
  v.Analiza(segundo.Path());
  EXPECT_EQ(v.t.De("Mostrar").valor, 1);
  EXPECT_EQ(v.Texto("Buscar"), "");
  EXPECT_EQ(v.Columna(4), (std::vector<std::string>{"021", "022"}));
  EXPECT_EQ(v.Texto("Aviso"), "");
}

}  // namespace
