// The check before sending in the window: "Revisar" asks for it, a file that never went through the
// validator is recognised and checked, and the pages speak of findings, not of rejections.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archivo_temporal.h"
#include "prueba_logica.h"

namespace {

// A movement file as an office sends it: no status area. The identification record is sound; the
// registration's CURP has a digit where a letter goes and its entry date is blank; the detail
// after it repeats no key.
std::string Movimientos() {
  std::string id(700, ' ');
  id.replace(0, 32, "01010117000012303000000120240614");
  std::string alta = Linea("02", std::string(11, ' '), "G0MA800101MDFRRN09");
  alta.replace(206, 8, "        ");
  std::string detalle(700, ' ');
  detalle.replace(0, 32, "03G0MA800101MDFRRN09000100150000");
  return Contenido({id, alta, detalle});
}

TEST(Revision, AFileWithoutResultsIsCheckedAndSaysSo) {
  const ArchivoTemporal f(Movimientos(), "nomina.txt");
  Ventana v;
  v.Analiza(f.Path());
  ASSERT_EQ(v.t.dialogos.mensajes.size(), 1u);
  const std::string& mensaje = v.t.dialogos.mensajes[0];
  EXPECT_TRUE(mensaje.starts_with(
      "El archivo no trae resultados del validador; se revisó como archivo por enviar.\n\n"
      "Revisión terminada: se encontraron "))
      << mensaje;
  const TResumen& r = v.main.Analizador().Resumen();
  EXPECT_TRUE(r.lRevision);
  ASSERT_GT(r.nHallazgos, 0);
  EXPECT_EQ(mensaje.substr(mensaje.find("encontraron ")),
            "encontraron " + std::to_string(r.nHallazgos) + " faltas en " +
                std::to_string(r.nConHallazgos) + (r.nConHallazgos == 1 ? " línea." : " líneas."));
  // The analysis page counts what a check counts, under captions that say so.
  EXPECT_EQ(v.Texto("L_Rechazadas"), "Líneas con hallazgos");
  EXPECT_EQ(v.Texto("Rechazadas"), std::to_string(r.nConHallazgos));
  EXPECT_EQ(v.Texto("L_NoAnalizadas"), "Hallazgos");
  EXPECT_EQ(v.Texto("NoAnalizadas"), std::to_string(r.nHallazgos));
  EXPECT_EQ(v.Texto("Bytes_Actual"), "Revisión terminada.");
  // The list shows every finding, with all its codes, and the filter names them.
  EXPECT_EQ(v.t.De("Mostrar").def.aOpciones,
            (std::vector<std::string>{"Hallazgos (" + std::to_string(r.nHallazgos) + ")",
                                      "Líneas no válidas (0)",
                                      "Todos (" + std::to_string(r.nHallazgos) + ")"}));
  EXPECT_EQ(v.t.ItemCount("Resultados"), r.nHallazgos);
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  const auto codigos = v.Columna(4);
  EXPECT_NE(std::find(codigos.begin(), codigos.end(), "013, 231, 235"), codigos.end());
  // The summary counts them by code; a code that is not a finding's first is found by "Buscar"
  // and chosen from the summary all the same.
  int fila231 = 0;
  const auto& filas = v.t.De("PorCodigo").filas;
  for (std::size_t k = 0; k < filas.size(); ++k)
    if (filas[k].at(1) == "231") fila231 = static_cast<int>(k) + 1;
  ASSERT_GT(fila231, 0);
  // The total row counts the findings, as "Hallazgos" does, though a finding with several codes
  // counts under each of them above it.
  EXPECT_EQ(filas.back(), (std::vector<std::string>{"Total", "", std::to_string(r.nHallazgos),
                                                    "100.0 %", "", ""}));
  v.t.Escribe("Buscar", "231");
  EXPECT_EQ(v.Columna(4), std::vector<std::string>{"013, 231, 235"});
  v.t.Escribe("Buscar", "");
  v.t.ClicPestana("Tab", 5);
  v.t.ClicFila("PorCodigo", fila231);
  v.t.IntroFila("PorCodigo");
  EXPECT_EQ(v.Columna(4), std::vector<std::string>{"013, 231, 235"});
  EXPECT_NE(v.Texto("Aviso").find("Se muestran solo los hallazgos con el código 231"),
            std::string::npos)
      << v.Texto("Aviso");
}

TEST(Revision, RevisarChecksAResultsFileAndAnalizarGoesBackToAnalysing) {
  const ArchivoTemporal f(Contenido({Linea("02", "02007000000")}));
  Ventana v;
  v.t.Escribe("Archivo", f.Path());
  v.t.ClicBoton("Revisar");
  ASSERT_EQ(v.t.dialogos.mensajes.size(), 1u);
  EXPECT_TRUE(v.t.dialogos.mensajes[0].starts_with(
      "El archivo ya trae los resultados del validador; se revisó como archivo por enviar.\n\n"
      "Revisión terminada: "))
      << v.t.dialogos.mensajes[0];
  EXPECT_TRUE(v.main.Analizador().Resumen().lRevision);

  v.t.ClicBoton("Analizar");
  EXPECT_EQ(v.t.dialogos.mensajes.back(), "Análisis terminado.");
  EXPECT_FALSE(v.main.Analizador().Resumen().lRevision);
  EXPECT_EQ(v.Texto("L_Rechazadas"), "Líneas rechazadas");
  EXPECT_EQ(v.t.De("Mostrar").def.aOpciones[0], "Rechazados (1)");
  EXPECT_EQ(v.Columna(4), std::vector<std::string>{"007"});
}

// After a check the summary offers neither the comparison nor the report, which are of results
// files: both buttons are off and say why, whichever way the check came and whatever task runs
// after it, until an analysis shows results again.
TEST(Revision, TheSummaryTurnsOffTheComparisonAndTheReportAndSaysWhy) {
  const std::string sinComparacion =
      "La comparación es entre archivos de resultados: analice el archivo con Analizar y "
      "compárelo después.";
  const std::string sinInforme =
      "El informe es de un archivo de resultados: analícelo con Analizar y guarde después su "
      "informe.";
  struct Caso {
    const char* nombre;
    std::string contenido;
    const char* boton;  // the button that starts the run
  };
  const Caso casos[] = {
      {"Revisar on a results file", Contenido(Rechazadas(3)), "Revisar"},
      {"Analizar on a file that never went through the validator", Movimientos(), "Analizar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ArchivoTemporal f(c.contenido, "nomina.txt");
    Ventana v;
    v.t.Escribe("Archivo", f.Path());
    v.t.ClicBoton(c.boton);
    ASSERT_TRUE(v.main.Analizador().Resumen().lRevision);
    // An export of the findings is a run too: it leaves the two buttons as the check left them.
    v.t.dialogos.respuestaGuardar = Utf8(f.Dir()) + "/hallazgos.csv";
    v.t.ClicPestana("Tab", 4);
    v.t.ClicBoton("Exportar");
    ASSERT_TRUE(std::filesystem::exists(f.Dir() / "hallazgos.csv"));
    v.t.ClicPestana("Tab", 5);
    const auto mensajes = v.t.dialogos.mensajes.size();
    for (const char* boton : {"Comparar", "Informe"}) {
      EXPECT_TRUE(v.t.AlaVista(boton)) << boton;
      EXPECT_FALSE(v.t.AlAlcance(boton)) << boton;
      v.t.ClicBoton(boton);
    }
    EXPECT_EQ(v.t.De("Comparar").ayuda, sinComparacion);
    EXPECT_EQ(v.t.De("Informe").ayuda, sinInforme);
    EXPECT_EQ(v.t.dialogos.mensajes.size(), mensajes);

    // A results file analysed next: both are offered again, with no reason against them.
    std::ofstream(RutaUtf8(f.Path()), std::ios::binary) << Contenido(Rechazadas(3));
    v.t.ClicBoton("Analizar");
    ASSERT_FALSE(v.main.Analizador().Resumen().lRevision);
    v.t.ClicPestana("Tab", 5);
    EXPECT_TRUE(v.t.AlAlcance("Comparar"));
    EXPECT_TRUE(v.t.AlAlcance("Informe"));
    EXPECT_NE(v.t.De("Comparar").ayuda, sinComparacion);
    EXPECT_EQ(v.t.De("Informe").ayuda, "");
  }
}

// The summary names each code's fault without the value its first line quotes, after a check as
// after an analysis: a check's row reads as the analysis's row of the same code does.
TEST(Revision, TheSummaryTitlesLeaveOutTheFirstLinesValue) {
  const std::string curp = "G0MA800101MDFRRN09";
  auto tituloDe = [](const Ventana& v, const std::string& codigo) {
    for (const auto& fila : v.t.De("PorCodigo").filas)
      if (fila.at(1) == codigo) return fila.at(5);
    return std::string("(no row)");
  };
  const ArchivoTemporal revisado(Movimientos(), "nomina.txt");
  Ventana revision;
  revision.Analiza(revisado.Path());
  ASSERT_TRUE(revision.main.Analizador().Resumen().lRevision);
  for (const auto& fila : revision.t.De("PorCodigo").filas)
    EXPECT_EQ(fila.at(5).find(curp), std::string::npos) << fila.at(5);

  const ArchivoTemporal analizado(Contenido({Linea("02", "02013000000", curp)}));
  Ventana analisis;
  analisis.Analiza(analizado.Path());
  const std::string titulo = tituloDe(analisis, "013");
  EXPECT_NE(titulo.find("…"), std::string::npos) << titulo;
  EXPECT_EQ(tituloDe(revision, "013"), titulo);
}

}  // namespace
