#include "formato.h"

#include <algorithm>

#include "cp1252.h"

namespace {

// A signature: `bytes` at offset `desde`, and, when `bytes2` is not empty, `bytes2` at `desde2`.
struct Firma {
  Formato formato;
  std::size_t desde;
  std::string_view bytes;
  std::size_t desde2 = 0;
  std::string_view bytes2 = {};
};

// Magic numbers of each format, as their tools write them at the start of a file. bzip2 puts the
// block size digit after "BZh", then the magic of its first block (or of the end of an empty one).
constexpr Firma kFirmas[] = {
    {Formato::kGzip, 0, {"\x1F\x8B\x08", 3}},
    {Formato::kBzip2, 0, "BZh", 4, "1AY&SY"},
    {Formato::kBzip2, 0, "BZh", 4, {"\x17\x72\x45\x38\x50\x90", 6}},
    {Formato::kXz,
     0,
     {"\xFD"
      "7zXZ\x00",
      6}},
    {Formato::kZstd, 0, {"\x28\xB5\x2F\xFD", 4}},
    {Formato::k7z, 0, {"7z\xBC\xAF\x27\x1C", 6}},
    {Formato::kTar, 257, {"ustar\0", 6}},    // POSIX
    {Formato::kTar, 257, {"ustar  \0", 8}},  // GNU
    {Formato::kUtf16, 0, {"\xFF\xFE", 2}},
    {Formato::kUtf16, 0, {"\xFE\xFF", 2}},
};

bool Tiene(std::string_view inicio, std::size_t desde, std::string_view bytes) {
  return inicio.size() >= desde + bytes.size() && inicio.substr(desde, bytes.size()) == bytes;
}

// UTF-16 text without a byte order mark: in the first characters every other byte is NUL (the
// high byte of a Latin letter) and the bytes between are not, in either byte order. A file of
// NULs alone is not text of any kind and stays a file to read.
bool PareceUtf16(std::string_view inicio) {
  const std::size_t n = std::min<std::size_t>(inicio.size(), 64) & ~std::size_t{1};
  if (n < 4) return false;
  for (std::size_t nulo : {std::size_t{0}, std::size_t{1}}) {
    bool si = true;
    for (std::size_t i = 0; i < n && si; ++i) si = (inicio[i] == '\0') == (i % 2 == nulo);
    if (si) return true;
  }
  return false;
}

}  // namespace

Formato FormatoDe(std::string_view inicio) {
  for (const Firma& f : kFirmas)
    if (Tiene(inicio, f.desde, f.bytes) && (f.bytes2.empty() || Tiene(inicio, f.desde2, f.bytes2)))
      return f.formato;
  return PareceUtf16(inicio) ? Formato::kUtf16 : Formato::kTexto;
}

std::string_view NombreFormato(Formato f) {
  switch (f) {
    case Formato::kGzip:
      return "gzip";
    case Formato::kBzip2:
      return "bzip2";
    case Formato::kXz:
      return "xz";
    case Formato::kZstd:
      return "zstd";
    case Formato::k7z:
      return "7z";
    case Formato::kTar:
      return "tar";
    case Formato::kUtf16:
      return "UTF-16";
    case Formato::kTexto:
      break;
  }
  return "";
}

std::string MotivoFormato(Formato f) {
  const std::string nombre(NombreFormato(f));
  switch (f) {
    case Formato::kGzip:
    case Formato::kBzip2:
    case Formato::kXz:
    case Formato::kZstd:
      return std::string("El archivo está comprimido con "_w) + nombre +
             std::string("; descomprímalo o envíe el ZIP original."_w);
    case Formato::k7z:
    case Formato::kTar:
      return "El archivo es un archivo " + nombre +
             std::string(
                 " que guarda otros archivos; extraiga de él el archivo de resultados o "
                 "envíe el ZIP original."_w);
    case Formato::kUtf16:
      return std::string(
          "El archivo está guardado como texto UTF-16; guárdelo como texto Windows-1252 (ANSI) y "
          "analícelo de nuevo."_w);
    case Formato::kTexto:
      break;
  }
  return {};
}
