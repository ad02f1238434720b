// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The 256 glyphs of the text screen, picked from a PSF font by the character each code stands for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/result.h"
#include "platform/text_screen/psf_font.h"

namespace quintaro::text_screen {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

struct CodePageFont {
  // Per code, 16 rows of 8 pixels, the leftmost in the top bit.
  std::array<std::array<std::uint8_t, kGlyphHeight>, 256> rows{};
  // Codes the font has no glyph for (drawn as its replacement glyph, or blank without one).
  std::vector<std::uint8_t> missing;
};

// Code 0 is always an empty cell. The font must have 8 x 16 glyphs, as the text mode's own.
Result<CodePageFont> MapCodePage(const PsfFont& font);

// The glyphs baked into the program from console-setup's FullGreek-VGA16 console font (its
// notice is in the package's copyright file): the window's font unless another is given, and
// the web page's. The six codes that font lacks (16, 17, 134, 141, 143 and 149, none of them
// drawn by the game) hold its replacement glyph.
const CodePageFont& BakedFont();

}  // namespace quintaro::text_screen
