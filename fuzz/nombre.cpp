// A name shown as every face shows it, against a plain reference decoder.
//
// The reference reads each sequence the long way (the code point its bits spell, then whether
// that code point needs exactly that many bytes, is no surrogate and is at most U+10FFFF). Whatever
// the bytes: the shown name is well-formed UTF-8 by the reference, holds no control character,
// shows the same again, keeps every well-formed character that is not a control, and writes every
// other byte as an escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "utf8.h"
#include "visible.h"

namespace {

// The length of the well-formed sequence at the start of `s`, or 0.
std::size_t Referencia(std::string_view s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t n = 0;
  while (n < 8 && (b0 & (0x80u >> n)) != 0) ++n;
  if (n == 0) return 1;
  if (n == 1 || n > 4 || s.size() < n) return 0;
  char32_t c = b0 & (0x7Fu >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  const std::size_t justo = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  if (justo != n || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  return n;
}

bool Control(std::string_view s, std::size_t n) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  return (n == 1 && (b0 < 0x20 || b0 == 0x7F)) ||
         (n == 2 && b0 == 0xC2 && static_cast<unsigned char>(s[1]) < 0xA0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view nombre(reinterpret_cast<const char*>(data), size);
  const std::string texto = NombreVisible(nombre);
  const std::string_view mostrado = texto;
  for (std::size_t i = 0, n = 0; i < mostrado.size(); i += n) {
    n = Referencia(mostrado.substr(i));
    if (n == 0 || Control(mostrado.substr(i), n)) std::abort();
  }
  if (NombreVisible(mostrado) != mostrado) std::abort();
  // Walking the name beside what was shown: a character kept, or an escape of each byte.
  std::size_t j = 0;
  for (std::size_t i = 0; i < nombre.size();) {
    const std::size_t n = Referencia(nombre.substr(i));
    if (n != utf8::SequenceLength(nombre.substr(i))) std::abort();
    if (n > 0 && !Control(nombre.substr(i), n)) {
      if (mostrado.compare(j, n, nombre.substr(i, n)) != 0) std::abort();
      i += n;
      j += n;
      continue;
    }
    // An escape per byte: a C1 control's two bytes are one escape, of the second.
    const std::size_t bytes = n == 2 ? 2 : 1;
    if (mostrado.compare(j, 2, "\\x") != 0) std::abort();
    i += bytes;
    j += 4;
  }
  if (j != mostrado.size()) std::abort();
  return 0;
}
