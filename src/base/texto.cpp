/*
 * Cuts, trims, searches, compares and converts byte strings, and turns calendar dates into day
 * numbers and back. The functions that return a view point into the caller's text, so their result
 * must not outlive it; those that build new text return a string of their own. No function keeps
 * state between calls, so they can be called in any order. Dates read from digits pass a range
 * check before `DayNumber` converts them, and `YearOf` and `FechaLegible` undo that conversion.
 */
#include "texto.h"

#include <algorithm>
#include <cmath>
#include <cstring>

bool IsBlank(std::string_view s) {
  // An empty text counts as blank, because `all_of` holds when there is nothing to test.
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return IsBlankByte(static_cast<unsigned char>(c)); });
}

std::string_view RightText(std::string_view s, std::int64_t n) {
  if (n <= 0) return {};
  if (n >= TextLength(s)) return s;
  return s.substr(s.size() - static_cast<std::size_t>(n));
}

std::string_view CharAt(std::string_view s, std::int64_t p) {
  if (p < 1 || p > TextLength(s)) return {};
  return s.substr(static_cast<std::size_t>(p - 1), 1);
}

std::string_view TrimRight(std::string_view s) {
  // Fields are padded with many blanks: eight at a time first, read as one word.
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;
  std::size_t n = s.size();
  for (std::uint64_t w = 0; n >= 8; n -= 8) {
    // The copy allows a read at any alignment, and byte order does not matter because the eight
    // bytes compared are all equal.
    std::memcpy(&w, s.data() + n - 8, 8);
    // At most seven trailing blanks can remain from here on; the byte loop below removes them.
    if (w != kEightBlanks) break;
  }
  while (n > 0 && s[n - 1] == ' ') --n;
  return n == 0 ? std::string_view{} : s.substr(0, n);
}

std::string_view TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlankByte(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

std::string_view TrimBoth(std::string_view s) {
  return TrimLeft(TrimRight(s));
}

std::string PadRight(std::string_view s, std::int64_t w) {
  if (w < 0) return {};
  std::string out(LeftText(s, w));
  // `LeftText` has already cut the text to `w`, so this only adds blanks: "abc" becomes "abc  "
  // for 5 and "ab" for 2.
  out.resize(static_cast<std::size_t>(w), ' ');
  return out;
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::int64_t FindText(std::string_view t, std::string_view s) {
  // An empty `t` is never found, although `find` would place it at the start; `OccursIn` therefore
  // answers false for it.
  if (t.empty() || t.size() > s.size()) return 0;
  const auto at = s.find(t);
  return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

int ByteValue(std::string_view s) {
  return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

std::string ReplaceAll(std::string_view s, std::string_view t, std::string_view r) {
  if (t.empty() || t.size() > s.size()) return std::string(s);
  std::string out;
  std::size_t from = 0;
  for (auto at = s.find(t); at != std::string_view::npos; at = s.find(t, from)) {
    out.append(s.substr(from, at - from)).append(r);
    // The search goes on after the match in the source, so text inserted from `r` is not searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    from = at + t.size();
  }
  return out.append(s.substr(from));
}

std::string Blanks(std::int64_t n) {
  return std::string(static_cast<std::size_t>(Larger<std::int64_t>(n, 0)), ' ');
}

Order CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = Smaller(a.size(), b.size());
  // With no bytes in common the call is skipped, since an empty view may hold a null pointer,
  // which memcmp must not receive.
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);  // memcmp compares unsigned bytes
  if (c < 0) return Order::kLess;
  if (c > 0) return Order::kGreater;
  return a.size() < b.size() ? Order::kLess : Order::kEqual;
}

bool OccursIn(std::string_view t, std::string_view s) {
  return FindText(t, s) > 0;
}

double TextToNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && ((s[i] >= 9 && s[i] <= 13) || s[i] == ' ')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  double whole = 0;
  double scale = 0;  // 0 while reading the integer part, then 10, 100, ... for each decimal
  double fraction = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      if (scale == 0) {
        whole = whole * 10 + (c - '0');
      } else {
        fraction = fraction * 10 + (c - '0');
        scale *= 10;
      }
    } else if (c == '.' && scale == 0) {
      // Marks the point as seen; a second one then fails the test above and ends the number, so
      // "1.2.3" reads as 1.2.
      scale = 1;
    } else {
      break;
    }
  }
  // "-12.50x" arrives here with whole 12, fraction 50 and scale 100, and gives -12.5. After a bare
  // point, as in "12.", scale is 1 and the whole part stands alone.
  const double value = scale > 1 ? whole + fraction / scale : whole;
  return negative ? -value : value;
}

std::string ZeroPadded(double n, int w) {
  const double rounded = std::round(n);  // halves away from zero
  const std::string stars(static_cast<std::size_t>(Larger(w, 0)), '*');
  // Written as a negated test so that NaN, which fails every ordering comparison, gets asterisks
  // too. It also keeps the cast below within range.
  if (!(std::fabs(rounded) < 1e18)) return stars;
  const auto v = static_cast<std::int64_t>(rounded);
  std::string digits = std::to_string(v < 0 ? -v : v);
  // The sign takes one place: -5 in width 3 leaves room for 2, so the digits become "05" and the
  // result "-05". For a zero or negative `w` this value is meaningless, but the next line tests
  // `w` first and returns.
  const std::size_t room = static_cast<std::size_t>(w) - (v < 0 ? 1 : 0);
  if (w <= 0 || (v < 0 && w < 2) || digits.size() > room) return stars;
  digits.insert(0, room - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

std::string GroupedNumber(std::int64_t n, std::string_view picture) {
  const auto places = static_cast<std::size_t>(
      std::count_if(picture.begin(), picture.end(), [](char c) { return c == '9' || c == '#'; }));
  std::string text = std::to_string(n);
  // From here `text` has exactly one character for each digit place of the picture, so `next`
  // cannot run past its end below.
  text = text.size() > places ? std::string(places, '*')
                              : std::string(places - text.size(), ' ') + text;

  std::string out;
  out.reserve(picture.size());
  std::size_t next = 0;
  for (const char p : picture) {
    if (p == '9' || p == '#') {
      out += text[next++];
      continue;
    }
    // What a separator becomes depends on the character before it. With "999,999", 1234 gives "
    // 1,234", -123 gives "   -123" and 1234567, too long for six places, gives seven asterisks.
    const char before = out.empty() ? ' ' : out.back();
    if (before >= '0' && before <= '9') {
      out += ',';
    } else if (before == '*') {
      out += '*';
    } else if (before == '-') {
      out.back() = ' ';  // the sign moves onto the comma's place
      out += '-';
    } else {
      out += ' ';
    }
  }
  return out;
}

std::int64_t Truncate(double x) {
  // The factor, one step above 1, lifts products that fell just short of a whole number: 0.29 *
  // 100 is stored as 28.999999999999996 and would otherwise truncate to 28 instead of 29.
  return static_cast<std::int64_t>(x * 1.0000000000000002);
}

namespace {

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

Date DayNumber(int year, int month, int day) {
  // Julian day number of a proleptic Gregorian date (Fliegel and Van Flandern).
  const std::int64_t a = (14 - month) / 12;
  // Years are counted from March, so a leap day comes last: January and February have `a` = 1 and
  // become months 10 and 11 of the year before. For 1 January 2000, y is 6799, m is 10 and the
  // result is 2451545.
  const std::int64_t y = year + 4800 - a;
  const std::int64_t m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

Date DateFromDigits(std::string_view s) {
  if (s.size() < 8) return kEmptyDate;
  int c[8];
  for (int i = 0; i < 8; ++i) c[i] = static_cast<signed char>(s[static_cast<std::size_t>(i)]) - 48;
  const int year = c[0] * 1000 + c[1] * 100 + c[2] * 10 + c[3];
  const int month = c[4] * 10 + c[5];
  const int day = c[6] * 10 + c[7];
  // The month is tested before `DaysInMonth` uses it as a table index, so the order of these
  // conditions matters. "20230229" fails on the day and gives the empty date.
  if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return kEmptyDate;
  return DayNumber(year, month, day);
}

int YearOf(Date d) {
  // Covers the empty date as well as every day before year 0.
  if (d < DayNumber(0, 1, 1)) return 0;
  // Inverse of DayNumber (Richards' algorithm).
  const std::int64_t f = d + 1401 + (((4 * d + 274277) / 146097) * 3) / 4 - 38;
  const std::int64_t e = 4 * f + 3;
  const std::int64_t h = 5 * ((e % 1461) / 4) + 2;
  const std::int64_t month = (h / 153 + 2) % 12 + 1;
  // The last term adds 1 for January and February, which belong to the March year begun before:
  // day 2451545 has e / 1461 = 6715 and month 1, so 6715 - 4716 + 1 = 2000.
  return static_cast<int>(e / 1461 - 4716 + (12 + 2 - month) / 12);
}

std::string FechaLegible(Date d) {
  // The same inverse as `YearOf`, for the day and the month as well.
  const std::int64_t f = d + 1401 + (((4 * d + 274277) / 146097) * 3) / 4 - 38;
  const std::int64_t e = 4 * f + 3;
  const std::int64_t g = (e % 1461) / 4;
  const std::int64_t h = 5 * g + 2;
  const std::int64_t day = (h % 153) / 5 + 1;
  const std::int64_t month = (h / 153 + 2) % 12 + 1;
  const std::int64_t year = e / 1461 - 4716 + (12 + 2 - month) / 12;
  return ZeroPadded(static_cast<double>(day), 2) + "/" + ZeroPadded(static_cast<double>(month), 2) +
         "/" + ZeroPadded(static_cast<double>(year), 4);
}
