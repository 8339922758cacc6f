/*
 * Converts strings between Windows-1252 and UTF-8 by way of the code point, using the header's
 * `ToUnicode` and `FromUnicode`. `utf8::SequenceLength` sets the step of both loops that walk
 * UTF-8, and its 0 means no valid sequence starts there. No state outlives a call.
 */
#include "cp1252.h"

#include "utf8.h"

namespace cp1252 {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes suffice: the highest code point `ToUnicode` gives is 0x2122.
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
    const std::size_t length = utf8::SequenceLength(utf8.substr(i));
    if (length == 0) {  // not UTF-8: keep the byte as it is
      out += utf8[i++];
      continue;
    }
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    // The mask drops the lead byte's length bits: for E2 82 AC, 0x7F >> 3 is 0x0F, leaving 2, and
    // the loop builds 0x20AC, byte 0x80.
    char32_t c = length == 1 ? b0 : (b0 & (0x7F >> length));
    for (std::size_t k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    const int byte = FromUnicode(c);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += length;
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  bool beyondAscii = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8::SequenceLength(text.substr(i));
    if (length == 0) return false;
    beyondAscii = beyondAscii || length > 1;
    i += length;
  }
  // Empty or pure ASCII text gives false: it reads the same in both encodings.
  return beyondAscii;
}

}  // namespace cp1252
