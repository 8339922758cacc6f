#include "cp1252.h"

namespace cp1252 {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void AppendUtf8(std::string& out, std::string_view text) {
  for (const char b : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(b)));
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  AppendUtf8(out, text);
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    std::size_t more = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    char32_t c = more == 0 ? b0 : (b0 & (0x3F >> more));
    bool ok = b0 < 0x80 || (more > 0 && i + more < utf8.size());
    for (std::size_t k = 1; ok && k <= more; ++k) {
      const auto bk = static_cast<unsigned char>(utf8[i + k]);
      ok = (bk & 0xC0) == 0x80;
      c = (c << 6) | (bk & 0x3F);
    }
    if (!ok) {  // not UTF-8: keep the byte as it is
      out += static_cast<char>(b0);
      ++i;
      continue;
    }
    const int byte = FromUnicode(c);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += more + 1;
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  bool beyondAscii = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    // Lead bytes of two, three and four byte sequences; overlong forms and values beyond
    // U+10FFFF are not UTF-8.
    const std::size_t more = b0 >= 0xC2 && b0 <= 0xDF   ? 1
                             : b0 >= 0xE0 && b0 <= 0xEF ? 2
                             : b0 >= 0xF0 && b0 <= 0xF4 ? 3
                                                        : 0;
    if (more == 0 || i + more >= text.size()) return false;
    for (std::size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F))
      return false;
    beyondAscii = true;
    i += more + 1;
  }
  return beyondAscii;
}

}  // namespace cp1252
