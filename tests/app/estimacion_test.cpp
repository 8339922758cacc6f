// The progress estimate: the exact proportion under it, the share a meter fills, the times of a
// run, and the run working them out from a clock the tests move by hand.
#include "estimacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/corrida_reloj.h"
#include "archivo_temporal.h"

namespace {

constexpr std::int64_t kMax = INT64_MAX;

TEST(Estimacion, ProportionIsExactForAny64BitFigures) {
  struct Caso {
    const char* como;
    std::int64_t a, b, c;
    std::int64_t cociente;
    bool exacta;
  } casos[] = {
      {"a half", 1, 50, 100, 0, false},
      {"whole", 10'000, 500, 500, 10'000, true},
      {"a numerator above the divisor", 7, 3, 2, 10, false},
      {"a product beyond 64 bits that divides back", kMax, kMax, kMax, kMax, true},
      {"a product beyond 64 bits, one short of the divisor", kMax - 1, kMax, kMax, kMax - 1, true},
      {"a quotient beyond 64 bits saturates", kMax, 4, 3, kMax, false},
      {"nothing", 0, kMax, 7, 0, true},
  };
  for (const Caso& c : casos) {
    bool exacta = !c.exacta;
    EXPECT_EQ(Proporcion(c.a, c.b, c.c, &exacta), c.cociente) << c.como;
    EXPECT_EQ(exacta, c.exacta) << c.como;
  }
  // Against a 128-bit product, for random figures whose quotient fits.
  __extension__ using Ancho = unsigned __int128;
  std::mt19937_64 azar(20261214);
  for (int k = 0; k < 100'000; ++k) {
    const auto a = static_cast<std::int64_t>(azar() >> (1 + azar() % 62));
    const auto b = static_cast<std::int64_t>(azar() >> (1 + azar() % 62));
    const auto c = static_cast<std::int64_t>(azar() >> (1 + azar() % 62)) + 1;
    const Ancho producto = static_cast<Ancho>(a) * static_cast<Ancho>(b);
    const Ancho cociente = producto / static_cast<Ancho>(c);
    bool exacta = false;
    const std::int64_t dado = Proporcion(a, b, c, &exacta);
    const Ancho esperado = std::min(cociente, static_cast<Ancho>(kMax));
    EXPECT_EQ(static_cast<Ancho>(dado), esperado) << a << " × " << b << " / " << c;
    EXPECT_EQ(exacta, producto % static_cast<Ancho>(c) == 0) << a << " × " << b << " / " << c;
  }
}

TEST(Estimacion, TheShareReadIsFullOnlyAtACompleteEnd) {
  struct Caso {
    const char* como;
    std::int64_t leidos, total;
    bool terminado;
    Avance avance;
    std::optional<int> porcentaje;
  } casos[] = {
      {"a third", 1, 3, false, {1, 3}, 33},
      {"rounded down", 199'999'999, 200'000'000, false, {199'999'999, 200'000'000}, 99},
      {"all read, the run not over", 200, 200, false, {199, 200}, 99},
      {"a file that grew while read", 300, 200, false, {199, 200}, 99},
      {"a small file all read, the run not over", 50, 50, false, {49, 50}, 98},
      {"ended having read all", 200, 200, true, {200, 200}, 100},
      {"an empty file read to its end", 0, 0, true, {1, 1}, 100},
      {"no total known", 5'000, 0, false, {0, 0}, std::nullopt},
      {"no total known, the run not complete", 5'000, -1, false, {0, 0}, std::nullopt},
      {"the largest figures", kMax - 1, kMax, false, {kMax - 1, kMax}, 99},
  };
  for (const Caso& c : casos) {
    const Avance a = AvanceDe(c.leidos, c.total, c.terminado);
    EXPECT_EQ(a, c.avance) << c.como;
    EXPECT_EQ(a.Porcentaje(), c.porcentaje) << c.como;
  }
}

TEST(Estimacion, TimesOfARun) {
  constexpr std::int64_t kInicio = 8 * 3600;  // 08:00:00
  struct Caso {
    const char* como;
    Momento momento;
    std::int64_t transcurrido;
    bool velocidad;
    std::optional<std::int64_t> faltante;
    std::optional<std::int64_t> final;
  } casos[] = {
      {"half read after 10 s: 10 s left",
       {kInicio, 10'000, 500, 1'000},
       10,
       true,
       10,
       kInicio + 20},
      {"a quarter after 0.5 s: 1.5 s left, rounded up",
       {kInicio, 500, 50, 200},
       1,
       true,
       2,
       kInicio + 3},
      {"one byte left of many: never 0 s while reading",
       {kInicio, 2'000, 199'999'999, 200'000'000},
       2,
       true,
       1,
       kInicio + 3},
      {"all read, the run not over", {kInicio, 4'000, 1'000, 1'000}, 4, true, 0, kInicio + 4},
      {"too soon for a speed", {kInicio, 49, 500, 1'000}, 0, false, std::nullopt, std::nullopt},
      {"nothing read yet", {kInicio, 3'000, 0, 1'000}, 3, false, std::nullopt, std::nullopt},
      {"no total known: no end to estimate",
       {kInicio, 3'000, 500, 0},
       3,
       true,
       std::nullopt,
       std::nullopt},
      {"elapsed rounded to the nearest second",
       {kInicio, 2'500, 1, 0},
       3,
       true,
       std::nullopt,
       std::nullopt},
      {"ended having read all: its real end",
       {kInicio, 2'499, 1'000, 1'000, true, true},
       2,
       true,
       0,
       kInicio + 2},
      {"cancelled: no end",
       {kInicio, 2'000, 400, 1'000, true, false},
       2,
       true,
       std::nullopt,
       std::nullopt},
      {"a terabyte, one byte read after a day: the figures saturate, never wrap",
       {kInicio, 86'400'000, 1, 1'000'000'000'000},
       86'400,
       true,
       kMax,
       kMax},
  };
  for (const Caso& c : casos) {
    const Estimacion e = Estima(c.momento);
    EXPECT_EQ(e.nInicio, kInicio) << c.como;
    EXPECT_EQ(e.nMilisegundos, c.momento.nMilisegundos) << c.como;
    EXPECT_EQ(e.nTranscurrido, c.transcurrido) << c.como;
    EXPECT_EQ(e.lVelocidad, c.velocidad) << c.como;
    EXPECT_EQ(e.nFaltante, c.faltante) << c.como;
    EXPECT_EQ(e.nFinal, c.final) << c.como;
  }
}

// A run of 18 lines whose clock moves a second a line, started at 23:59:50: once it has read half
// the file (nine lines, after the tenth is judged) 10 s have passed and 10 s are left, so it
// should end at 00:00:10 of the next day; it ends at 00:00:08, having taken 18 s.
TEST(Estimacion, TheRunEstimatesFromItsClockAcrossMidnight) {
  const ArchivoTemporal f(Lineas(18));
  RelojFalso reloj(86'390);
  Corrida c(reloj);
  c.corrida.AnalizarArchivo2(f.Path());
  ASSERT_EQ(c.corrida.Resumen().eEstado, EstadoFinal::kTerminado);
  const std::vector<TProgreso>& registros = c.vista.registros;

  const TProgreso* mitad = Leyendo(registros, 9 * 702);
  ASSERT_NE(mitad, nullptr);
  EXPECT_EQ(mitad->nInicio, 86'390);
  EXPECT_EQ(mitad->nTranscurrido, 10);
  EXPECT_EQ(mitad->nFaltante, 10);
  EXPECT_EQ(mitad->nFinal, 86'410);
  EXPECT_EQ(XHORA(*mitad->nFinal, true), "00:00:10");
  EXPECT_EQ(mitad->avance.Porcentaje(), 50);

  const TProgreso& fin = registros.back();
  EXPECT_EQ(fin.Fin(), EstadoFinal::kTerminado);
  EXPECT_EQ(fin.nTranscurrido, 18);
  EXPECT_EQ(fin.nFaltante, 0);
  EXPECT_EQ(XHORA(*fin.nFinal, true), "00:00:08");
  EXPECT_EQ(fin.avance.Porcentaje(), 100);
  // Every record before the end is short of full.
  for (std::size_t i = 0; i + 1 < registros.size(); ++i)
    EXPECT_LT(registros[i].avance.Porcentaje().value_or(0), 100) << i;
}

// A run stopped after four lines of ten has no end to estimate and shows its share of the total;
// the time it took is the clock's when it ended, not at its last pump.
TEST(Estimacion, AStoppedRunHasNoEnd) {
  const ArchivoTemporal f(Lineas(10));
  RelojFalso reloj;
  Corrida c(reloj);
  c.vista.nDetieneEn = 4;
  c.vista.nMsPorBombeo = 250;
  c.corrida.AnalizarArchivo2(f.Path());
  const std::vector<TProgreso>& registros = c.vista.registros;
  ASSERT_GE(registros.size(), 2u);
  const TProgreso& fin = registros.back();
  EXPECT_EQ(fin.Fin(), EstadoFinal::kCancelado);
  EXPECT_EQ(fin.avance.Porcentaje(), 40);
  EXPECT_EQ(fin.nMilisegundos, 5'500);  // four lines and the pumps before them, and the last one
  EXPECT_EQ(fin.nTranscurrido, 6);
  EXPECT_EQ(registros[registros.size() - 2].nTranscurrido, 5);
  EXPECT_FALSE(fin.nFaltante);
  EXPECT_FALSE(fin.nFinal);
}

}  // namespace
