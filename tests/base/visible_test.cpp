// Control characters shown as escapes: what a terminal would obey never reaches it raw.
#include "visible.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Visible, ControlCharactersBecomeEscapes) {
  struct Case {
    const char* name;
    std::string in;
    bool saltos;
    std::string out;
  } cases[] = {
      {"plain text and accents stay", "Línea ñ € 'AB'", false, "Línea ñ € 'AB'"},
      {"ESC of a colour sequence", "AB\x1b[31mC", false, "AB\\x1b[31mC"},
      {"BEL and NUL", std::string("a\x07", 2) + std::string(1, '\0') + "b", false, "a\\x07\\x00b"},
      {"tab, DEL, a lone CR",
       "a\tb\x7f"
       "c\rd",
       false, "a\\x09b\\x7fc\\x0dd"},
      {"CR LF escaped in a text from outside", "a\r\nb", false, "a\\x0d\\x0ab"},
      {"CR LF kept as the program's own break", "a.\r\n\r\nb", true, "a.\r\n\r\nb"},
      {"a lone LF and a lone CR still escaped", "a\nb\rc\r", true, "a\\x0ab\\x0dc\\x0d"},
      {"CR before the program's break", "a\r\r\nb", true, "a\\x0d\r\nb"},
      {"C1 controls in UTF-8",
       "a\xc2\x9b"
       "1m\xc2\x9d",
       false, "a\\x9b1m\\x9d"},
      {"the character after the C1 range stays", "\xc2\xa0\xc2\xbf", false, "\xc2\xa0\xc2\xbf"},
      {"invalid UTF-8 is kept", "\xff\xc2", false, "\xff\xc2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Visible(c.in, c.saltos), c.out) << c.name;
}

}  // namespace
