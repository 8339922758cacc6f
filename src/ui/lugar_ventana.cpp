/*
 * Turns a window's place into a line of text and back, and works out the frame to open with. A
 * text read back passes through `LeeEntero` four times, each call taking its number off the front,
 * and what is left decides whether the window was maximised. `LugarAlAbrir` tests the remembered
 * frame against the work area first and falls back to a centred share of it.
 */
#include "lugar_ventana.h"

#include <algorithm>
#include <charconv>

namespace {

// How much of the title bar must show on the area for a remembered place to be kept: enough to
// grab it and move the window.
constexpr int kBarraVisible = 100;
constexpr int kAltoBarra = 20;

bool LeeEntero(std::string_view& texto, int& n) {
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  // Takes a minus sign but no plus; a number too large for an int fails like a missing one.
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (error != std::errc() || fin == texto.data()) return false;
  texto.remove_prefix(static_cast<std::size_t>(fin - texto.data()));
  return true;
}

int Centrado(int desde, int largo, int tamano) {
  return desde + (largo - tamano) / 2;
}

// `x` moved so that [x, x + tamano) lies inside [desde, desde + largo), its start first where it
// cannot.
int Dentro(int x, int tamano, int desde, int largo) {
  return std::max(desde, std::min(x, desde + largo - tamano));
}

}  // namespace

std::string TextoLugar(const LugarVentana& lugar) {
  const Rect& r = lugar.exterior;
  return std::to_string(r.x) + ' ' + std::to_string(r.y) + ' ' + std::to_string(r.nAncho) + ' ' +
         std::to_string(r.nAlto) + (lugar.lMaximizada ? " max" : "");
}

std::optional<LugarVentana> LeeLugar(std::string_view texto) {
  LugarVentana lugar;
  Rect& r = lugar.exterior;
  if (!LeeEntero(texto, r.x) || !LeeEntero(texto, r.y) || !LeeEntero(texto, r.nAncho) ||
      !LeeEntero(texto, r.nAlto))
    return std::nullopt;
  // The match is exact: a trailing space or any other word rejects the whole text.
  if (texto == " max") {
    lugar.lMaximizada = true;
  } else if (!texto.empty()) {
    return std::nullopt;
  }
  if (r.nAncho <= 0 || r.nAlto <= 0) return std::nullopt;
  return lugar;
}

Medida MinimoEnArea(Medida diseno, Medida cede, const Rect& area) {
  const auto lado = [](int nDiseno, int nCede, int nArea) {
    if (nArea <= 0) return nDiseno;  // no area known: the layout's size
    // With a design of 600 that can give up 100, an area of 550 gives 550 and one of 450 gives
    // 500. A negative `nCede` counts as 0, since clamp needs its lower bound no higher than its
    // upper.
    return std::clamp(nArea, nDiseno - std::max(0, nCede), nDiseno);
  };
  return {lado(diseno.nAncho, cede.nAncho, area.nAncho),
          lado(diseno.nAlto, cede.nAlto, area.nAlto)};
}

Rect LugarAlAbrir(const Rect& area, Medida minimo, const std::optional<Rect>& guardado) {
  const auto tamano = [](int n, int nMinimo, int nArea) {
    // The minimum is applied last, so it wins over an area smaller than itself.
    return std::max(nMinimo, nArea > 0 ? std::min(n, nArea) : n);
  };
  if (guardado) {
    const Rect& g = *guardado;
    // Negative when the frame lies wholly to one side of the area. A frame narrower than
    // `kBarraVisible` must show its full width.
    const int visible = std::min(g.Derecha(), area.Derecha()) - std::max(g.x, area.x);
    // The bar may stick out above the area by half its height, but its lower edge may not pass the
    // bottom.
    const bool barraDentro = g.y >= area.y - kAltoBarra / 2 && g.y + kAltoBarra <= area.Abajo();
    if (visible >= std::min(kBarraVisible, g.nAncho) && barraDentro) {
      Rect r{g.x, g.y, tamano(g.nAncho, minimo.nAncho, area.nAncho),
             tamano(g.nAlto, minimo.nAlto, area.nAlto)};
      r.x = Dentro(r.x, r.nAncho, area.x, area.nAncho);
      r.y = Dentro(r.y, r.nAlto, area.y, area.nAlto);
      return r;
    }
  }
  Rect r{0, 0, tamano(area.nAncho * kPorcientoAncho / 100, minimo.nAncho, area.nAncho),
         tamano(area.nAlto * kPorcientoAlto / 100, minimo.nAlto, area.nAlto)};
  // A frame of 1000 in an area of 800 would centre at -100 from its edge; the maximum keeps the
  // top left corner inside.
  r.x = std::max(area.x, Centrado(area.x, area.nAncho, r.nAncho));
  r.y = std::max(area.y, Centrado(area.y, area.nAlto, r.nAlto));
  return r;
}
