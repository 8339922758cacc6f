// The results page over the toolkit in memory: the filter, the grid's rows and cells, the
// selection that follows the newest row, the detail text, the 1500-row limit and what the window
// keeps in memory.
#include "resultados.h"

#include <gtest/gtest.h>

#include <ostream>

#include "archivo_temporal.h"
#include "prueba_logica.h"

namespace {

const std::string kCurp = "ABCD800101HDFRRR09";

// Five entries from five lines: a rejection (code 7), a short line, a rejected line with code 12
// and a malformed second slot, a line of an invalid type and a valid line.
std::string Mezcla() {
  return Contenido({Linea("02", "02007000000"), "corta", Linea("02", "02012ABC000"),
                    Linea("07", "01000000000"), Linea("01", "01000000000")});
}

// `n` rejected lines and `n` short lines, alternating from a rejected one.
std::string Alternadas(int n) {
  std::vector<std::string> lineas;
  for (int i = 0; i < n; ++i) {
    lineas.push_back(Linea("02", "02007000000"));
    lineas.push_back("corta");
  }
  return Contenido(lineas);
}

std::string Encabezado(const std::string& linea, const std::string& tipo, const std::string& curp) {
  return "Línea " + linea + "     Tipo: " + tipo + "     CURP: " + curp + "\r\n";
}

bool EmpiezaCon(const std::string& texto, const std::string& inicio) {
  return texto.starts_with(inicio);
}

// A grid row as the filter tests read it: line, record type and code.
struct Fila {
  std::string linea, tipo, codigo;
  bool operator==(const Fila&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Fila& f) {
    return os << "{" << f.linea << ", " << f.tipo << ", " << f.codigo << "}";
  }
};

// Each filter lists the entries of its class, in file order.
TEST(Resultados, EachFilterListsItsClassInFileOrder) {
  const Fila rechazo7{"1", "02", "007"}, corta{"2", "co", ""}, rechazo12{"3", "02", "012"},
      hueco{"3", "02", "no válido"}, tipo07{"4", "07", ""};
  struct Caso {
    const char* nombre;
    int filtro;
    std::vector<Fila> filas;
  };
  const Caso casos[] = {
      {"Rechazados", 1, {rechazo7, rechazo12, hueco}},
      {"Líneas no válidas", 2, {corta, tipo07}},
      {"Todos", 3, {rechazo7, corta, rechazo12, hueco, tipo07}},
  };
  const ArchivoTemporal f(Mezcla());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana v;
    v.Analiza(f.Path());
    v.t.ClicOpcion("Mostrar", c.filtro);
    std::vector<Fila> filas;
    for (const auto& celdas : v.t.De("Resultados").filas)
      filas.push_back({celdas.at(0), celdas.at(1), celdas.at(3)});
    EXPECT_EQ(filas, c.filas);
    // Row n shows the entry n of the list the window keeps for the detail text.
    const auto& pantalla = v.main.Lista().aPantalla;
    ASSERT_EQ(pantalla.size(), c.filas.size());
    for (std::size_t i = 0; i < pantalla.size(); ++i)
      EXPECT_EQ(std::to_string(pantalla[i]->nLinea), c.filas[i].linea);
  }
}

// A results file with no rejection (valid lines, a short line of a known type, a line of an
// unknown one): the default filter lists nothing and shows no text; every filter lists what is its
// own.
TEST(Resultados, OnlyNotValidLinesUnderEachFilter) {
  const std::string valida = Linea("02", "01000000000");
  const ArchivoTemporal f(
      Contenido({valida, "02 corta", valida, Linea("0A", "01000000000"), valida}));
  Ventana v;
  v.Analiza(f.Path());
  EXPECT_EQ(v.t.ItemCount("Resultados"), 0);
  EXPECT_EQ(v.Texto("Comentario"), "");
  struct Caso {
    int filtro;
    std::vector<std::string> titulos;
  };
  const std::vector<std::string> ambas = {"Tamaño distinto a 700 bytes.",
                                          "El tipo de registro no es válido."};
  const Caso casos[] = {{2, ambas}, {3, ambas}, {1, {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.filtro);
    v.t.ClicOpcion("Mostrar", c.filtro);
    EXPECT_EQ(v.Columna(5), c.titulos);
  }
}

// The detail text of the row the user selects, for each kind of entry; no row, no text. Rows
// are numbered in the list the filter makes.
TEST(Resultados, TheDetailTextOfEachKindOfEntry) {
  const ArchivoTemporal f(Mezcla());
  Ventana v;
  v.Analiza(f.Path());
  v.t.ClicOpcion("Mostrar", 3);
  ASSERT_EQ(v.t.ItemCount("Resultados"), 5);
  const std::string titulo7 = v.t.Celda("Resultados", 1, 5);
  const std::string titulo12 = v.t.Celda("Resultados", 3, 5);
  const std::string tituloHueco = v.t.Celda("Resultados", 4, 5);
  struct Caso {
    const char* nombre;
    int filtro;
    int fila;
    std::string inicio;
    bool lExplicacion;  // an explanation may follow the title, after an empty line
  };
  const Caso casos[] = {
      {"a short line: its title right after the line break, no code", 3, 2,
       Encabezado("2", "co", "rta") + "Tamaño distinto a 700 bytes.", false},
      {"a line of an invalid type", 3, 5,
       Encabezado("4", "07", kCurp) + "El tipo de registro no es válido.", false},
      {"a rejection: its code and title", 3, 1,
       Encabezado("1", "02", kCurp) + "Código 007: " + titulo7, true},
      {"the second code of a line", 3, 3, Encabezado("3", "02", kCurp) + "Código 012: " + titulo12,
       true},
      {"a malformed slot: no code", 3, 4, Encabezado("3", "02", kCurp) + tituloHueco, true},
      {"no row selected", 3, 0, "", false},
      {"row 1 under another filter", 2, 1,
       Encabezado("2", "co", "rta") + "Tamaño distinto a 700 bytes.", false},
  };
  EXPECT_EQ(v.t.Celda("Resultados", 4, 4), "no válido");  // the grid names the slot
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v.t.ClicOpcion("Mostrar", c.filtro);
    v.t.ClicFila("Resultados", c.fila);
    EXPECT_EQ(v.t.De("Resultados").valor, c.fila);
    const std::string texto = v.t.Control("Comentario").Texto();
    if (c.lExplicacion && texto != c.inicio)
      EXPECT_PRED2(EmpiezaCon, texto, c.inicio + "\r\n\r\n");
    else
      EXPECT_EQ(texto, c.inicio);
  }
}

// Control characters a line brings in its record type show as the batch command writes them, in
// the list and the detail; the line box keeps each character's place with a middle dot.
TEST(Resultados, ControlCharactersFromTheLineAreShownEscaped) {
  const ArchivoTemporal f(Contenido({Linea("\t\x9d", "01000000000")}));
  Ventana v;
  v.Analiza(f.Path());
  v.t.ClicOpcion("Mostrar", 3);
  ASSERT_EQ(v.t.ItemCount("Resultados"), 1);
  EXPECT_EQ(v.t.Celda("Resultados", 1, 2), "\\x09\\x9d");
  v.t.ClicFila("Resultados", 1);
  EXPECT_PRED2(EmpiezaCon, v.t.Control("Comentario").Texto(), "Línea 1     Tipo: \\x09\\x9d");
  EXPECT_NE(v.t.Control("Linea").Texto().find("\r\n··"), std::string::npos);
}

// While the run fills the list, the selection follows the newest row as long as the last row is
// selected, and the detail text is the selected row's at every pump; the user choosing another
// row stops it, choosing the last row again resumes it. At the end the first row is selected.
TEST(Resultados, TheSelectionFollowsTheNewestRowUntilTheUserChoosesAnother) {
  const ArchivoTemporal f(Alternadas(10));
  Ventana v;
  int bombeos = 0;
  int alFinal = -1;
  v.AlBombear([&](int n) {
    bombeos = n;
    if (n == 0) {
      v.t.ClicPestana("Tab", 4);
      v.t.ClicOpcion("Mostrar", 3);
    }
    const int fila = v.t.De("Resultados").valor;
    if (fila > 0) {
      EXPECT_PRED2(EmpiezaCon, v.Texto("Comentario"),
                   "Línea " + v.t.Celda("Resultados", fila, 1) + " ")
          << "bombeo " << n;
    }
    if (n == 1) {
      EXPECT_EQ(fila, 1);  // the first row that arrives is selected
    } else if (n == 4) {
      EXPECT_EQ(fila, 4);  // filled behind the analysis page
      v.t.ClicPestana("Tab", 4);
      v.t.ClicFila("Resultados", 2);
    } else if (n == 8) {
      EXPECT_EQ(fila, 2);  // stopped following
      v.t.ClicFila("Resultados", v.t.ItemCount("Resultados"));
    }
    alFinal = fila;
  });
  v.Analiza(f.Path());
  EXPECT_EQ(bombeos, 21);
  EXPECT_EQ(alFinal, 20);  // followed again to the last row
  EXPECT_EQ(v.t.ItemCount("Resultados"), 20);
  EXPECT_EQ(v.t.De("Resultados").valor, 1);
  EXPECT_PRED2(EmpiezaCon, v.Texto("Comentario"), "Línea 1 ");
}

// At the end the results page shows its first row, selected and in view, wherever the user left
// the list during the run.
TEST(Resultados, AtTheEndTheFirstRowIsSelectedAndInView) {
  const ArchivoTemporal f(Contenido(Rechazadas(200)));
  Ventana v;
  v.AlBombear([&](int n) {
    if (n != 100) return;
    v.t.ClicPestana("Tab", 4);
    v.t.ClicFila("Resultados", 2);
    v.t.Desplaza("Resultados", v.t.ItemCount("Resultados"));
    v.t.ClicPestana("Tab", 3);
  });
  v.Analiza(f.Path());
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  EXPECT_EQ(v.t.De("Resultados").valor, 1);
  EXPECT_EQ(v.t.De("Resultados").visibleFila, 1);
  EXPECT_EQ(v.t.Enfocado(), "Resultados");
}

// A rebuild selects the first row and shows it, however many rows there are.
TEST(Resultados, ARebuildSelectsTheFirstRow) {
  const ArchivoTemporal f(
      Contenido({Linea("02", "02007000000"), "corta", Linea("02", "02007000000")}));
  Ventana v;
  v.Analiza(f.Path());
  struct Caso {
    int filtro;
    int filas;
    int seleccion;
    std::string texto;
  };
  const Caso casos[] = {
      {2, 1, 1, Encabezado("2", "co", "rta") + "Tamaño distinto a 700 bytes."},
      {1, 2, 1, Encabezado("1", "02", kCurp) + "Código 007: "},
      {3, 3, 1, Encabezado("1", "02", kCurp) + "Código 007: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.filtro);
    v.t.Desplaza("Resultados", v.t.ItemCount("Resultados"));
    v.t.ClicOpcion("Mostrar", c.filtro);
    EXPECT_EQ(v.t.ItemCount("Resultados"), c.filas);
    EXPECT_EQ(v.t.De("Resultados").valor, c.seleccion);
    EXPECT_EQ(v.t.De("Resultados").visibleFila, 1);
    EXPECT_PRED2(EmpiezaCon, v.t.Control("Comentario").Texto(), c.texto);
  }
}

// Changing the filter mid-run lists what was stored so far; later entries are offered under the
// new filter.
TEST(Resultados, ChangingTheFilterDuringARun) {
  struct Caso {
    const char* nombre;
    int bombeo;
    int filtro;
    std::vector<std::string> lineas;
    int seleccion;
  };
  const std::vector<std::string> pares = {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"};
  const std::vector<std::string> nones = {"1", "3", "5", "7", "9", "11", "13", "15", "17", "19"};
  const Caso casos[] = {
      // Three not-valid lines stored when the filter changes: the first selected, not followed.
      {"to the not-valid lines at line 7", 7, 2, pares, 1},
      // A single rejection stored: it is selected and the selection follows from there.
      {"to the rejections at line 1", 1, 1, nones, 10},
  };
  const ArchivoTemporal f(Alternadas(10));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana v;
    int alFinal = -1;
    v.AlBombear([&](int n) {
      if (n == 0) v.t.ClicOpcion("Mostrar", 3);
      alFinal = v.t.De("Resultados").valor;
      if (n != c.bombeo) return;
      v.t.ClicPestana("Tab", 4);
      v.t.ClicOpcion("Mostrar", c.filtro);
    });
    v.Analiza(f.Path());
    EXPECT_EQ(v.Columna(1), c.lineas);
    const auto& pantalla = v.main.Lista().aPantalla;
    ASSERT_EQ(pantalla.size(), c.lineas.size());
    for (std::size_t i = 0; i < pantalla.size(); ++i)
      EXPECT_EQ(std::to_string(pantalla[i]->nLinea), c.lineas[i]);
    EXPECT_EQ(alFinal, c.seleccion);
    EXPECT_EQ(v.t.De("Resultados").valor, 1);
  }
}

// 1600 rejections and 1600 not-valid lines: the grid lists at most 1500 rows under any filter,
// always the first ones; the window keeps the first 1500 entries of each class and no more.
TEST(Resultados, TheGridListsAtMostFifteenHundredRows) {
  const ArchivoTemporal f(Alternadas(1600));
  Ventana v;
  v.Analiza(f.Path());
  EXPECT_EQ(v.Texto("Total"), "3,200");
  EXPECT_EQ(v.Texto("Rechazadas"), "1,600");
  EXPECT_EQ(v.Texto("Erroneas"), "1,600");
  EXPECT_EQ(v.main.Analizador().aTodos.size(), 3000u);
  EXPECT_EQ(v.main.Lista().aPantalla.size(), 1500u);

  // The results page shows the first row, selected.
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  EXPECT_EQ(v.t.De("Resultados").valor, 1);
  EXPECT_EQ(v.t.De("Resultados").visibleFila, 1);
  EXPECT_PRED2(EmpiezaCon, v.Texto("Comentario"), "Línea 1     Tipo: 02");

  struct Caso {
    int filtro;
    std::string primera;
    std::string fila501;
    std::string ultima;
    std::string tituloUltima;
  };
  const std::string corta = "Tamaño distinto a 700 bytes.";
  const Caso casos[] = {
      {1, "1", "1,001", "2,999", v.t.Celda("Resultados", 1, 5)},
      {3, "1", "501", "1,500", corta},
      {2, "2", "1,002", "3,000", corta},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.filtro);
    v.t.ClicOpcion("Mostrar", c.filtro);
    ASSERT_EQ(v.t.ItemCount("Resultados"), 1500);
    EXPECT_EQ(v.main.Lista().aPantalla.size(), 1500u);
    EXPECT_EQ(v.t.Celda("Resultados", 1, 1), c.primera);
    EXPECT_EQ(v.t.Celda("Resultados", 501, 1), c.fila501);
    EXPECT_EQ(v.t.Celda("Resultados", 1500, 1), c.ultima);
    EXPECT_EQ(v.t.Celda("Resultados", 1500, 5), c.tituloUltima);
  }
}

// The filter changed near the end of the same file: the rebuilt list is full and later entries
// find no room.
TEST(Resultados, TheLimitHoldsWhenTheFilterChangesNearTheEnd) {
  const ArchivoTemporal f(Alternadas(1600));
  Ventana v;
  int filas = -1;
  v.AlBombear([&](int n) {
    if (n != 3100) return;
    v.t.ClicPestana("Tab", 4);
    v.t.ClicOpcion("Mostrar", 2);
    filas = v.t.ItemCount("Resultados");
  });
  v.Analiza(f.Path());
  EXPECT_EQ(filas, 1500);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 1500);
  EXPECT_EQ(v.t.Celda("Resultados", 1500, 1), "3,000");
  EXPECT_EQ(v.t.De("Resultados").valor, 1);
}

// A click on a header sorts the rows listed by that column, a second click reverses them; ties
// keep the order of the file. The mark on the header says which column and which way, and the
// first row is selected. The summary sorts too.
TEST(Resultados, AClickOnAHeaderSortsTheRowsListed) {
  const ArchivoTemporal f(Contenido({Linea("02", "02013000000", "ZZZZ800101HDFRRR09"),
                                     Linea("04", "02007000000", "AAAA800101HDFRRR09"),
                                     Linea("02", "02007000000", "MMMM800101HDFRRR09"), "corta"}));
  Ventana v;
  v.Analiza(f.Path());
  v.t.ClicOpcion("Mostrar", 3);
  struct Caso {
    int columna;
    bool ascendente;
    std::vector<std::string> lineas;
  };
  const Caso casos[] = {
      {3, true, {"2", "3", "1", "4"}},   // CURP: the short line's "rta" after the capitals
      {3, false, {"4", "1", "3", "2"}},  // the same column again
      {4, true, {"4", "2", "3", "1"}},   // code: none, 7, 7 (file order), 13
      {1, true, {"1", "2", "3", "4"}},  {1, false, {"4", "3", "2", "1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    v.t.ClicFila("Resultados", 3);
    v.t.ClicEncabezado("Resultados", c.columna);
    std::vector<std::string> lineas;
    for (int n = 1; n <= v.t.ItemCount("Resultados"); ++n)
      lineas.push_back(v.t.Celda("Resultados", n, 1));
    EXPECT_EQ(lineas, c.lineas);
    EXPECT_EQ(v.t.De("Resultados").ordenColumna, c.columna);
    EXPECT_EQ(v.t.De("Resultados").ordenAscendente, c.ascendente);
    EXPECT_EQ(v.t.De("Resultados").valor, 1);
    EXPECT_TRUE(v.Texto("Comentario").starts_with("Línea " + c.lineas[0] + " "));
  }
  // The order holds when the filter changes.
  v.t.ClicOpcion("Mostrar", 1);
  EXPECT_EQ(v.t.Celda("Resultados", 1, 1), "3");

  v.t.ClicPestana("Tab", 5);
  const auto entradas = [&v] {
    std::vector<std::string> columna;
    for (const auto& fila : v.t.De("PorCodigo").filas) columna.push_back(fila[1]);
    EXPECT_EQ(columna.back(), "");  // the total row stays last
    columna.pop_back();
    return columna;
  };
  EXPECT_EQ(entradas(), (std::vector<std::string>{"007", "013", "007"}));  // most common first
  v.t.ClicEncabezado("PorCodigo", 2);
  EXPECT_EQ(entradas(), (std::vector<std::string>{"007", "007", "013"}));
  v.t.ClicEncabezado("PorCodigo", 2);
  EXPECT_EQ(entradas(), (std::vector<std::string>{"013", "007", "007"}));
  EXPECT_EQ(v.t.De("PorCodigo").ordenColumna, 2);
  EXPECT_FALSE(v.t.De("PorCodigo").ordenAscendente);
  // A double click lists the code of the row clicked, in the order shown.
  v.t.DobleClicFila("PorCodigo", 1);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 1);
  EXPECT_EQ(v.t.Celda("Resultados", 1, 4), "013");
}

}  // namespace
