// Text for a terminal: control characters that came from a file or a command line shown as
// escapes instead of being obeyed; and names shown the same way on every face, whatever bytes
// they hold.
//
// A results line, a ZIP member's name or a file name may hold ESC, BEL, a carriage return or any
// other control character; written raw, they would move the cursor, recolour or clear the screen,
// set the window's title or hide what comes before them. The readable report and the messages on
// standard error show them as `\x1b`; JSON escapes the text of a line by its own rules and CSV
// keeps its cells exact, so neither passes them through `Visible`. A name goes through
// `NombreVisible` wherever it is shown, JSON included: its bytes need not be UTF-8.
#pragma once

#include <string>
#include <string_view>

// `utf8` with every control character written as `\x` and two hexadecimal digits: the C0 controls
// (0x00 to 0x1F), DEL (0x7F) and the C1 controls (U+0080 to U+009F), which some terminals obey
// too. With `lSaltosPropios`, the pair CR LF stays as it is: that is how the program joins the
// sentences of a text of its own, and a line read from a file never holds a line feed. Any other
// byte, invalid UTF-8 included, is kept.
std::string Visible(std::string_view utf8, bool lSaltosPropios = false);

// A file's or a ZIP member's name as every face shows it: the window's title, labels and boxes,
// the batch command's report, messages and JSON, the HTML report. A POSIX name is any bytes but
// NUL and '/', and a ZIP may say its names are UTF-8 when they are not: well-formed UTF-8 passes
// as it is, and every byte that is not part of a well-formed, shortest-form sequence
// (`utf8::SequenceLength`) is written `\x` and two hexadecimal digits, so that "\xC0\xBC" shows
// as `\xc0\xbc` and never as the "<" an overlong reading would make of it. Control characters are
// written as `Visible` writes them. The result is valid UTF-8 with no control character, and
// showing it again changes nothing.
std::string NombreVisible(std::string_view nombre);
