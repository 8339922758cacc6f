/*
 * Copies a window's painted pixels into a top-down RGB buffer and encodes such a buffer as a PNG
 * file. CapturaVentana goes through a 32-bit memory bitmap and repacks it to three bytes per
 * pixel, the layout that Pixel indexes and GuardaPng compresses. A width or height of zero or less
 * means no picture: the capture returns with no pixels, and saving it gives false before any file
 * is opened.
 */
#include "captura.h"

#include <zlib.h>

#include <cstdio>

// There is no bounds check, so x and y must lie inside the picture. With a width of 10, pixel (2,
// 1) starts at byte (1 * 10 + 2) * 3 = 36.
std::uint32_t Captura::Pixel(int x, int y) const {
  const std::size_t k = (static_cast<std::size_t>(y) * static_cast<std::size_t>(nAncho) +
                         static_cast<std::size_t>(x)) *
                        3;
  return (std::uint32_t{rgb[k]} << 16) | (std::uint32_t{rgb[k + 1]} << 8) | rgb[k + 2];
}

Captura CapturaVentana(HWND h, bool lSoloCliente) {
  RECT r{};
  if (lSoloCliente) {
    GetClientRect(h, &r);
  } else {
    GetWindowRect(h, &r);
  }
  Captura c;
  c.nAncho = r.right - r.left;
  c.nAlto = r.bottom - r.top;
  if (c.nAncho <= 0 || c.nAlto <= 0) return c;
  HDC pantalla = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(pantalla);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = c.nAncho;
  info.bmiHeader.biHeight = -c.nAlto;  // top-down
  info.bmiHeader.biPlanes = 1;
  // Four bytes per pixel keep rows free of padding, so the copy below can run through the bitmap
  // as one sequence.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP mapa = CreateDIBSection(pantalla, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ antes = SelectObject(dc, mapa);
  // Every pending paint first, then the window's pixels as painted. (Wine's PrintWindow draws the
  // window's own background and none of its controls, so the painted surface is copied instead.)
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Each DC has its origin at the corner of the area measured above, so copying from (0, 0) fits
  // both cases.
  HDC origen = lSoloCliente ? GetDC(h) : GetWindowDC(h);
  BitBlt(dc, 0, 0, c.nAncho, c.nAlto, origen, 0, 0, SRCCOPY);
  ReleaseDC(h, origen);
  // GDI may batch drawing calls; the copy must be finished before the bitmap's memory is read
  // directly.
  GdiFlush();
  const auto* bgra = static_cast<const std::uint8_t*>(bits);
  c.rgb.resize(static_cast<std::size_t>(c.nAncho) * static_cast<std::size_t>(c.nAlto) * 3);
  for (std::size_t k = 0, n = c.rgb.size() / 3; k < n; ++k) {
    c.rgb[3 * k] = bgra[4 * k + 2];
    c.rgb[3 * k + 1] = bgra[4 * k + 1];
    c.rgb[3 * k + 2] = bgra[4 * k];
  }
  // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
  SelectObject(dc, antes);
  DeleteObject(mapa);
  DeleteDC(dc);
  ReleaseDC(nullptr, pantalla);
  return c;
}

namespace {

// Most significant byte first, as PNG stores integers: 500 becomes 00 00 01 F4.
void Entero(std::vector<std::uint8_t>& v, std::uint32_t n) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(n >> s));
}

void Bloque(std::vector<std::uint8_t>& png, const char* tipo,
            const std::vector<std::uint8_t>& datos) {
  Entero(png, static_cast<std::uint32_t>(datos.size()));
  // The checksum covers type and data but not the length, so its start is marked after the length
  // is written.
  const std::size_t inicio = png.size();
  png.insert(png.end(), tipo, tipo + 4);
  png.insert(png.end(), datos.begin(), datos.end());
  const uLong crc = crc32(0L, png.data() + inicio, static_cast<uInt>(png.size() - inicio));
  Entero(png, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool GuardaPng(const Captura& c, const std::wstring& ruta) {
  if (c.nAncho <= 0 || c.nAlto <= 0) return false;
  // Each row: filter type 0 (none), then its RGB bytes.
  const std::size_t fila = static_cast<std::size_t>(c.nAncho) * 3;
  std::vector<std::uint8_t> crudo;
  crudo.reserve((fila + 1) * static_cast<std::size_t>(c.nAlto));
  for (int y = 0; y < c.nAlto; ++y) {
    crudo.push_back(0);
    const auto desde =
        c.rgb.begin() + static_cast<std::ptrdiff_t>(fila * static_cast<std::size_t>(y));
    crudo.insert(crudo.end(), desde, desde + static_cast<std::ptrdiff_t>(fila));
  }
  // Holds the worst-case size going in; compress2 replaces it with the bytes really used, and the
  // buffer is cut to that.
  uLongf largo = compressBound(static_cast<uLong>(crudo.size()));
  std::vector<std::uint8_t> comprimido(largo);
  if (compress2(comprimido.data(), &largo, crudo.data(), static_cast<uLong>(crudo.size()), 9) !=
      Z_OK)
    return false;
  comprimido.resize(largo);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> cabecera;
  Entero(cabecera, static_cast<std::uint32_t>(c.nAncho));
  Entero(cabecera, static_cast<std::uint32_t>(c.nAlto));
  cabecera.insert(cabecera.end(),
                  {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  Bloque(png, "IHDR", cabecera);
  Bloque(png, "IDAT", comprimido);
  Bloque(png, "IEND", {});

  FILE* f = _wfopen(ruta.c_str(), L"wb");
  if (f == nullptr) return false;
  const bool escrito = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose comes first so that the file is closed even after a short write; it also reports
  // failures in flushing buffered bytes.
  return std::fclose(f) == 0 && escrito;
}
