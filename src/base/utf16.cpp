/*
 * Converts text between UTF-8 and UTF-16 with the Windows API, calling it once to measure the
 * result and again to fill a buffer of that size. `FromUtf8ToShow` tries the strict conversion
 * first and repeats it leniently only when that gives nothing.
 */
#include "utf16.h"

#include <windows.h>

#include <algorithm>
#include <limits>

namespace utf16 {

std::optional<std::wstring> FromUtf8(std::string_view utf8) {
  // Handled apart because the API reports failure for a length of zero, which would look like
  // invalid text.
  if (utf8.empty()) return std::wstring();
  if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  const int bytes = static_cast<int>(utf8.size());
  const int units =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, wide.data(), units) !=
      units)
    return std::nullopt;
  return wide;
}

std::wstring FromUtf8ToShow(std::string_view utf8) {
  if (auto exact = FromUtf8(utf8)) return *std::move(exact);
  const int bytes = static_cast<int>(std::min<std::size_t>(utf8.size(), 0x7fffffff));
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(units, 0)), L'\0');
  if (units > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, wide.data(), units);
  return wide;
}

std::string ToUtf8(std::wstring_view wide) {
  // One UTF-16 unit takes at most three UTF-8 bytes, so this limit keeps the byte count within an
  // int; longer texts give an empty result.
  if (wide.empty() || wide.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 3))
    return {};
  const int units = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

}  // namespace utf16
