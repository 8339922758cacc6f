// The rules the window layer decides for every toolkit: what a meter shows, where a radio group's
// options go, how wide a stretching column is, when a grid's change event runs and when a button
// takes a click. Each rule is checked as a function over a table of cases, then through the
// window layer over the toolkit in memory, which only applies what it is handed.
#include "reglas_controles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <vector>

#include "ventana_falsa.h"

// How a failed comparison shows a meter (found by GoogleTest beside the type, outside any
// namespace).
inline std::ostream& operator<<(std::ostream& o, const EstadoMedidor& m) {
  return o << "{" << m.nValor << ", " << m.nMaximo << ", " << m.nPorcentaje << "%, " << m.nLleno
           << "}";
}

namespace {

TEST(Medidor, ShowsTheWholePercentageAndFillExactlyForAny64BitPair) {
  constexpr std::int64_t kMax = INT64_MAX;
  struct Caso {
    const char* como;
    std::int64_t valor, maximo;
    EstadoMedidor esperado;
  };
  const Caso casos[] = {
      {"an empty range", 0, 0, {0, 0, 0, 0}},
      {"a value over an empty range", 5, 0, {0, 0, 0, 0}},
      {"a negative range", 5, -3, {0, 0, 0, 0}},
      {"a negative value", -5, 1000, {0, 1000, 0, 0}},
      {"a third, rounded down", 1, 3, {1, 3, 33, 333'333}},
      {"two thirds, rounded down", 2, 3, {2, 3, 66, 666'666}},
      {"one short of full", 999, 1000, {999, 1000, 99, 999'000}},
      {"full", 1000, 1000, {1000, 1000, 100, 1'000'000}},
      {"past the maximum", 2000, 1000, {1000, 1000, 100, 1'000'000}},
      {"byte totals past 2^31",
       3'000'000'000,
       6'000'000'000,
       {3'000'000'000, 6'000'000'000, 50, 500'000}},
      {"6 GiB - 1 of 8 GiB",
       6'442'450'943,
       8'589'934'592,
       {6'442'450'943, 8'589'934'592, 74, 749'999}},
      {"the largest range, full", kMax, kMax, {kMax, kMax, 100, 1'000'000}},
      // A floating-point share rounds this up to 100%.
      {"the largest range, one short", kMax - 1, kMax, {kMax - 1, kMax, 99, 999'999}},
      {"just under a quarter", kMax / 4, kMax, {kMax / 4, kMax, 24, 249'999}},
      {"just over a half", kMax / 2 + 1, kMax, {kMax / 2 + 1, kMax, 50, 500'000}},
      {"one byte of the largest range", 1, kMax, {1, kMax, 0, 0}},
      {"a third of a range past 2^61",
       1'000'000'000'000'000'000,
       3'000'000'000'000'000'001,
       {1'000'000'000'000'000'000, 3'000'000'000'000'000'001, 33, 333'333}},
  };
  for (const Caso& c : casos) EXPECT_EQ(CalculaMedidor(c.valor, c.maximo), c.esperado) << c.como;
}

// Against a 128-bit product, over small ranges value by value and over random 64-bit pairs: the
// percentage and the fill are floor(value * 100 / maximum) and floor(value * parts / maximum), and
// the whole percentage of the parts filled is the percentage written.
TEST(Medidor, AgreesWithA128BitProductEverywhere) {
  __extension__ using Ancho = unsigned __int128;
  auto comprueba = [](std::int64_t valor, std::int64_t maximo) {
    const EstadoMedidor m = CalculaMedidor(valor, maximo);
    const auto v = static_cast<Ancho>(valor), max = static_cast<Ancho>(maximo);
    EXPECT_EQ(m.nPorcentaje, static_cast<int>(v * 100 / max)) << valor << " de " << maximo;
    EXPECT_EQ(m.nLleno, static_cast<int>(v * kPartesMedidor / max)) << valor << " de " << maximo;
    EXPECT_EQ(static_cast<std::int64_t>(m.nLleno) * 100 / kPartesMedidor, m.nPorcentaje);
  };
  for (std::int64_t maximo = 1; maximo <= 300; ++maximo)
    for (std::int64_t valor = 0; valor <= maximo; ++valor) comprueba(valor, maximo);
  std::mt19937_64 azar(20261214);
  for (int k = 0; k < 100'000; ++k) {
    const auto a = static_cast<std::int64_t>(azar() >> 1),
               b = static_cast<std::int64_t>(azar() >> 1);
    if (std::max(a, b) > 0) comprueba(std::min(a, b), std::max(a, b));
  }
}

TEST(Medidor, TheToolkitDrawsWhatTheWindowHandsIt) {
  TVentanaFalsa t;
  t.DefineVentana("V", "V", 400, 200);
  t.DefineMedidor("M", kEnVentana, {10, 10, 300, 19}, {});
  t.FijaMedidor("M", INT64_MAX - 1, INT64_MAX);
  EXPECT_EQ(t.Porcentaje("M"), "99%");
  t.Control("M").FijaMedidor(900, 600);
  EXPECT_EQ(t.Porcentaje("M"), "100%");
  EXPECT_EQ(t.De("M").medidorValor, 600);
  EXPECT_EQ(t.Control("M").Valor(), 100);
  // A meter's value is its percentage.
  t.Control("M").SetValor(42);
  EXPECT_EQ(t.Porcentaje("M"), "42%");
  EXPECT_EQ(t.De("M").medidorMaximo, 100);
}

TEST(Radio, OptionsSitNSeparacionApartWithTheInnerOnesInTheMiddleOfTheirGap) {
  struct Caso {
    const char* como;
    std::vector<Medida> tamanos;
    int separacion;
    std::vector<Rect> esperado;
  };
  const Caso casos[] = {
      {"none", {}, 100, {}},
      {"one", {{50, 16}}, 100, {{0, 0, 50, 16}}},
      {"two, each its own size", {{30, 16}, {80, 20}}, 100, {{0, 0, 30, 16}, {100, 0, 80, 20}}},
      // 240 - 40 - 60 = 140 free: two gaps of 70.
      {"three",
       {{40, 16}, {60, 16}, {30, 16}},
       120,
       {{0, 0, 40, 16}, {110, 0, 60, 16}, {240, 0, 30, 16}}},
      // 300 - 10 - 50 - 20 = 220 free: gaps of 73, 73 and what rounding leaves, 74.
      {"four",
       {{10, 16}, {50, 16}, {20, 16}, {30, 16}},
       100,
       {{0, 0, 10, 16}, {83, 0, 50, 16}, {206, 0, 20, 16}, {300, 0, 30, 16}}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DisponeOpciones(c.tamanos, c.separacion), c.esperado) << c.como;
}

TEST(Radio, TheGroupIsLaidOutForItsCaptionsAndAgainWhenOneChanges) {
  TVentanaFalsa t;  // an option is 20 pixels and 6 per byte of its caption, 16 high
  t.DefineVentana("V", "V", 400, 200);
  t.DefineRadio("R", kEnVentana, {10, 30}, {"A", "BB", "C"}, 100, 1, {});
  EXPECT_EQ(t.De("R").opciones,
            (std::vector<Rect>{{0, 0, 26, 16}, {97, 0, 32, 16}, {200, 0, 26, 16}}));
  EXPECT_EQ(t.LugarDe("R"), (Rect{10, 30, 226, 16}));
  // A longer inner caption: the option stays in the middle of its gap.
  t.Control("R").SetOpcion(2, "BBBBBBBB");
  EXPECT_EQ(t.De("R").opciones[1], (Rect{79, 0, 68, 16}));
  // A longer last caption: the group grows to hold it.
  t.Control("R").SetOpcion(3, "CCCCCCCCCC");
  EXPECT_EQ(t.De("R").opciones[2], (Rect{200, 0, 80, 16}));
  EXPECT_EQ(t.LugarDe("R"), (Rect{10, 30, 280, 16}));
  EXPECT_EQ(t.Sitio("R"), (Rect{10, 30, 280, 16}));
}

TEST(Rejilla, OnlyTheStretchingColumnTakesTheWidthTheGridGains) {
  struct Caso {
    const char* como;
    int definido;
    bool estira;
    int anchoRejilla;
    int esperado;
  };
  const Caso casos[] = {
      {"as defined", 300, true, 480, 300},
      {"wider", 300, true, 600, 420},
      {"narrower: nothing given back below the defined width", 300, true, 400, 300},
      {"a column that does not stretch", 60, false, 600, 60},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(AnchoColumna(c.definido, c.estira, 480, c.anchoRejilla), c.esperado) << c.como;

  TVentanaFalsa t;
  t.DefineVentana("V", "V", 500, 300);
  t.DefineRejilla("G", kEnVentana, {10, 10, 480, 200},
                  {{"A", 60}, {"B", 50}, {"C", 300, Alineacion::kIzquierda, true}}, "TOPLEFTRIGHT",
                  {});
  EXPECT_EQ(t.De("G").anchos, (std::vector<int>{60, 50, 300}));
  const Medida exterior = t.Exterior();
  for (const int dx : {120, 35, 0}) {
    t.Redimensiona({exterior.nAncho + dx, exterior.nAlto});
    EXPECT_EQ(t.LugarDe("G").nAncho, 480 + dx);
    EXPECT_EQ(t.De("G").anchos, (std::vector<int>{60, 50, 300 + dx})) << dx;
  }
}

// A toolkit that reports its grid's selection as raw as a real one: the same row many times over.
class TVentanaCruda : public TVentanaFalsa {
 public:
  using TVentanaFalsa::FilaElegida;
};

TEST(Rejilla, TheChangeEventRunsOnceForEveryNewRow) {
  TVentanaCruda t;
  t.DefineVentana("V", "V", 500, 300);
  std::vector<int> cambios;
  t.DefineRejilla("G", kEnVentana, {10, 10, 480, 200}, {{"A", 60}}, {},
                  [&](int fila) { cambios.push_back(fila); });
  for (int k = 0; k < 3; ++k) t.AddItem("G", {std::to_string(k)});
  const int g = t.Control("G").Indice();
  for (const int fila : {1, 1, 1, 2, 2, 0, 0, 3}) t.FilaElegida(g, fila);
  EXPECT_EQ(cambios, (std::vector<int>{1, 2, 0, 3}));

  // The same through the user and the program: a row chosen again, by either, is no change; nor
  // is row 3 first, the row last told above.
  cambios.clear();
  t.ClicFila("G", 3);
  t.Control("G").SetValor(3);
  t.ClicFila("G", 1);
  t.Control("G").SetValor(1);
  t.DeleteAllItems("G");
  t.DeleteAllItems("G");
  EXPECT_EQ(cambios, (std::vector<int>{1, 0}));
}

TEST(Boton, AClickActsOnlyOnAVisibleEnabledButton) {
  TVentanaFalsa t;
  t.DefineVentana("V", "V", 500, 300);
  int pulsaciones = 0;
  t.DefineBoton("B", kEnVentana, {10, 10, 80, 24}, "Botón", {}, [&] { ++pulsaciones; });
  struct Paso {
    const char* como;
    std::function<void(TControl)> cambia;
    int pulsaciones;
  };
  const Paso pasos[] = {
      {"visible and enabled", [](TControl) {}, 1},
      {"hidden", [](TControl b) { b.Hide(); }, 1},
      {"shown but disabled",
       [](TControl b) {
         b.Show();
         b.Disable();
       },
       1},
      {"hidden and disabled", [](TControl b) { b.Hide(); }, 1},
      {"enabled but hidden", [](TControl b) { b.Enable(); }, 1},
      {"shown and enabled again", [](TControl b) { b.Show(); }, 2},
  };
  for (const Paso& p : pasos) {
    p.cambia(t.Control("B"));
    t.Control("B").Click();
    EXPECT_EQ(pulsaciones, p.pulsaciones) << p.como;
  }
}

}  // namespace
