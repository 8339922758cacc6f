// Windows only: file names and command-line arguments travel through the program as UTF-8 and
// through the Windows API as UTF-16 (wchar_t).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace utf16 {

// Nothing when `utf8` is not valid UTF-8.
std::optional<std::wstring> FromUtf8(std::string_view utf8);
// The same for a text to show rather than a name to open: whatever is not valid UTF-8 becomes
// U+FFFD. A name reaches here as `NombreVisible` shows it, which is always valid.
std::wstring FromUtf8ToShow(std::string_view utf8);
// A lone surrogate, which no UTF-8 text can hold, becomes U+FFFD.
std::string ToUtf8(std::wstring_view wide);

}  // namespace utf16
