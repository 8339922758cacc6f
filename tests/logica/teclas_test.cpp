// The window's keys as the toolkits deliver them: Esc stops what runs and otherwise changes
// nothing; Enter is the focused control's, so only the file box and "Analizar" start an analysis;
// a page brought forward gives the focus to its main control; "Salir" asks before it stops a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archivo_temporal.h"
#include "logica/prueba_logica.h"

namespace {

// Two codes, so that choosing one on "Resumen" narrows the list.
std::vector<std::string> DosCodigos() {
  std::vector<std::string> lineas = Rechazadas(3);
  lineas.push_back(Linea("02", "02012000000"));
  lineas.push_back(Linea("01", "01000000000"));
  return lineas;
}

TEST(Teclas, EscStopsTheRunOrTheTaskInProgress) {
  const ArchivoTemporal f(Contenido(Rechazadas(2000)));
  Ventana v;
  v.AlBombear([&v](int n) {
    if (n == 5) v.t.PulsaTecla(Tecla::kEscape);
  });
  v.Analiza(f.Path());
  EXPECT_EQ(v.main.Analizador().Resumen().eEstado, EstadoFinal::kCancelado);
  EXPECT_LT(v.main.Analizador().Resumen().nLineas, 2000);
  EXPECT_EQ(v.t.dialogos.mensajes, std::vector<std::string>{"¡¡¡ Análisis cancelado !!!"});
  EXPECT_FALSE(v.t.lCerrada);

  // An export stopped with Esc writes nothing, and the focus goes back to "Exportar".
  v.AlBombear([](int) {});
  v.Analiza(f.Path());
  v.t.ClicPestana("Tab", 4);
  v.t.Control("Exportar").SetFocus();
  const std::string destino = Utf8(f.Dir()) + "/esc.csv";
  v.t.dialogos.respuestaGuardar = destino;
  int bombeos = 0;
  v.AlBombear([&v, &bombeos](int) {
    if (++bombeos == 100) v.t.PulsaTecla(Tecla::kEscape);
  });
  v.t.ClicBoton("Exportar");
  EXPECT_GE(bombeos, 100);
  EXPECT_FALSE(std::filesystem::exists(RutaUtf8(destino)));
  EXPECT_EQ(v.t.Enfocado(), "Exportar");
  EXPECT_FALSE(v.main.EnCurso());
}

// With nothing running, Esc leaves the page, the focus, the list and its detail as they were, on
// every page and from every kind of control.
TEST(Teclas, EscWithNothingRunningChangesNothing) {
  const ArchivoTemporal f(Contenido(DosCodigos()));
  Ventana v;
  v.Analiza(f.Path());
  const std::size_t mensajes = v.t.dialogos.mensajes.size();
  const struct {
    int pagina;
    const char* foco;
  } casos[] = {{1, "L_LEAME"}, {2, "L_INSTRUCCIONES"}, {3, "Analizar"},  {4, "Comentario"},
               {4, "Linea"},   {4, "Buscar"},          {4, "Mostrar"},   {5, "PorCodigo"},
               {5, "Informe"}, {1, "Archivo"},         {4, "Resultados"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.foco);
    v.t.ClicPestana("Tab", c.pagina);
    v.t.Control(c.foco).SetFocus();
    const std::string detalle = v.Texto("Comentario");
    const int filas = v.t.ItemCount("Resultados");
    v.t.PulsaTecla(Tecla::kEscape);
    EXPECT_EQ(v.t.De("Tab").valor, c.pagina);
    EXPECT_EQ(v.t.Enfocado(), c.foco);
    EXPECT_TRUE(v.t.AlaVista(c.foco));
    EXPECT_EQ(v.Texto("Comentario"), detalle);
    EXPECT_EQ(v.t.ItemCount("Resultados"), filas);
    EXPECT_EQ(v.t.dialogos.mensajes.size(), mensajes);
  }
}

// Enter presses the focused button or does the focused control's own work (on "Resumen", the
// grid's: see the next test); on the tab strip or an option of the filter it does nothing, so it
// never reads the file again by surprise.
TEST(Teclas, OnlyTheFileBoxAndAnalizarStartAnAnalysisWithEnter) {
  const ArchivoTemporal f(Contenido(DosCodigos()));
  const struct {
    int pagina;
    const char* foco;
    bool analiza;
  } casos[] = {{3, "Tab", false},        {4, "Tab", false},        {4, "Mostrar", false},
               {4, "Resultados", false}, {4, "Comentario", false}, {1, "L_LEAME", false},
               {1, "Archivo", true},     {3, "Analizar", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.foco) + " en la página " + std::to_string(c.pagina));
    Ventana v;
    v.Analiza(f.Path());
    v.t.ClicOpcion("Mostrar", 3);
    v.t.ClicPestana("Tab", c.pagina);
    v.t.Control(c.foco).SetFocus();
    ASSERT_EQ(v.t.Enfocado(), c.foco);
    const std::size_t mensajes = v.t.dialogos.mensajes.size();
    v.t.IntroEnFoco();
    EXPECT_EQ(v.t.dialogos.mensajes.size(), mensajes + (c.analiza ? 1 : 0));
    // A new run starts the list again from the rejections; nothing else touches the filter.
    EXPECT_EQ(v.t.De("Mostrar").valor, c.analiza ? 1 : 3);
  }
}

// A page brought forward (a click on its tab, Ctrl+Tab, F1) focuses its main control; so after a
// click on "Resumen", Enter lists the code chosen there instead of pressing a button.
TEST(Teclas, APageBroughtForwardFocusesItsMainControl) {
  const ArchivoTemporal f(Contenido(DosCodigos()));
  Ventana v;
  v.Analiza(f.Path());
  const struct {
    int pagina;
    const char* foco;  // "" where the focus stays
  } casos[] = {
      {1, "L_LEAME"}, {2, "L_INSTRUCCIONES"}, {3, ""}, {4, "Resultados"}, {5, "PorCodigo"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pagina);
    v.t.ClicPestana("Tab", c.pagina == 1 ? 2 : 1);
    v.t.Control("Archivo").SetFocus();
    v.t.ClicPestana("Tab", c.pagina);
    EXPECT_EQ(v.t.Enfocado(), *c.foco != '\0' ? c.foco : "Archivo");
  }
  v.t.ClicPestana("Tab", 4);
  v.t.PulsaTecla(Tecla::kPaginaSiguiente);
  EXPECT_EQ(v.t.Enfocado(), "PorCodigo");
  v.t.PulsaTecla(Tecla::kF1);
  EXPECT_EQ(v.t.Enfocado(), "L_INSTRUCCIONES");

  v.t.Control("Informe").SetFocus();
  v.t.ClicPestana("Tab", 5);
  const int dialogos = v.t.dialogos.dialogos;
  ASSERT_EQ(v.t.Enfocado(), "PorCodigo");
  v.t.ClicFila("PorCodigo", 2);
  const std::string codigo = v.t.De("PorCodigo").filas.at(1).at(1);
  v.t.IntroEnFoco();
  EXPECT_EQ(v.t.De("Tab").valor, 4);
  EXPECT_EQ(v.t.Enfocado(), "Resultados");
  ASSERT_GT(v.t.ItemCount("Resultados"), 0);
  for (const std::string& cod : v.Columna(4)) EXPECT_EQ(cod, codigo);
  EXPECT_EQ(v.t.dialogos.dialogos, dialogos) << "no save dialog opened";
}

// "Salir" asks before it stops a run: "No" lets the run go on to its end and keeps the window;
// "Sí" stops it and closes. With nothing running it closes without asking.
TEST(Teclas, SalirAsksFirstWhileTheFileIsRead) {
  const ArchivoTemporal f(Contenido(Rechazadas(2000)));
  for (const bool lSi : {false, true}) {
    SCOPED_TRACE(lSi ? "Sí" : "No");
    Ventana v;
    v.t.dialogos.lSi = lSi;
    v.AlBombear([&v](int n) {
      if (n == 5) v.t.ClicBoton("Salir");
    });
    v.Analiza(f.Path());
    EXPECT_EQ(v.t.dialogos.preguntas,
              std::vector<std::string>{
                  "Todavía se está leyendo el archivo. ¿Desea detener la lectura y salir?"});
    EXPECT_EQ(v.t.lCerrada, lSi);
    EXPECT_EQ(v.main.Analizador().Resumen().eEstado,
              lSi ? EstadoFinal::kCancelado : EstadoFinal::kTerminado);
  }
  Ventana v;
  v.Analiza(f.Path());
  v.t.ClicBoton("Salir");
  EXPECT_TRUE(v.t.dialogos.preguntas.empty());
  EXPECT_TRUE(v.t.lCerrada);
}

}  // namespace
