// Value primitives: the text, number, date and time operations every rule relies on.
//
// Texts are Windows-1252 byte strings; every comparison and search works on unsigned byte values
// and nothing here depends on the locale. Positions are 1-based. No primitive fails: positions
// outside a text yield shorter or empty texts, malformed numbers convert to their leading digits
// or 0, malformed dates become the empty date, and formatting overflows become asterisks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A date is its Julian day number; the empty date is 0 and has year 0.
using Date = std::int64_t;

inline constexpr Date kEmptyDate = 0;

// Blank characters for `IsBlank` and `TrimLeft`: space, tab, line feed and carriage return.
constexpr bool IsBlankByte(unsigned char b) {
  return b == ' ' || b == '\t' || b == '\n' || b == '\r';
}

bool IsBlank(std::string_view s);
inline bool IsBlank(double n) {
  return n == 0;
}

inline std::int64_t TextLength(std::string_view s) {
  return static_cast<std::int64_t>(s.size());
}

template <typename T>
constexpr T Larger(T a, T b) {
  return a < b ? b : a;
}
template <typename T>
constexpr T Smaller(T a, T b) {
  return b < a ? b : a;
}

// Without a count, everything from `p` to the end. Position 0 counts as 1; a negative position
// counts from the end. These and the comparisons below are defined here, inline: every line of a
// file goes through them several times.
inline std::string_view SubText(std::string_view s, std::int64_t p, std::int64_t n) {
  const std::int64_t len = TextLength(s);
  if (p == 0) p = 1;
  if (p < 0) p = Larger<std::int64_t>(len + p + 1, 1);
  if (p > len || n <= 0) return {};
  return s.substr(static_cast<std::size_t>(p - 1),
                  static_cast<std::size_t>(Smaller(n, len - p + 1)));
}
inline std::string_view SubText(std::string_view s, std::int64_t p) {
  return SubText(s, p, TextLength(s));
}
inline std::string_view LeftText(std::string_view s, std::int64_t n) {
  if (n < 1) return {};
  return s.substr(0, static_cast<std::size_t>(Smaller(n, TextLength(s))));
}
std::string_view RightText(std::string_view s, std::int64_t n);
std::string_view CharAt(std::string_view s, std::int64_t p);

// `TrimRight` knows the space alone; `TrimLeft` drops every blank character.
std::string_view TrimRight(std::string_view s);
std::string_view TrimLeft(std::string_view s);
std::string_view TrimBoth(std::string_view s);

std::string PadRight(std::string_view s, std::int64_t w);
std::string UpperAscii(std::string_view s);
std::int64_t FindText(std::string_view t, std::string_view s);
int ByteValue(std::string_view s);
std::string ReplaceAll(std::string_view s, std::string_view t, std::string_view r);
std::string Blanks(std::int64_t n);

inline bool SameText(std::string_view a, std::string_view b) {
  return a == b;
}

enum class Order { kLess, kEqual, kGreater };
Order CompareText(std::string_view a, std::string_view b);

bool OccursIn(std::string_view t, std::string_view s);
inline bool IsOneOf(std::string_view t, std::initializer_list<std::string_view> list) {
  for (const std::string_view e : list)
    if (SameText(t, e)) return true;
  return false;
}

// The number the leading characters of `s` spell; 0 when there is none.
double TextToNumber(std::string_view s);

// `n` rounded (halves away from zero) and written in exactly `w` characters with leading zeros;
// `w` asterisks when it does not fit.
std::string ZeroPadded(double n, int w);

// `n` formatted by one of the pictures "999,999", "###,###" or "####,###,###".
std::string GroupedNumber(std::int64_t n, std::string_view picture);

std::int64_t Truncate(double x);
inline std::int64_t Truncate(std::int64_t x) {
  return x;
}

constexpr std::int64_t Remainder(std::int64_t a, std::int64_t m) {
  return a % m;
}

// Eight characters AAAAMMDD as a date; the empty date when they do not form a valid one.
Date DateFromDigits(std::string_view s);
int YearOf(Date d);
// A valid date as the user reads it: "15/06/2024".
std::string FechaLegible(Date d);
// The day number of a valid calendar date (no checks).
Date DayNumber(int year, int month, int day);

// Platform readings: the local date, the seconds of the local day with milliseconds, and whether
// a name (with the wildcards * and ?) matches at least one file that is not a directory.
Date Today();
double SecondsOfDay();
bool FileExists(std::string_view name);
