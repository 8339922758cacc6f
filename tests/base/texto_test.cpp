/*
 * Checks the text helpers at their edges: positions outside the text, empty input, bytes above
 * ASCII, numbers too wide for their field and dates that do not exist. Most expectations are
 * literals, so a change in a helper's convention shows up as a changed row. The tests share no
 * state and can run in any order. The last two cover the conversion between Windows-1252 and
 * UTF-8, and the test that tells UTF-8 apart from other bytes.
 */
#include "texto.h"

#include <gtest/gtest.h>

#include <string>

#include "cp1252.h"

namespace {

using namespace std::string_literals;

TEST(Texto, BlankSetIsSpaceTabLineFeedAndCarriageReturn) {
  struct Case {
    std::string text;
    bool blank;
  } cases[] = {
      {"   ", true}, {"\t\r", true},  {"", true},    {" \n", true},
      {" 0", false}, {"\xA0", false}, {"\v", false}, {"\f", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsBlank(c.text), c.blank) << "[" << c.text << "]";
  EXPECT_TRUE(IsBlank(0.0));
  // Truncating to an integer before comparing with zero would make 0.5 blank.
  EXPECT_FALSE(IsBlank(0.5));
}

// On the right only spaces go, so a tab stops the trim and stays; on the left both tabs and spaces
// go. TrimBoth applies each side's own set: " AB\t" loses its leading space and keeps its tab.
TEST(Texto, TrimsKnowDifferentBlankSets) {
  EXPECT_EQ(TrimRight("AB \t "), "AB \t");
  EXPECT_EQ(TrimLeft("\t AB"), "AB");
  EXPECT_EQ(TrimBoth(" AB\t"), "AB\t");
  EXPECT_EQ(TrimBoth("\t AB  "), "AB");
  EXPECT_EQ(TrimRight("    "), "");
}

TEST(Texto, TrimRightDropsRunsOfBlanksOfAnyLength) {
  // Runs of blanks shorter and longer than a word, and a non-blank just before or within the last
  // eight bytes.
  for (std::size_t n = 0; n <= 20; ++n) {
    const std::string blancos(n, ' ');
    EXPECT_EQ(TrimRight(blancos), "") << n;
    EXPECT_EQ(TrimRight("X" + blancos), "X") << n;
    EXPECT_EQ(TrimRight("ANA MARIA" + blancos), "ANA MARIA") << n;
    EXPECT_EQ(TrimRight(blancos + "X" + blancos), blancos + "X") << n;
    // The tab shields the blanks before it: only the run after it is dropped.
    EXPECT_EQ(TrimRight("AB" + blancos + "\t" + blancos), "AB" + blancos + "\t") << n;
  }
}

// Positions count from 1, so starting at 690 in 700 characters leaves 690 to 700, which is 11. A
// negative start counts from the end: -1 is the last character, and -5 in a text of three is
// clamped to the first.
TEST(Texto, SubTextClampsInsteadOfFailing) {
  const std::string line(700, 'x');
  EXPECT_EQ(SubText(line, 690).size(), 11u);
  EXPECT_EQ(SubText(line, 701), "");
  EXPECT_EQ(SubText("ABC", 2, 5), "BC");
  EXPECT_EQ(SubText("ABC", 0, 2), "AB");
  EXPECT_EQ(SubText("ABC", -1), "C");
  EXPECT_EQ(SubText("ABC", -5, 1), "A");
  EXPECT_EQ(SubText("ABC", 2, 0), "");
  EXPECT_EQ(LeftText("ABC", 0), "");
  EXPECT_EQ(LeftText("ABC", 9), "ABC");
  EXPECT_EQ(RightText("ABC", 2), "BC");
  EXPECT_EQ(RightText("ABC", -1), "");
  EXPECT_EQ(CharAt("ABC", 3), "C");
  EXPECT_EQ(CharAt("ABC", 4), "");
}

TEST(Texto, SmallTextOperations) {
  EXPECT_EQ(PadRight("AB", 4), "AB  ");
  EXPECT_EQ(PadRight("ABCDE", 3), "ABC");
  EXPECT_EQ(PadRight("AB", -1), "");
  EXPECT_EQ(UpperAscii("az\xE9\xF1\xFC"), "AZ\xE9\xF1\xFC");
  // The position found counts from 1, which leaves 0 free to mean "not found"; an empty search
  // text also gives 0.
  EXPECT_EQ(FindText("PK", "xxPK"), 3);
  EXPECT_EQ(FindText("", "abc"), 0);
  EXPECT_EQ(FindText("abcd", "abc"), 0);
  EXPECT_EQ(ByteValue("\xFF"), 255);
  EXPECT_EQ(ByteValue(""), 0);
  EXPECT_EQ(ReplaceAll("1.234.5", ".", ""), "12345");
  // Matches are taken from the left without overlapping: the first two letters become "b" and the
  // third has no partner.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("a", "", "b"), "a");
  EXPECT_EQ(Blanks(3), "   ");
}

TEST(Texto, ComparisonsAreExactAndByteWise) {
  EXPECT_FALSE(SameText("01", "01 "));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_EQ(CompareText("06", "07"), Order::kLess);
  // Only as many characters as the second text has are compared, so a longer first text with that
  // beginning is equal, while a shorter one is less. Swapping the arguments can therefore change
  // the answer, and kEqual does not mean the texts are the same; SameText tells that.
  EXPECT_EQ(CompareText("abc", "ab"), Order::kEqual);
  EXPECT_EQ(CompareText("ab", "abc"), Order::kLess);
  EXPECT_EQ(CompareText("\xE9", "z"), Order::kGreater);  // unsigned bytes
  EXPECT_EQ(CompareText("x", ""), Order::kEqual);
  EXPECT_FALSE(OccursIn("", "abc"));
  EXPECT_TRUE(OccursIn("0", "01234567890"));
  EXPECT_FALSE(IsOneOf("0", {"01", "02"}));
  EXPECT_TRUE(IsOneOf("02", {"01", "02"}));
}

// Reading stops at the first character that cannot continue the number, and gives 0 if none began.
// Leading blanks here include \v and \f, which IsBlank does not accept. A sign must touch its
// digits, a second point ends the number, and an exponent is not read: "1E3" is 1.
TEST(Texto, TextToNumberReadsLeadingDigits) {
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {"012", 12}, {" 12", 12},    {"12A", 12},    {"1 2", 1},   {"A12", 0},  {"", 0},
      {"-5", -5},  {"1.5", 1.5},   {"1E3", 1},     {"-12", -12}, {"+7", 7},   {" 0 5", 0},
      {"3.", 3},   {"\t\v\f9", 9}, {"1.2.3", 1.2}, {"- 5", 0},   {".5", 0.5},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << "[" << c.text << "]";
}

// The sign takes one of the columns: -1 in three is "-01", while -12 does not fit in two. Halves
// round away from zero, so 12.5 gives 13 and -2.5 gives -3. 1e30 is beyond any 64-bit integer, so
// its size has to be checked before any conversion to one.
TEST(Texto, ZeroPaddedOverflowsToAsterisks) {
  struct Case {
    double n;
    int w;
    std::string text;
  } cases[] = {
      {7, 3, "007"},  {0, 3, "000"},  {999, 3, "999"},  {1000, 3, "***"},
      {-1, 3, "-01"}, {-12, 2, "**"}, {12.5, 3, "013"}, {99, 3, "099"},
      {-3, 3, "-03"}, {100, 2, "**"}, {-2.5, 3, "-03"}, {1e30, 3, "***"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZeroPadded(c.n, c.w), c.text) << c.n << "," << c.w;
}

// The result is as wide as the picture, with leading zeros and their commas left blank and the
// minus sign next to the first digit. 1,000,000 needs nine columns and "999,999" has seven, so all
// seven become asterisks.
TEST(Texto, GroupedNumberPictures) {
  struct Case {
    std::int64_t n;
    std::string picture;
    std::string text;
  } cases[] = {
      {0, "999,999", "      0"},
      {1234, "999,999", "  1,234"},
      {999999, "999,999", "999,999"},
      {1000000, "999,999", "*******"},
      {12, "###,###", "     12"},
      {1234567, "####,###,###", "   1,234,567"},
      {1234567890, "####,###,###", "1234,567,890"},
      {10000000000, "####,###,###", "************"},
      {-123, "999,999", "   -123"},
      {-1234, "999,999", " -1,234"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GroupedNumber(c.n, c.picture), c.text) << c.n << " " << c.picture;
}

TEST(Texto, TruncateCountsHairBelowAsWhole) {
  EXPECT_EQ(Truncate(119.0 / 60.0), 1);
  EXPECT_EQ(Truncate(0.29 * 100), 29);  // 28.999999999999996
  EXPECT_EQ(Truncate(std::int64_t{42}), 42);
  // The tolerance must stay well under a thousandth, or this value would become 86400.
  EXPECT_EQ(Truncate(86399.999), 86399);
}

TEST(Texto, DatesFromEightCharacters) {
  EXPECT_EQ(DateFromDigits("00000101"), 1721060);
  EXPECT_EQ(YearOf(DateFromDigits("00000101")), 0);
  // Characters past the eighth are ignored. The colon follows '9' in ASCII, so as a digit it is
  // worth 10: "1:" reads as day 10 + 10 = 20.
  struct Case {
    std::string text;
    bool valid;
  } cases[] = {
      {"20000229", true},
      {"19000229", false},
      {"20240230", false},
      {"20241301", false},
      {"20240100", false},
      {"2024010", false},
      {"20240229", true},
      {"99991231", true},
      {"2024 101", false},
      {"2024011:", true},
      {"20240101xyz", true},
      {"\xE9"
       "2240101",
       false},
  };
  for (const auto& c : cases) EXPECT_EQ(DateFromDigits(c.text) != kEmptyDate, c.valid) << c.text;
  EXPECT_EQ(DateFromDigits("2024011:"), DateFromDigits("20240120"));
  EXPECT_EQ(YearOf(DateFromDigits("20240615")), 2024);
  EXPECT_EQ(YearOf(DateFromDigits("00011231")), 1);
  // Year 0 is also a real answer, so 0 alone does not tell an empty date.
  EXPECT_EQ(YearOf(kEmptyDate), 0);
  EXPECT_EQ(DateFromDigits("20240301") - DateFromDigits("20240228"), 2);
  EXPECT_EQ(DateFromDigits("20000101"), 2451545);
}

// Steps of 7 share no factor with the 400-year leap cycle, so every position in that cycle is
// visited. The first and last day are where a year would slip by one.
TEST(Texto, YearOfRoundTripsEveryYear) {
  for (int y = 0; y <= 9999; y += 7) {
    EXPECT_EQ(YearOf(DayNumber(y, 1, 1)), y);
    EXPECT_EQ(YearOf(DayNumber(y, 12, 31)), y);
  }
}

TEST(Cp1252, LiteralsAndUtf8RoundTrip) {
  constexpr std::string_view fin = "Análisis ¡ñ €"_w;
  EXPECT_EQ(fin, "An\xE1lisis \xA1\xF1 \x80");
  // Windows-1252 assigns no character to 0x81 and 0x9D; they become the code points of the same
  // number, which lets all 256 bytes survive the round trip below.
  EXPECT_EQ(cp1252::ToUtf8("\xE1\x80\x81\x9D"), "á€\xC2\x81\xC2\x9D");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(cp1252::FromUtf8(cp1252::ToUtf8(all)), all);
  EXPECT_EQ(cp1252::FromUtf8("日"), "?");
  EXPECT_EQ(cp1252::FromUtf8("\xC3"), "\xC3");  // a cut sequence stays as its byte
  // An overlong form is no character: its bytes stay, never the "<" or "/" it would spell.
  EXPECT_EQ(cp1252::FromUtf8("a\xC0\xBC"), "a\xC0\xBC");
  EXPECT_EQ(cp1252::FromUtf8("\xE0\x80\xAF"), "\xE0\x80\xAF");
}

// True needs at least one multi-byte sequence and no malformed one, so plain ASCII and empty text
// give false.
TEST(Cp1252, TellsUtf8FromOtherBytes) {
  struct Case {
    const char* name;
    std::string text;
    bool utf8;
  } cases[] = {
      {"accents", "resultados año.txt", true},
      {"euro and a character beyond the code page", "€ ✓", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"plain ASCII", "resultados.txt", false},
      {"empty", "", false},
      {"Windows-1252 bytes", "a\xF1o", false},
      {"lead byte at the end", "a\xC3", false},
      {"sequence cut short", "\xE2\x82", false},
      {"continuation byte alone", "\x80x", false},
      {"overlong two bytes", "\xC1\x81", false},
      {"overlong three bytes", "\xE0\x80\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"the last character before the surrogates", "\xED\x9F\xBF", true},
      {"Cyrillic and CJK", "отчёт 結果", true},
  };
  for (const auto& c : cases) EXPECT_EQ(cp1252::IsUtf8(c.text), c.utf8) << c.name;
}

}  // namespace
