// A picture of a window as it paints itself (PrintWindow into a memory bitmap), and the PNG file
// that holds it, written with zlib. No screen grabbing: the window may be anywhere, even covered.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct Captura {
  int nAncho = 0;
  int nAlto = 0;
  std::vector<std::uint8_t> rgb;  // rows top to bottom, 3 bytes per pixel

  // The colour at (x, y) as 0xRRGGBB.
  std::uint32_t Pixel(int x, int y) const;
};

// The whole window, frame included, or only its client area.
Captura CapturaVentana(HWND h, bool lSoloCliente = false);
bool GuardaPng(const Captura& c, const std::wstring& ruta);
