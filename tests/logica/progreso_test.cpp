// The window and the batch command's progress line show one run's progress by the same figures:
// the percentage and the time left at every pump, the time taken at the end.
#include <gtest/gtest.h>

#include <string>

#include "archivo_temporal.h"
#include "progreso_terminal.h"
#include "prueba_logica.h"
#include "reloj_falso.h"

namespace {

// The whole number a text begins with, blanks before it passed over ("33%", " 33 %").
int Numero(const std::string& texto) {
  return std::stoi(texto);
}

// What the progress line says after `antes`, up to the next two blanks or its end.
std::string Tras(const std::string& linea, const std::string& antes) {
  const std::size_t desde = linea.find(antes);
  if (desde == std::string::npos) return "(no " + antes + ")";
  const std::size_t inicio = desde + antes.size();
  return linea.substr(inicio, linea.find("  ", inicio) - inicio);
}

// A run of twelve lines whose clock moves on at every reading, started a few seconds before
// midnight: at every pump the window's meter and labels and the line drawn from the same record
// agree, and at the end the time taken too.
TEST(ProgresoCaras, TheWindowAndTheProgressLineShowTheSameFigures) {
  const ArchivoTemporal f(Contenido(Rechazadas(12)));
  Ventana v;
  RelojFalso reloj(86'395);
  reloj.nPaso = 173;
  v.main.Analizador().oReloj = &reloj;
  int conFaltante = 0;
  v.AlBombear([&](int) {
    const TProgreso& p = v.main.Analizador().Progreso();
    if (p.fase != TProgreso::Fase::kLeyendo) return;
    const std::string linea = LineaProgreso(p, p.resumen.nBytesTotal);
    SCOPED_TRACE(linea);
    EXPECT_EQ(Numero(linea), Numero(v.t.Porcentaje("Progress")));
    const std::string faltan = Tras(linea, "faltan ");
    EXPECT_EQ(faltan == "--:--:--" ? std::string() : faltan, v.Texto("Faltante"));
    conFaltante += !v.Texto("Faltante").empty();
  });
  v.Analiza(f.Path());
  EXPECT_GE(conFaltante, 8);

  const TProgreso& fin = v.main.Analizador().Progreso();
  ASSERT_EQ(fin.Fin(), EstadoFinal::kTerminado);
  const std::string linea = LineaProgreso(fin, fin.resumen.nBytesTotal);
  EXPECT_EQ(Numero(linea), 100) << linea;
  EXPECT_EQ(v.t.Porcentaje("Progress"), "100%");
  EXPECT_EQ(Tras(linea, "terminado en "), v.Texto("Tiempo"));
  EXPECT_NE(v.Texto("Tiempo"), "00:00:00");  // the clock did move
  EXPECT_EQ(v.Texto("Faltante"), "00:00:00");
  // It started before midnight and ended after it.
  EXPECT_EQ(v.Texto("Inicio"), "23:59:55");
  EXPECT_EQ(v.Texto("Final").rfind("00:00:", 0), 0u) << v.Texto("Final");
}

}  // namespace
