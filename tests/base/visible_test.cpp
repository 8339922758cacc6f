// Control characters shown as escapes: what a terminal would obey never reaches it raw. Names
// shown whatever bytes they hold: valid UTF-8 whole, every other byte escaped, never decoded.
#include "visible.h"

#include <gtest/gtest.h>

#include <string>

#include "utf8.h"

namespace {

// Escapes are written as a backslash, "x" and two hex digits. A C1 control takes two bytes in
// UTF-8 but gives one escape with its code point: C2 9B becomes \x9b. Bytes that are not valid
// UTF-8 pass through here, unlike in NombreVisible.
TEST(Visible, ControlCharactersBecomeEscapes) {
  struct Case {
    const char* name;
    std::string in;
    // When true, a CR directly followed by LF is kept as a pair; either one alone is still
    // escaped. In CR CR LF only the first CR is escaped.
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

// Walks the text one sequence at a time. The condition sets the length that the loop then advances
// by, and a length of 0 returns at once, so the walk cannot stall. Empty text is valid.
bool Utf8Valido(std::string_view texto) {
  for (std::size_t i = 0, n = 0; i < texto.size(); i += n)
    if ((n = utf8::SequenceLength(texto.substr(i))) == 0) return false;
  return true;
}

// A malformed sequence is escaped byte by byte, and reading resumes at the next byte, so a valid
// character right after it is kept. The result cannot be turned back into the name: byte 9B alone
// and the control C2 9B both show as \x9b.
TEST(NombreVisible, ValidUtf8PassesAndEveryOtherByteIsEscaped) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"empty", "", ""},
      {"accents, euro and blanks", "resultados año €.txt", "resultados año €.txt"},
      {"Cyrillic", "отчёт.txt", "отчёт.txt"},
      {"CJK", "結果.txt", "結果.txt"},
      {"four bytes", "\xF0\x9F\x98\x80.txt", "\xF0\x9F\x98\x80.txt"},
      {"the highest character", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"a Windows path keeps its backslashes", "C:\\Nómina\\a.txt", "C:\\Nómina\\a.txt"},
      {"overlong '<' in two bytes", "a\xC0\xBC.txt", "a\\xc0\\xbc.txt"},
      {"overlong '/' in three bytes", "\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
      {"overlong in four bytes", "\xF0\x80\x80\xBC", "\\xf0\\x80\\x80\\xbc"},
      {"C1 lead byte", "\xC1\x81", "\\xc1\\x81"},
      {"a surrogate", "\xED\xA0\x80x", "\\xed\\xa0\\x80x"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"bytes no sequence begins with", "\xF5\xFF", "\\xf5\\xff"},
      {"a sequence cut at the end", "a\xE7\xB5", "a\\xe7\\xb5"},
      {"a sequence cut by ASCII", "\xE7\xB5.txt", "\\xe7\\xb5.txt"},
      {"a continuation byte alone",
       "a\x80"
       "b",
       "a\\x80b"},
      {"Windows-1252 eñe", "a\xF1o.txt", "a\\xf1o.txt"},
      {"a valid character right after an invalid byte", "\xFF結", "\\xff結"},
      {"C0 controls and DEL as Visible writes them", "a\x1b[31m\nb\x7f", "a\\x1b[31m\\x0ab\\x7f"},
      {"CR LF escaped too", "a\r\nb", "a\\x0d\\x0ab"},
      {"a C1 control in UTF-8", "a\xC2\x9B", "a\\x9b"},
      {"the character after the C1 range stays", "\xC2\xA0", "\xC2\xA0"},
  };
  for (const auto& c : cases) {
    const std::string mostrado = NombreVisible(c.in);
    EXPECT_EQ(mostrado, c.out) << c.name;
    // Holds for any input, since whatever is not valid UTF-8 has become ASCII.
    EXPECT_TRUE(Utf8Valido(mostrado)) << c.name;
    // This depends on backslashes passing through unchanged; escaping them would make the second
    // pass double those of the first.
    EXPECT_EQ(NombreVisible(mostrado), mostrado) << c.name;  // shown twice, the same
  }
}

}  // namespace
