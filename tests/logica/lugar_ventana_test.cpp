// Where the window opens, how small it may get on a small screen, and the setting that keeps its
// place.
#include "lugar_ventana.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Floor for both dimensions in the opening cases: a 600x400 area still yields a 648x530 window,
// placed at the area's corner and overflowing it.
constexpr Medida kMinimo{648, 530};

TEST(LugarVentana, OpensAtAShareOfTheAreaOrWhereItWasLeft) {
  struct Caso {
    const char* nombre;
    // Position, then width and height; left all zero when no area is known.
    Rect area;
    // Empty when no place was kept, which selects the centred default.
    std::optional<Rect> guardado;
    Rect esperado;
  };
  // Default on 1920x1040: 1920 * 3/4 = 1440 wide and 1040 * 85% = 884 high, so the margins are
  // (1920 - 1440) / 2 = 240 and (1040 - 884) / 2 = 78. A window past the right edge keeps its size
  // and moves to 1920 - 1000 = 920. At y = 900 it is moved up, but at 1030, with ten pixels left
  // in the area, the kept place is dropped.
  const Caso casos[] = {
      {"first time: three quarters wide, 85% high, centred",
       {0, 0, 1920, 1040},
       {},
       {240, 78, 1440, 884}},
      {"first time on a second screen under a top task bar",
       {1920, 40, 1280, 984},
       {},
       {2080, 114, 960, 836}},
      {"first time on a screen smaller than the window: its corner",
       {0, 0, 600, 400},
       {},
       {0, 0, 648, 530}},
      {"no area known: the smallest size", {}, {}, {0, 0, 648, 530}},
      {"left inside the area: back there",
       {0, 0, 1920, 1040},
       Rect{300, 200, 1000, 700},
       {300, 200, 1000, 700}},
      {"left larger than the area: as large as the area",
       {0, 0, 1366, 728},
       Rect{-8, -8, 1920, 1040},
       {0, 0, 1366, 728}},
      {"left smaller than it may be now: the smallest size",
       {0, 0, 1920, 1040},
       Rect{10, 10, 400, 300},
       {10, 10, 648, 530}},
      {"half past the right edge: moved back inside",
       {0, 0, 1920, 1040},
       Rect{1500, 100, 1000, 700},
       {920, 100, 1000, 700}},
      {"past the bottom edge, title bar showing: moved up",
       {0, 0, 1920, 1040},
       Rect{100, 900, 1000, 700},
       {100, 340, 1000, 700}},
      {"on a screen no longer there: as the first time",
       {0, 0, 1920, 1040},
       Rect{2500, 100, 1000, 700},
       {240, 78, 1440, 884}},
      {"title bar above the area: as the first time",
       {0, 0, 1920, 1040},
       Rect{100, -300, 1000, 700},
       {240, 78, 1440, 884}},
      {"title bar below the area: as the first time",
       {0, 0, 1920, 1040},
       Rect{100, 1030, 1000, 700},
       {240, 78, 1440, 884}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LugarAlAbrir(c.area, kMinimo, c.guardado), c.esperado) << c.nombre;
}

TEST(LugarVentana, TheSmallestSizeFitsTheAreaAsFarAsTheListsCanGive) {
  struct Caso {
    const char* nombre;
    Rect area;
    Medida esperado;
  };
  // The height may shrink by up to 100 and the width by nothing, so the floor is 530 - 100 = 430:
  // an area 480 high gives 480, one 300 high gives 430.
  const Medida diseno{648, 530}, cede{0, 100};
  const Caso casos[] = {
      {"a larger area: the layout's size", {0, 0, 1920, 1040}, {648, 530}},
      {"a lower area: its height", {0, 0, 1920, 480}, {648, 480}},
      {"lower than the lists can give: what they can", {0, 0, 1920, 300}, {648, 430}},
      {"narrower, with nothing to give across: the layout's width", {0, 0, 500, 1040}, {648, 530}},
      {"no area known", {}, {648, 530}},
  };
  for (const Caso& c : casos) EXPECT_EQ(MinimoEnArea(diseno, cede, c.area), c.esperado) << c.nombre;
}

TEST(LugarVentana, TheSettingKeepsThePlaceAndRefusesOtherTexts) {
  // The second place has negative coordinates, which must survive the round trip although a
  // negative size is refused.
  for (const LugarVentana& lugar :
       {LugarVentana{{100, 50, 900, 700}, false}, LugarVentana{{-1920, -8, 1280, 1000}, true}}) {
    const std::string texto = TextoLugar(lugar);
    // An empty optional never equals a value, so a refused text fails here too.
    EXPECT_EQ(LeeLugar(texto), lugar) << texto;
  }
  EXPECT_EQ(TextoLugar({{100, 50, 900, 700}, true}), "100 50 900 700 max");
  // Refusal covers missing or non-numeric fields, an unknown or extra last word, a zero or
  // negative size, and a number too large for 32 bits.
  for (const char* texto : {"", "100 50 900", "a b c d", "100 50 900 700 min", "100 50 0 700",
                            "100 50 900 -700", "100 50 900 700 max x", "100 50 900 99999999999"})
    EXPECT_EQ(LeeLugar(texto), std::nullopt) << texto;
}

}  // namespace
