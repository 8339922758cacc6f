// Text for a terminal: control characters that came from a file or a command line shown as
// escapes instead of being obeyed.
//
// A results line, a ZIP member's name or a file name may hold ESC, BEL, a carriage return or any
// other control character; written raw, they would move the cursor, recolour or clear the screen,
// set the window's title or hide what comes before them. The readable report and the messages on
// standard error show them as `\x1b`; JSON escapes them by its own rules and CSV keeps its cells
// exact, so neither goes through here.
#pragma once

#include <string>
#include <string_view>

// `utf8` with every control character written as `\x` and two hexadecimal digits: the C0 controls
// (0x00 to 0x1F), DEL (0x7F) and the C1 controls (U+0080 to U+009F), which some terminals obey
// too. With `lSaltosPropios`, the pair CR LF stays as it is: that is how the program joins the
// sentences of a text of its own, and a line read from a file never holds a line feed. Any other
// byte, invalid UTF-8 included, is kept.
std::string Visible(std::string_view utf8, bool lSaltosPropios = false);
