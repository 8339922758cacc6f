// From explanation to action in the window: every entry exported to a CSV file, the rejections
// counted by code on the summary page, and the selected entry's line with its field marked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archivo_temporal.h"
#include "cp1252.h"
#include "exporta.h"
#include "prueba_logica.h"
#include "resultados.h"

namespace {

// The CSV of every entry of a file, made straight from a run that keeps them all.
std::string CsvEsperado(const std::string& ruta) {
  struct Todas : Vista {
    std::vector<std::shared_ptr<const TResultado>> entradas;
    void Informa(std::string_view) override {}
    void Agrega(const std::shared_ptr<const TResultado>& e) override { entradas.push_back(e); }
    void Final(const TProgreso&) override {}
  } vista;
  TAnalizador a(vista);
  a.AnalizarArchivo2(ruta);
  std::string csv;
  TExportaCsv exporta([&csv](std::string_view b) {
    csv += b;
    return true;
  });
  for (const auto& e : vista.entradas) exporta.Agrega(*e);
  exporta.Termina();
  return csv;
}

TEST(Exportar, WritesEveryEntryOfTheLastFileNotOnlyTheListedOnes) {
  std::vector<std::string> lineas = Rechazadas(1600);
  lineas.push_back("corta");
  const ArchivoTemporal f(Contenido(lineas), "nómina.rech");
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(v.t.ItemCount("Resultados"), 1500);
  const std::string destino = Utf8(f.Dir()) + "/salida ñ.csv";
  v.t.dialogos.respuestaGuardar = destino;
  v.t.ClicBoton("Exportar");
  // The dialog proposed the analysed file's name with ".csv".
  EXPECT_EQ(
      v.t.dialogos.propuesto,
      Utf8(f.Dir()) + static_cast<char>(std::filesystem::path::preferred_separator) + "nómina.csv");
  // The box says where the file went, and offers its folder; "Aceptar" shows nothing more.
  EXPECT_EQ(v.t.dialogos.mensajes.back(), "Se exportaron 1,601 entradas a " + destino + ".");
  EXPECT_EQ(v.t.dialogos.ofertasCarpeta, 1);
  EXPECT_TRUE(v.t.dialogos.carpetas.empty());
  const std::string csv = LeeArchivo(RutaUtf8(destino));
  EXPECT_EQ(csv, CsvEsperado(f.Path()));
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 1601);
  // Nothing else was written beside it, and the list still shows the analysis.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.Dir()), {}), 2);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 1500);
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  // The list's context menu exports too.
  std::filesystem::remove(RutaUtf8(destino));
  ASSERT_TRUE(v.t.Menu("Resultados", "Exportar…"));
  EXPECT_EQ(LeeArchivo(RutaUtf8(destino)), csv);
}

TEST(Exportar, NeverWritesOverTheAnalysedFile) {
  const ArchivoTemporal f(Contenido(Rechazadas(3)));
  const std::string antes = LeeArchivo(RutaUtf8(f.Path()));
  Ventana v;
  v.Analiza(f.Path());
  for (const std::string& destino : {f.Path(), Utf8(f.Dir()) + "/./resultados.txt"}) {
    v.t.dialogos.respuestaGuardar = destino;
    v.t.ClicBoton("Exportar");
    EXPECT_EQ(v.t.dialogos.mensajes.back(),
              "No se puede exportar sobre el archivo analizado: elija otro nombre.");
  }
  EXPECT_EQ(LeeArchivo(RutaUtf8(f.Path())), antes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.Dir()), {}), 1);
}

// Detener during an export leaves no file, and a file that was there as it was. The export shows
// its own progress under the list, saying that it is an export; the analysis page keeps the
// analysis's counters and state.
TEST(Exportar, CancelledLeavesNothingWritten) {
  const ArchivoTemporal f(Contenido(Rechazadas(50)));
  Ventana v;
  v.Analiza(f.Path());
  const std::vector<std::string> analisis = {v.Texto("Bytes_Actual"), v.Texto("Total"),
                                             v.Texto("Rechazadas"), v.t.Porcentaje("Progress")};
  const std::string destino = Utf8(f.Dir()) + "/salida.csv";
  std::ofstream(RutaUtf8(destino)) << "lo de antes";
  v.t.dialogos.respuestaGuardar = destino;
  v.AlBombear([&](int n) {
    EXPECT_EQ(v.t.De("Tab").valor, 4);
    EXPECT_TRUE(v.t.AlaVista("Tarea"));
    EXPECT_TRUE(v.Texto("Aviso").starts_with("Exportando… ")) << v.Texto("Aviso");
    EXPECT_TRUE(v.t.AlaVista("Detener"));
    EXPECT_FALSE(v.t.AlAlcance("Analizar"));
    if (n == 10) v.t.ClicBoton("Detener");
  });
  v.t.ClicBoton("Exportar");
  EXPECT_EQ(v.t.dialogos.mensajes.back(), "Exportación cancelada: no se guardó el archivo.");
  EXPECT_EQ(LeeArchivo(RutaUtf8(destino)), "lo de antes");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.Dir()), {}), 2);
  EXPECT_TRUE(v.t.AlAlcance("Exportar"));
  EXPECT_FALSE(v.t.AlaVista("Tarea"));
  EXPECT_EQ(v.Texto("Aviso"), "");
  EXPECT_EQ((std::vector<std::string>{v.Texto("Bytes_Actual"), v.Texto("Total"),
                                      v.Texto("Rechazadas"), v.t.Porcentaje("Progress")}),
            analisis);
  EXPECT_EQ(analisis[0], "Análisis terminado.");
}

TEST(Exportar, ClosingTheWindowMidExportStopsItWritingNothing) {
  const ArchivoTemporal f(Contenido(Rechazadas(50)));
  Ventana v;
  v.Analiza(f.Path());
  const auto mensajes = v.t.dialogos.mensajes.size();
  v.t.dialogos.respuestaGuardar = Utf8(f.Dir()) + "/salida.csv";
  bool cerroDurante = true;
  v.AlBombear([&](int n) {
    if (n == 5) cerroDurante = v.t.CierraUsuario();
  });
  v.t.ClicBoton("Exportar");
  EXPECT_FALSE(cerroDurante);  // the export still owned the window
  EXPECT_TRUE(v.t.lCerrada);
  EXPECT_EQ(v.t.dialogos.mensajes.size(), mensajes);
  EXPECT_EQ(v.t.nTrasCerrar, 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.Dir()), {}), 1);
}

TEST(Exportar, NeedsAFileAnalysedFirstAndACancelledDialogDoesNothing) {
  Ventana v;
  v.t.ClicPestana("Tab", 4);
  v.t.ClicBoton("Exportar");
  EXPECT_EQ(v.t.dialogos.mensajes.back(),
            "Analice primero un archivo; después podrá exportar todas sus entradas.");
  EXPECT_EQ(v.t.dialogos.dialogos, 0);
  const ArchivoTemporal f(Contenido(Rechazadas(2)));
  v.Analiza(f.Path());
  const auto mensajes = v.t.dialogos.mensajes.size();
  v.t.dialogos.respuestaGuardar = "";
  v.t.ClicBoton("Exportar");
  EXPECT_EQ(v.t.dialogos.mensajes.size(), mensajes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.Dir()), {}), 1);
}

TEST(Resumen, CountsByCodeAndADoubleClickListsThatCode) {
  const ArchivoTemporal f(
      Contenido({Linea("02", "02007013000"), Linea("02", "02013000000"), Linea("04", "02013000000"),
                 Linea("02", "02013007000"), "corta"}));
  Ventana v;
  v.Analiza(f.Path());
  const auto& filas = v.t.De("PorCodigo").filas;
  ASSERT_EQ(filas.size(), 4u);
  // Most entries first, then by record type and code, each with its share of the six rejections;
  // the total closes the list.
  EXPECT_EQ(filas[0], (std::vector<std::string>{"02", "013", "3", "50.0 %", "1", filas[0][5]}));
  EXPECT_EQ(filas[1], (std::vector<std::string>{"02", "007", "2", "33.3 %", "1", filas[1][5]}));
  EXPECT_EQ(filas[2], (std::vector<std::string>{"04", "013", "1", "16.7 %", "3", filas[2][5]}));
  EXPECT_EQ(filas[3], (std::vector<std::string>{"Total", "", "6", "100.0 %", "", ""}));
  // The title names the fault, not the first entry's value.
  EXPECT_EQ(v.t.Celda("Resultados", 2, 5), "La fecha de ingreso 'XXXXXXXX' no es válida.");
  EXPECT_EQ(filas[0][5], "La fecha de ingreso '…' no es válida.");

  v.t.ClicPestana("Tab", 5);
  v.t.ClicOpcion("Mostrar", 3);
  v.t.DobleClicFila("PorCodigo", 1);
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  EXPECT_EQ(v.t.De("Mostrar").valor, 1);
  std::vector<std::string> lineas;
  for (int n = 1; n <= v.t.ItemCount("Resultados"); ++n)
    lineas.push_back(v.t.Celda("Resultados", n, 1));
  EXPECT_EQ(lineas, (std::vector<std::string>{"1", "2", "4"}));
  EXPECT_NE(v.Texto("Aviso").find("código 013 en líneas de tipo 02"), std::string::npos);
  // Another filter lists everything again.
  v.t.ClicOpcion("Mostrar", 3);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 7);
  EXPECT_EQ(v.Texto("Aviso"), "");
  // The total row lists every rejection.
  v.t.ClicPestana("Tab", 5);
  v.t.DobleClicFila("PorCodigo", 4);
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  EXPECT_EQ(v.t.De("Mostrar").valor, 1);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 6);
  EXPECT_EQ(v.Texto("Aviso"), "");
}

// A title that quotes the line's value names the code's fault on the summary with "…" in its
// place, whichever entry came first; the results list keeps each entry's own value.
TEST(Resumen, ATitleThatQuotesAValueShowsAnEllipsis) {
  std::vector<std::string> lineas;
  for (const char* fecha : {"2024A101", "20241399"}) {
    lineas.push_back(Linea("02", "02013000000"));
    lineas.back().replace(206, 8, fecha);
  }
  const ArchivoTemporal f(Contenido(lineas));
  Ventana v;
  v.Analiza(f.Path());
  EXPECT_EQ(v.Columna(5),
            (std::vector<std::string>{"La fecha de ingreso '2024A101' no es válida.",
                                      "La fecha de ingreso '20241399' no es válida."}));
  const auto& filas = v.t.De("PorCodigo").filas;
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0], (std::vector<std::string>{"02", "013", "2", "100.0 %", "1",
                                                "La fecha de ingreso '…' no es válida."}));
}

// Each option of the filter says how many entries it lists over the whole file: a rejected line
// gives an entry per code, so "Rechazados" counts entries, not rejected lines. The counts grow
// with the run and start again with the next file.
TEST(Filtro, EachOptionCountsTheEntriesItLists) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> lineas;
    std::vector<std::string> opciones;
    const char* rechazadas;  // the rejected lines, as "Análisis" counts them
  };
  const Caso casos[] = {
      {"two codes on one line are two entries",
       {Linea("02", "02007013000"), Linea("02", "02013000000"), "corta"},
       {"Rechazados (3)", "Líneas no válidas (1)", "Todos (4)"},
       "2"},
      {"accepted and not analysed lines list nothing",
       {Linea("02", "02000000000"), Linea("02", "           "), Linea("02", "02007000000")},
       {"Rechazados (1)", "Líneas no válidas (0)", "Todos (1)"},
       "1"},
      {"counts past the rows the list can show, with their separators",
       Rechazadas(1600),
       {"Rechazados (1,600)", "Líneas no válidas (0)", "Todos (1,600)"},
       "1,600"},
  };
  Ventana v;
  EXPECT_EQ(v.t.De("Mostrar").def.aOpciones,
            (std::vector<std::string>{"Rechazados", "Líneas no válidas", "Todos"}));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ArchivoTemporal f(Contenido(c.lineas));
    v.Analiza(f.Path());
    EXPECT_EQ(v.t.De("Mostrar").def.aOpciones, c.opciones);
    EXPECT_EQ(v.Texto("Rechazadas"), c.rechazadas);
    // Where the list can show everything, each option lists as many rows as it says.
    if (c.lineas.size() > 1500) continue;
    for (int opcion = 3; opcion >= 1; --opcion) {
      v.t.ClicOpcion("Mostrar", opcion);
      const std::string& texto =
          v.t.De("Mostrar").def.aOpciones[static_cast<std::size_t>(opcion - 1)];
      EXPECT_TRUE(texto.ends_with("(" + std::to_string(v.t.ItemCount("Resultados")) + ")"))
          << texto;
    }
  }
}

// While the file is read, the counts follow it.
TEST(Filtro, TheCountsGrowWhileTheFileIsRead) {
  const ArchivoTemporal f(Contenido(Rechazadas(20)));
  Ventana v;
  std::vector<std::string> vistos;
  v.AlBombear([&](int n) {
    if (n == 10) vistos.push_back(v.t.De("Mostrar").def.aOpciones[0]);
  });
  v.Analiza(f.Path());
  EXPECT_EQ(vistos, std::vector<std::string>{"Rechazados (10)"});
  EXPECT_EQ(v.t.De("Mostrar").def.aOpciones[0], "Rechazados (20)");
}

TEST(Linea, TheRulerCountsPositions) {
  const std::string regla = ReglaDePosiciones(120);
  ASSERT_EQ(regla.size(), 120u);
  EXPECT_EQ(regla.substr(0, 20), "....+...10....+...20");
  EXPECT_EQ(regla.substr(90, 30), "....+..100....+..110....+..120");
}

// The selected entry's whole line under the ruler, the field its code points at selected.
TEST(Linea, ShowsTheEntrysLineWithItsFieldSelected) {
  std::string linea = Linea("02", "02013000000");
  linea.replace(206, 8, "2024A101");  // an impossible date where code 13 reads
  linea[30] = '\t';
  const ArchivoTemporal f(Contenido({linea, "corta"}));
  Ventana v;
  v.Analiza(f.Path());
  v.t.ClicFila("Resultados", 1);
  const std::string texto = v.t.Control("Linea").Texto();
  const std::string regla = ReglaDePosiciones(700);
  ASSERT_TRUE(texto.starts_with(regla + "\r\n"));
  const std::string mostrada = texto.substr(regla.size() + 2);
  EXPECT_EQ(mostrada.substr(0, 30), linea.substr(0, 30));
  EXPECT_EQ(mostrada.substr(30, 2), "·");  // a tab keeps its place
  EXPECT_EQ(v.t.De("Linea").selDesde, 700 + 1 + 206);
  EXPECT_EQ(v.t.De("Linea").selLargo, 8);
  EXPECT_TRUE(v.t.De("Linea").def.lMonoespaciada);
  // A not-valid line shows the line and marks nothing.
  v.t.ClicOpcion("Mostrar", 2);
  v.t.ClicFila("Resultados", 1);
  EXPECT_EQ(v.t.Control("Linea").Texto(), ReglaDePosiciones(5) + "\r\ncorta");
  EXPECT_EQ(v.t.De("Linea").selDesde, -1);
  v.t.ClicFila("Resultados", 0);
  EXPECT_EQ(v.t.Control("Linea").Texto(), "");
}

}  // namespace
