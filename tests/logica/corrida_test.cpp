// The run as the window shows it, over the toolkit in memory: the labels at every pump point, the
// pages, the arrow after a run, a file that cannot be opened, names with accents, nothing starting
// another run during a run, an empty file and a new run starting from nothing.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "archivo_temporal.h"
#include "prueba_logica.h"
#include "textos_ventana.h"

namespace {

bool EsHora(const std::string& texto) {
  static const std::regex hora("^\\d\\d:\\d\\d:\\d\\d$");
  return std::regex_match(texto, hora);
}

// After a run the arrow stays hidden, although the file exists, until the name is edited.
TEST(Corrida, TheArrowWaitsForTheNameToBeEditedAfterARun) {
  const ArchivoTemporal f(Contenido(Rechazadas(2)));
  Ventana v;
  v.t.Escribe("Archivo", f.Path());
  EXPECT_TRUE(v.t.De("Flecha").visible);
  v.t.Intro("Archivo");
  EXPECT_FALSE(v.t.De("Flecha").visible);
  v.t.Escribe("Archivo", f.Path() + "x");
  EXPECT_FALSE(v.t.De("Flecha").visible);
  v.t.Escribe("Archivo", f.Path());
  EXPECT_TRUE(v.t.De("Flecha").visible);
}

// At each pump point the labels, the meter and the grid show that moment: the lines taken so far
// and the bytes before the line in progress. The analysis page is shown, the file controls are
// off and "Detener" is on.
TEST(Corrida, EveryPumpShowsTheValuesOfThatMoment) {
  struct Caso {
    const char* contador;  // lines, rejected lines and employees alike
    const char* bytes;
    std::int64_t medidor;
  };
  // Pump 0 comes before any line: the page, the total and the meter are shown at once.
  const Caso casos[] = {
      {"0", "", 0},
      {"1", "0 bytes leídos", 0},
      {"2", "702 bytes leídos", 702},
      {"3", "1,404 bytes leídos", 1404},
      {"4", "2,106 bytes leídos", 2106},
      {"5", "2,808 bytes leídos", 2808},
  };
  const ArchivoTemporal f(Contenido(Rechazadas(5)));
  Ventana v;
  int revisados = 0;
  v.AlBombear([&](int n) {
    if (n > 5) return;
    SCOPED_TRACE(n);
    const Caso& c = casos[n];
    EXPECT_EQ(v.t.De("Tab").valor, 3);
    EXPECT_TRUE(v.t.AlaVista("Detener"));
    EXPECT_FALSE(v.t.De("Flecha").visible);
    for (const char* control : {"Analizar", "Archivo", "B_Archivo"})
      EXPECT_FALSE(v.t.AlAlcance(control)) << control;
    for (const char* contador : {"Total", "Rechazadas", "Empleados"})
      EXPECT_EQ(v.Texto(contador), c.contador) << contador;
    for (const char* contador : {"Validas", "NoAnalizadas", "Erroneas"})
      EXPECT_EQ(v.Texto(contador), "0") << contador;
    EXPECT_EQ(v.Texto("Bytes_Actual"), c.bytes);
    EXPECT_EQ(v.Texto("Bytes_Total"), "Total de bytes: 3,510");
    EXPECT_EQ(v.t.De("Progress").medidorValor, c.medidor);
    EXPECT_EQ(v.t.De("Progress").medidorMaximo, 3510);
    EXPECT_EQ(v.t.ItemCount("Resultados"), n);
    ++revisados;
  });
  v.Analiza(f.Path());
  EXPECT_EQ(revisados, 6);
  EXPECT_EQ(v.t.De("Tab").valor, 4);
}

// The results page comes forward at the end only when the analysis page is still shown. A page
// brought forward, by the run or by the user, gives the focus to its main control.
TEST(Corrida, TheResultsPageComesForwardOnlyFromTheAnalysisPage) {
  struct Caso {
    const char* nombre;
    int elegida;  // the page the user picks during the run, 0 for none
    int final;
    bool lEnfocada;
  };
  const Caso casos[] = {
      {"the analysis page left shown", 0, 4, true},
      {"the read-me page chosen", 1, 1, false},
      {"the results page chosen", 4, 4, true},
  };
  const ArchivoTemporal f(Contenido(Rechazadas(3)));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana v;
    v.AlBombear([&](int n) {
      if (n == 2 && c.elegida > 0) v.t.ClicPestana("Tab", c.elegida);
    });
    v.Analiza(f.Path());
    EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
    EXPECT_EQ(v.t.De("Tab").valor, c.final);
    EXPECT_EQ(v.t.Enfocado() == "Resultados", c.lEnfocada);
  }
}

// A file that cannot be opened changes nothing of the last run: the message names the trimmed
// path, the page stays, and every label, the meter, the rows and the detail are as they were.
TEST(Corrida, AFileThatCannotBeOpened) {
  const ArchivoTemporal f(Contenido(Rechazadas(4)));
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(v.t.ItemCount("Resultados"), 4);
  v.t.ClicFila("Resultados", 2);
  ASSERT_NE(v.Texto("Comentario"), "");
  const char* nombres[] = {"Total",        "Validas",     "Rechazadas", "NoAnalizadas",
                           "Erroneas",     "Empleados",   "Inicio",     "Tiempo",
                           "Faltante",     "Final",       "L_Archivo1", "L_Archivo2",
                           "Bytes_Actual", "Bytes_Total", "Comentario"};
  std::map<std::string, std::string> antes;
  for (const char* n : nombres) antes[n] = v.Texto(n);
  const std::string falta = Utf8(f.Dir()) + "/no existe.txt";
  v.t.ClicPestana("Tab", 2);
  v.Analiza("  " + falta + " ");
  EXPECT_EQ(v.t.dialogos.mensajes.back(), "No se pudo abrir el archivo " + falta + ": no existe");
  EXPECT_EQ(v.t.dialogos.gravedades.back(), Gravedad::kError);
  // The file box and the title name again the file the results describe.
  EXPECT_EQ(v.Texto("Archivo"), f.Path());
  EXPECT_EQ(v.t.cTitulo, "resultados.txt — " + TituloVentana());
  EXPECT_EQ(v.t.dialogos.titulos.back(), v.t.cTitulo);
  EXPECT_EQ(v.t.De("Tab").valor, 2);
  for (const char* n : nombres) EXPECT_EQ(v.Texto(n), antes[n]) << n;
  EXPECT_TRUE(EsHora(v.Texto("Inicio")));
  EXPECT_EQ(v.t.Porcentaje("Progress"), "100%");
  EXPECT_EQ(v.t.ItemCount("Resultados"), 4);
  EXPECT_EQ(v.t.De("Resultados").valor, 2);
  for (const char* control : {"Analizar", "Archivo", "B_Archivo"})
    EXPECT_TRUE(v.t.AlAlcance(control)) << control;
  EXPECT_FALSE(v.t.De("Detener").visible);
  v.t.ClicPestana("Tab", 4);
  v.t.ClicOpcion("Mostrar", 3);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 4);
}

// A file refused after an analysis (missing, or empty) gets its message with "Detener" already
// gone; the file box then names the analysed file again, and the arrow does not invite to analyse
// that file once more.
TEST(Corrida, ARefusedFileLeavesNoInvitationToAnalyseAgain) {
  const ArchivoTemporal f(Contenido(Rechazadas(4)));
  const ArchivoTemporal vacio("", "vacio.txt");
  const std::string falta = Utf8(f.Dir()) + "/no existe.txt";
  for (const std::string& otro : {falta, vacio.Path()}) {
    SCOPED_TRACE(otro);
    Ventana v;
    v.Analiza(f.Path());
    bool detener = true;
    v.t.dialogos.alInformar = [&](const std::string&) { detener = v.t.De("Detener").visible; };
    v.Analiza(otro);
    EXPECT_EQ(v.t.dialogos.gravedades.back(), Gravedad::kError);
    EXPECT_FALSE(detener);
    EXPECT_EQ(v.Texto("Archivo"), f.Path());
    EXPECT_FALSE(v.t.De("Flecha").visible);
  }
}

// Names with accents, ñ and spaces, typed with blanks around them or dropped on the window.
TEST(Corrida, NamesWithAccentsAndSpaces) {
  const ArchivoTemporal f(Contenido(Rechazadas(2)), "Nómina 2024/resultados ñ.acep");
  Ventana v;
  v.Analiza(" " + f.Path() + "  ");
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  EXPECT_EQ(v.Texto("L_Archivo1"), "Archivo: " + f.Path());
  EXPECT_EQ(v.Texto("Total"), "2");

  v.t.Escribe("Archivo", "");
  v.t.Suelta({f.Path()});
  EXPECT_EQ(v.Texto("Archivo"), f.Path());
  EXPECT_TRUE(v.t.De("Flecha").visible);
  EXPECT_EQ(v.t.Enfocado(), "Analizar");
  v.t.ClicBoton("Analizar");
  EXPECT_EQ(v.t.dialogos.mensajes.size(), 2u);
  EXPECT_EQ(v.Texto("Total"), "2");
  EXPECT_EQ(v.Texto("L_Archivo1"), "Archivo: " + f.Path());
}

// While a run is in progress, a drop, Enter in the file box, "..." and "Analizar" change nothing.
TEST(Corrida, NothingStartsAnotherRunDuringARun) {
  const ArchivoTemporal f(Contenido(Rechazadas(6)));
  const ArchivoTemporal otro(Contenido(Rechazadas(1)), "otro.txt");
  Ventana v;
  v.t.dialogos.respuesta = otro.Path();
  v.AlBombear([&](int n) {
    if (n != 2) return;
    v.t.Suelta({otro.Path()});
    v.t.Intro("Archivo");
    v.t.ClicBoton("B_Archivo");
    v.t.ClicBoton("Analizar");
  });
  v.Analiza(f.Path());
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"Análisis terminado."});
  EXPECT_EQ(v.t.dialogos.dialogos, 0);
  EXPECT_EQ(v.Texto("Archivo"), f.Path());
  EXPECT_EQ(v.Texto("Total"), "6");
  EXPECT_EQ(v.main.Analizador().aTodos.size(), 6u);
}

// An empty file is said to be empty, as an error, and the last results stay as they were, with
// the file they describe back in the file box.
TEST(Corrida, AnEmptyFileKeepsTheLastResults) {
  const ArchivoTemporal antes(Contenido(Rechazadas(3)));
  const ArchivoTemporal vacio("", "vacio.txt");
  Ventana v;
  // First in a new window: an error box with the window's title, and nothing shown.
  v.Analiza(vacio.Path());
  EXPECT_EQ(v.t.dialogos.titulos, std::vector<std::string>{TituloVentana()});
  EXPECT_EQ(v.t.dialogos.gravedades, std::vector<Gravedad>{Gravedad::kError});
  EXPECT_EQ(v.Texto("Bytes_Total"), "");
  EXPECT_EQ(v.t.De("Tab").valor, 1);
  v.Analiza(antes.Path());
  const std::string titulo = v.t.cTitulo;
  v.t.dialogos.mensajes.clear();
  v.t.dialogos.gravedades.clear();
  v.Analiza(vacio.Path());
  ASSERT_EQ(v.t.dialogos.mensajes.size(), 1u);
  EXPECT_EQ(v.t.dialogos.mensajes[0],
            "El archivo " + vacio.Path() + " está vacío: no hay nada que analizar.");
  EXPECT_EQ(v.t.dialogos.gravedades[0], Gravedad::kError);
  EXPECT_EQ(v.Texto("Total"), "3");
  EXPECT_EQ(v.t.ItemCount("Resultados"), 3);
  EXPECT_EQ(v.Texto("Archivo"), antes.Path());
  EXPECT_EQ(v.t.cTitulo, titulo);
}

// A new run drops the last run's rows and its selected text, and starts on "Rechazados" with no
// code, search or order left from the last file.
TEST(Corrida, ANewRunStartsFromNothing) {
  const ArchivoTemporal primero(Contenido(Rechazadas(3)));
  const ArchivoTemporal segundo(Contenido({Linea("02", "02007000000"), "corta"}), "segundo.txt");
  Ventana v;
  v.Analiza(primero.Path());
  ASSERT_EQ(v.t.ItemCount("Resultados"), 3);
  v.t.ClicOpcion("Mostrar", 3);
  v.t.Escribe("Buscar", "ABCD");
  v.t.ClicEncabezado("Resultados", 1);
  v.t.ClicFila("Resultados", 2);
  v.Analiza(segundo.Path());
  EXPECT_EQ(v.t.De("Mostrar").valor, 1);
  EXPECT_EQ(v.Texto("Buscar"), "");
  EXPECT_EQ(v.t.De("Resultados").ordenColumna, 0);
  ASSERT_EQ(v.t.ItemCount("Resultados"), 1);
  v.t.ClicOpcion("Mostrar", 3);
  ASSERT_EQ(v.t.ItemCount("Resultados"), 2);
  EXPECT_EQ(v.t.Celda("Resultados", 2, 5), "Tamaño distinto a 700 bytes.");
  EXPECT_EQ(v.main.Lista().aPantalla.size(), 2u);
  EXPECT_EQ(v.main.Analizador().aTodos.size(), 2u);
  EXPECT_EQ(v.t.De("Resultados").valor, 1);
  EXPECT_TRUE(v.Texto("Comentario").starts_with("Línea 1 "));
}

// The window's title names the file analysed, and every message box carries that title; the
// first message, before any file, carries the window's own.
TEST(Corrida, TheTitleNamesTheFileAnalysed) {
  const ArchivoTemporal f(Contenido(Rechazadas(2)), "resultados_0412.txt");
  Ventana v;
  EXPECT_EQ(v.t.cTitulo, TituloVentana());
  v.t.ClicBoton("Analizar");  // no file named yet
  EXPECT_EQ(v.t.dialogos.titulos, std::vector<std::string>{TituloVentana()});
  v.Analiza(f.Path());
  EXPECT_EQ(v.t.cTitulo, "resultados_0412.txt — " + TituloVentana());
  EXPECT_EQ(v.t.dialogos.titulos.back(), v.t.cTitulo);
  EXPECT_EQ(v.t.dialogos.gravedades.back(), Gravedad::kInformacion);
}

// "Detener" is gone before the final message is shown; after a stop, the results and the summary
// say that they cover only the part read.
TEST(Corrida, AStoppedRunSaysItsResultsArePartial) {
  const ArchivoTemporal f(Contenido(Rechazadas(50)));
  Ventana v;
  std::vector<bool> detenerAlInformar;
  v.t.dialogos.alInformar = [&](const std::string&) {
    detenerAlInformar.push_back(v.t.AlaVista("Detener"));
  };
  v.AlBombear([&](int n) {
    if (n == 12) v.t.ClicBoton("Detener");
  });
  v.Analiza(f.Path());
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"¡¡¡ Análisis cancelado !!!"});
  EXPECT_EQ(detenerAlInformar, std::vector<bool>{false});
  const std::string parcial = "Análisis detenido en la línea 12: los resultados son parciales.";
  EXPECT_EQ(v.Texto("Aviso"), parcial);
  EXPECT_EQ(v.Texto("AvisoResumen"), parcial);
  EXPECT_EQ(v.t.ItemCount("Resultados"), 12);
  // A complete run says nothing of the kind.
  v.AlBombear([](int) {});
  v.Analiza(f.Path());
  EXPECT_EQ(v.Texto("Aviso"), "");
  EXPECT_EQ(v.Texto("AvisoResumen"), "");
  EXPECT_EQ(detenerAlInformar, (std::vector<bool>{false, false}));
}

}  // namespace
