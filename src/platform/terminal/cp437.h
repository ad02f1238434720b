// The code page 437 glyphs as Unicode characters, their plain ASCII stand-ins, and the way back
// from a typed Unicode character to its code.
#pragma once

#include <cstdint>
#include <optional>

namespace quintaro::terminal {

// The character a terminal shows for `code`; codes 0, 32 and 255 are all a blank.
char32_t Cp437ToUnicode(std::uint8_t code);

// A printable ASCII character that stands in for `code` where the locale cannot show its glyph.
char Cp437ToAscii(std::uint8_t code);

// The code of a typed character, or nothing when code page 437 has none.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

}  // namespace quintaro::terminal
