// Windows-1252 texts.
//
// Every text inside the analysis is a byte string in the Windows-1252 code page, as the results
// files are. Spanish literals are written once, in readable UTF-8 source, and converted at compile
// time with the `_w` suffix:
//
//     constexpr std::string_view kFin = "Análisis terminado."_w;
//
// A literal holding a character that Windows-1252 cannot represent does not compile. At the edges
// the bytes are converted back: `ToUtf8` for the batch command, QString for the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp1252 {

// Unicode code points of the bytes 0x80..0x9F. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
inline constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code point a byte stands for.
constexpr char32_t ToUnicode(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char32_t{b};
}

// The byte for a code point, or -1 when the code page has none.
constexpr int FromUnicode(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

// Windows-1252 bytes as UTF-8.
std::string ToUtf8(std::string_view text);
// The same, appended to `out` (for writers that build their output in one buffer).
void AppendUtf8(std::string& out, std::string_view text);

// UTF-8 as Windows-1252 bytes; characters the code page lacks become '?', and bytes that are not
// well-formed UTF-8 (`utf8::SequenceLength`: overlong forms and surrogates included) are taken
// byte by byte, never decoded.
std::string FromUtf8(std::string_view utf8);

// `text` is well-formed UTF-8 holding at least one character beyond ASCII: bytes that were
// hardly meant as anything else.
bool IsUtf8(std::string_view text);

// A string literal converted from UTF-8 to Windows-1252 at compile time.
template <std::size_t N>
struct Literal {
  char bytes[N]{};
  std::size_t size = 0;

  consteval Literal(const char (&utf8)[N]) {
    std::size_t i = 0;
    while (i + 1 < N) {
      const auto b0 = static_cast<unsigned char>(utf8[i]);
      char32_t c = 0;
      std::size_t more = 0;
      if (b0 < 0x80) {
        c = b0;
      } else if ((b0 & 0xE0) == 0xC0) {
        c = b0 & 0x1F, more = 1;
      } else if ((b0 & 0xF0) == 0xE0) {
        c = b0 & 0x0F, more = 2;
      } else {
        throw "literal holds a character outside Windows-1252";
      }
      for (std::size_t k = 1; k <= more; ++k) {
        if (i + k + 1 > N) throw "truncated UTF-8 sequence";
        c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
      }
      const int byte = FromUnicode(c);
      if (byte < 0) throw "literal holds a character outside Windows-1252";
      bytes[size++] = static_cast<char>(byte);
      i += more + 1;
    }
  }
};

}  // namespace cp1252

// "texto"_w: the literal as Windows-1252 bytes, with static storage.
template <cp1252::Literal L>
constexpr std::string_view operator""_w() {
  return std::string_view(L.bytes, L.size);
}
