// Where the window opens and how small it may get. It opens where the user left it, as long as
// its title bar still shows on a screen; otherwise it takes a share of the screen's work area,
// centred. Its smallest size is the size it is laid out for, unless the work area is smaller:
// then the lists give up rows (never the controls their room) until the window fits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "anclas.h"

// The frame's place and size in the window's units, and whether it was maximised.
struct LugarVentana {
  Rect exterior;
  bool lMaximizada = false;
  bool operator==(const LugarVentana&) const = default;
};

// The setting's text: "x y ancho alto", and " max" when maximised.
std::string TextoLugar(const LugarVentana& lugar);
// The place a setting holds; none when the text is not one (a setting of another version, edited
// by hand) or its size is not positive.
std::optional<LugarVentana> LeeLugar(std::string_view texto);

// The smallest frame: `diseno` (the size the window is laid out for), but no larger than `area`
// where it is smaller, down to `diseno` less what the window can give up (`cede`).
Medida MinimoEnArea(Medida diseno, Medida cede, const Rect& area);

// The share of the work area, in each direction, a window opens at the first time.
constexpr int kPorcientoAncho = 75;
constexpr int kPorcientoAlto = 85;

// Where the frame goes on opening, with `area` the work area of the screen nearest to where it was
// left (or of the main screen). A remembered place comes back inside the area, no smaller than
// `minimo` and no larger than the area; one whose title bar would not show is forgotten.
Rect LugarAlAbrir(const Rect& area, Medida minimo, const std::optional<Rect>& guardado);
