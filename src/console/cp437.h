// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Code page 437 and Unicode: the character of each code, how a text terminal shows it, an ASCII
// stand-in, and the way back for typed text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quintaro {

// The character `code` stands for: the glyphs of the control codes for 1 to 31 and 127, the
// no-break space U+00A0 for 255, and U+0000 for code 0, which holds no character (the window
// draws it as an empty cell, never looking it up in a font).
char32_t Cp437ToUnicode(std::uint8_t code);

// The character a text terminal shows for `code`: the same, but codes 0 and 255 as a plain blank.
char32_t Cp437ToShownUnicode(std::uint8_t code);

// The shown character of `code` as UTF-8 text.
std::string_view Cp437ToShownUtf8(std::uint8_t code);

// A printable ASCII character that stands in for `code` where a terminal cannot show its glyph.
char Cp437ToAscii(std::uint8_t code);

// The code whose character (as Cp437ToUnicode gives it) is `ch`, or nothing when the code page
// has none; the control characters U+0001 to U+001F and U+007F are none, their codes' characters
// being glyphs.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// The code a typed character enters as, or nothing. Besides characters the code page lacks, the
// characters of codes 0 to 31 and 127 are dropped: they would arrive as control keys (a typed
// heart as Ctrl-C), so no typed text can pose as Enter, Esc or Ctrl-C.
std::optional<std::uint8_t> TypedCharacterToCp437(char32_t ch);

}  // namespace quintaro
