// The use cases both faces share: what kind of file a run read, what a check or a comparison
// refuses and in which words, and the report of a run stopped short.
#include "casos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/vista_prueba.h"
#include "cp1252.h"

namespace {

// Ends each line with CRLF, the last one included, so n lines give n terminators; an empty list
// gives an empty text.
std::string Contenido(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  return texto;
}

// Lines of a movement file: known record types, no status area.
std::vector<std::string> Movimientos(int n) {
  // The status is eleven blanks, so a run counts these lines as recognised but without a status
  // area, which is what separates a movement file from a results file.
  return std::vector<std::string>(static_cast<std::size_t>(n), Linea("02", "           "));
}

TEST(ClaseDe, TellsWhatAFinishedRunRead) {
  // The counters are written straight into a summary, with no file behind them, so a case can sit
  // exactly on a limit. With 10 lines, 5 not valid leaves 5 formed, just half, and the class is
  // results; 6 not valid leaves 4 and the file is foreign.
  struct Caso {
    const char* nombre;
    std::int64_t lineas, noValidas, reconocidas, conEstado;
    // A check turns the same counts into another class: 10 lines that all carry a status are
    // results without it and movements with it. With no lines the flag changes nothing and the
    // file is empty.
    bool revision;
    ClaseArchivo clase;
  } casos[] = {
      {"no line at all", 0, 0, 0, 0, false, ClaseArchivo::kVacio},
      {"a check of nothing", 0, 0, 0, 0, true, ClaseArchivo::kVacio},
      {"lines through the validator", 10, 0, 10, 10, false, ClaseArchivo::kResultados},
      {"one status area among movements is a results file", 10, 0, 10, 1, false,
       ClaseArchivo::kResultados},
      {"known record types, no status area", 10, 0, 10, 0, false, ClaseArchivo::kMovimientos},
      {"a check's file", 10, 0, 10, 10, true, ClaseArchivo::kMovimientos},
      // Half of the lines with the form of a results line is still a results file; fewer is not.
      {"half of the lines formed", 10, 5, 10, 5, false, ClaseArchivo::kResultados},
      {"fewer than half formed", 10, 6, 10, 4, false, ClaseArchivo::kAjeno},
      {"one line that looks like one among many", 1000, 999, 1, 1, false, ClaseArchivo::kAjeno},
      {"no line of a known type", 3, 3, 0, 0, false, ClaseArchivo::kAjeno},
  };
  for (const Caso& c : casos) {
    TResumen r;
    r.nLineas = c.lineas;
    r.nNoValidas = c.noValidas;
    r.nReconocidas = c.reconocidas;
    r.nConEstado = c.conEstado;
    r.lRevision = c.revision;
    EXPECT_EQ(ClaseDe(r), c.clase) << c.nombre;
  }
}

// The threshold as a run over real lines meets it: lines of the wrong length are not formed.
TEST(ClaseDe, ThresholdOverARealRun) {
  // The total stays at 10 lines in both passes, so just the share of short ones moves: 5 of 10
  // still gives results, 6 of 10 does not.
  for (const auto& [cortas, clase] :
       {std::pair{5, ClaseArchivo::kResultados}, std::pair{6, ClaseArchivo::kAjeno}}) {
    std::vector<std::string> lineas(static_cast<std::size_t>(10 - cortas),
                                    Linea("02", "01000000000"));
    // These lines begin with a known record type, so it is their length and not their type that
    // keeps them from counting as formed.
    for (int i = 0; i < cortas; ++i) lineas.push_back("02 una línea corta");
    const ArchivoTemporal f(Contenido(lineas));
    VistaPrueba vista;
    TAnalizador corrida(vista);
    // Asserted, not expected: after a refusal the summary would not describe these ten lines and
    // the class below would mean nothing.
    ASSERT_FALSE(Analizar(corrida, f.Path()).Rechazado());
    EXPECT_EQ(ClaseDe(corrida.Resumen()), clase) << cortas << " short lines of 10";
  }
}

TEST(Revisar, RefusesAnEmptyFileAndTheAnalysisReadsIt) {
  const ArchivoTemporal vacio("", "vacio.txt");
  VistaPrueba vista;
  TAnalizador corrida(vista);
  // An empty file is refused with the same reason as one that cannot be opened, kSinAbrir; the
  // message is what tells the two apart.
  const TFinCaso revision = Revisar(corrida, vacio.Path());
  EXPECT_TRUE(revision.Rechazado());
  EXPECT_EQ(revision.negativa, Negativa::kSinAbrir);
  EXPECT_EQ(revision.cMensaje,
            "El archivo " + vacio.Path() + " está vacío: no hay nada que revisar.");
  EXPECT_EQ(vista.finales, 0);  // nothing was read

  // A second view and a second run keep the count of finished runs apart from that of the refused
  // check. The analysis takes the same empty file as a normal run: it finishes once, with zero
  // lines.
  VistaPrueba otra;
  TAnalizador analisis(otra);
  EXPECT_FALSE(Analizar(analisis, vacio.Path()).Rechazado());
  EXPECT_EQ(otra.finales, 1);
  EXPECT_EQ(analisis.Resumen().nLineas, 0);
}

TEST(Revisar, ChecksAMovementFile) {
  const ArchivoTemporal f(Contenido(Movimientos(3)));
  VistaPrueba vista;
  TAnalizador corrida(vista);
  // The process date is fixed before the run starts, so the check works with the same date
  // whenever the test is run.
  corrida.dFechaProceso = DateFromDigits("20240615");
  EXPECT_FALSE(Revisar(corrida, f.Path()).Rechazado());
  // This is the flag that ClaseDe reads to call a file movements whatever its status counts, so a
  // check has to leave it set in the summary.
  EXPECT_TRUE(corrida.Resumen().lRevision);
  EXPECT_EQ(corrida.Resumen().nLineas, 3);
}

// What a comparison refuses, before anything of it is handed on.
TEST(Comparar, RefusesAFileWithItselfAndFilesNeverThroughTheValidator) {
  const ArchivoTemporal resultados(Contenido({Linea("02", "02003000000")}), "resultados.txt");
  const ArchivoTemporal movimientos(Contenido(Movimientos(2)), "movimientos.txt");
  // The added "/./" makes a different string for the same file, so a comparison of the two names
  // as text would let the pair through.
  const std::string otroNombre = resultados.Dir().string() + "/./resultados.txt";
  struct Caso {
    const char* nombre;
    std::string anterior, actual;
    Negativa negativa;
    // Position of the file the refusal points at: 0 for the earlier one, 1 for the later one. When
    // both are the same file it is 1, the one to blame being taken as the later.
    int archivo;
    std::string mensaje;
    // Shows how far each comparison got. The same file twice is refused with nothing opened, 0; a
    // movement file in first place is found after its own run, 1; in second place it is found
    // after both runs, 2.
    int abiertos;  // files the runs opened before the refusal
  } casos[] = {
      {"the same name", resultados.Path(), resultados.Path(), Negativa::kMismoArchivo, 1,
       "El archivo anterior y el actual son el mismo archivo: elija los resultados de un envío "
       "anterior.",
       0},
      {"another spelling of the same file", resultados.Path(), otroNombre, Negativa::kMismoArchivo,
       1,
       "El archivo anterior y el actual son el mismo archivo: elija los resultados de un envío "
       "anterior.",
       0},
      {"a movement file before", movimientos.Path(), resultados.Path(), Negativa::kSinResultados, 0,
       "El archivo " + movimientos.Path() +
           " no trae resultados del validador: la comparación es entre archivos de resultados.",
       1},
      {"a movement file after", resultados.Path(), movimientos.Path(), Negativa::kSinResultados, 1,
       "El archivo " + movimientos.Path() +
           " no trae resultados del validador: la comparación es entre archivos de resultados.",
       2},
  };
  for (const Caso& c : casos) {
    VistaPrueba vista;
    int entregados = 0;
    // The callback just counts, because a refused comparison must hand on nothing at all, not even
    // a part.
    TComparaArchivos comparador(vista, [&entregados](const TComparado&) { ++entregados; });
    const TFinCaso fin = Comparar(comparador, c.anterior, c.actual);
    EXPECT_EQ(fin.negativa, c.negativa) << c.nombre;
    EXPECT_EQ(fin.nArchivo, c.archivo) << c.nombre;
    EXPECT_EQ(fin.cMensaje, c.mensaje) << c.nombre;
    EXPECT_EQ(vista.finales, c.abiertos) << c.nombre;
    // The earlier file's rejection would otherwise be handed on as not sent again.
    EXPECT_EQ(entregados, 0) << c.nombre;
  }
}

TEST(Comparar, AFileThatCannotBeOpenedIsNamed) {
  const ArchivoTemporal resultados(Contenido({Linea("02", "02003000000")}));
  // A path beside the temporary file, so the directory exists and it is the file alone that is
  // missing.
  const std::string falta = resultados.Dir().string() + "/falta.txt";
  VistaPrueba vista;
  // No receiver is given: the test looks at the refusal and not at what a comparison hands on.
  TComparaArchivos comparador(vista, nullptr);
  // The earlier file opens and carries results, so the refusal can come from the later one alone
  // and has to point at position 1.
  const TFinCaso fin = Comparar(comparador, resultados.Path(), falta);
  EXPECT_EQ(fin.negativa, Negativa::kSinAbrir);
  EXPECT_EQ(fin.nArchivo, 1);
  EXPECT_EQ(fin.cMensaje, "No se pudo abrir el archivo " + falta + ": no existe");
}

// A report of a run stopped short says its results are partial; one read whole says nothing.
TEST(Informe, AStoppedRunSaysItsResultsArePartial) {
  const ArchivoTemporal f(Contenido(std::vector<std::string>(50, Linea("02", "02003000000"))));
  const std::string parcial =
      "El análisis se detuvo antes del final: los resultados son parciales.";
  // The same file is reported twice, first whole and then stopped, so the notice of partial
  // results is tested for its absence as well as its presence.
  for (const bool detener : {false, true}) {
    VistaPrueba vista;
    TAnalizador corrida(vista);
    corrida.nBombeoMs = 0;
    if (detener)
      corrida.alGuardar = [&corrida](const TResultado& e, std::string_view) {
        if (e.nLinea == 10) corrida.lCancelar = true;
        return true;
      };
    TDatosInforme datos;
    ASSERT_FALSE(Informe(corrida, f.Path(), datos).Rechazado());
    const std::string html = InformeHtml(datos);
    EXPECT_EQ(datos.resumen.eEstado, detener ? EstadoFinal::kCancelado : EstadoFinal::kTerminado);
    // The search result is compared with detener itself, so one check covers both passes: found
    // when stopped, not found when read whole.
    EXPECT_EQ(html.find(parcial) != std::string::npos, detener) << html;
    EXPECT_EQ(datos.rechazos.size(), detener ? 10u : 50u);
  }
}

}  // namespace
