// Code page 437 and Unicode: the character each code stands for, and the way back for typed text.
#pragma once

#include <cstdint>
#include <optional>

namespace quintaro::window {

// The Unicode character shown for a code page 437 code (codes 1 to 31 and 127 as their glyphs;
// code 0 maps to U+0000, which the screen shows as an empty cell).
char32_t Cp437ToUnicode(std::uint8_t code);

// The code page 437 code of a Unicode character, or nothing when the code page lacks it.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

}  // namespace quintaro::window
