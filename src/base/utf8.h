// Well-formed UTF-8 as Unicode defines it: the one test that tells a name's characters from bytes
// that only look like them, shared by whatever decodes or shows text that came from outside.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

// The length (1 to 4) of the well-formed UTF-8 sequence that `text` begins with, or 0 when it
// begins with none: an empty text, a continuation byte, a lead byte that no sequence has (C0, C1,
// F5 to FF), a sequence cut short, an overlong form (C0 BC for "<", E0 80 80), a surrogate (U+D800
// to U+DFFF, which UTF-16 keeps for itself) or a value beyond U+10FFFF.
std::size_t SequenceLength(std::string_view text);

}  // namespace utf8
