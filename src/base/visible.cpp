/*
 * Copies text while replacing control characters with escapes. `Visible` advances byte by byte and
 * `NombreVisible` by whole UTF-8 sequences, both writing their escapes through `Escape`.
 */
#include "visible.h"

#include "utf8.h"

namespace {

void Escape(std::string& out, unsigned n) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[(n >> 4) & 0xF];
  out += kHex[n & 0xF];
}

}  // namespace

std::string Visible(std::string_view utf8, bool lSaltosPropios) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Only the complete pair is kept; a CR or LF on its own is escaped even with `lSaltosPropios`.
    if (b == '\r' && lSaltosPropios && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
      out += "\r\n";
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      Escape(out, b);
    } else if (b == 0xC2 && i + 1 < utf8.size() &&
               static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      Escape(out, static_cast<unsigned char>(utf8[i + 1]));  // U+0080 to U+009F in two bytes
      ++i;
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

std::string NombreVisible(std::string_view nombre) {
  std::string out;
  out.reserve(nombre.size());
  for (std::size_t i = 0; i < nombre.size();) {
    const auto b = static_cast<unsigned char>(nombre[i]);
    const std::size_t largo = utf8::SequenceLength(nombre.substr(i));
    if (largo == 0 || b < 0x20 || b == 0x7F) {
      Escape(out, b);
      // Only one byte is skipped, so decoding resumes at the very next one: E2 82 followed by "A"
      // gives `\xe2\x82A`.
      ++i;
    } else if (b == 0xC2 && static_cast<unsigned char>(nombre[i + 1]) <= 0x9F) {
      // The second byte exists, because `SequenceLength` accepts a C2 lead only with its
      // continuation byte.
      Escape(out, static_cast<unsigned char>(nombre[i + 1]));  // a C1 control
      i += 2;
    } else {
      out.append(nombre.substr(i, largo));
      i += largo;
    }
  }
  return out;
}
