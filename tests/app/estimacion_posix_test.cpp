// The estimate of a run read from a pipe, whose total nobody knows until it ends.
#include <gtest/gtest.h>

#include "app/corrida_reloj.h"
#include "tuberia.h"

namespace {

// No percentage and no end while it reads, only the time elapsed; once read to its end, its
// total is what it read and it ends when it did.
TEST(EstimacionTuberia, ARunWithoutAKnownTotal) {
  Tuberia t(Lineas(6));
  RelojFalso reloj(3'600);
  Corrida c(reloj);
  c.corrida.AnalizarArchivo2(t.Path());
  const std::vector<TProgreso>& registros = c.vista.registros;
  int leyendo = 0;
  for (const TProgreso& p : registros) {
    if (p.fase != TProgreso::Fase::kLeyendo) continue;
    ++leyendo;
    EXPECT_EQ(p.resumen.nBytesTotal, 0);
    EXPECT_FALSE(p.avance.Porcentaje());
    EXPECT_FALSE(p.nFaltante);
    EXPECT_FALSE(p.nFinal);
  }
  EXPECT_GE(leyendo, 6);
  const TProgreso* cinco = Leyendo(registros, 4 * 702);  // the fifth line judged
  ASSERT_NE(cinco, nullptr);
  EXPECT_EQ(cinco->nTranscurrido, 5);
  EXPECT_TRUE(cinco->lVelocidad);

  const TProgreso& fin = registros.back();
  ASSERT_EQ(fin.Fin(), EstadoFinal::kTerminado);
  EXPECT_EQ(fin.resumen.nBytesTotal, 6 * 702);
  EXPECT_EQ(fin.avance.Porcentaje(), 100);
  EXPECT_EQ(fin.nTranscurrido, 6);
  EXPECT_EQ(fin.nFaltante, 0);
  EXPECT_EQ(fin.nFinal, 3'606);
}

}  // namespace
