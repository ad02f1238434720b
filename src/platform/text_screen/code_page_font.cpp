// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Code page 437 code -> Unicode -> the font's glyph: fonts keep their glyphs in any order.
#include "platform/text_screen/code_page_font.h"

#include "console/cp437.h"
#include "platform/text_screen/baked_font_rows.h"

namespace quintaro::text_screen {

// Finds each code's glyph through its Unicode character and copies the rows; the size check comes
// first because the copy relies on it.
Result<CodePageFont> MapCodePage(const PsfFont& font) {
  if (font.width != kGlyphWidth || font.height != kGlyphHeight) {
    return Failure{"the font's glyphs are " + std::to_string(font.width) + " x " +
                   std::to_string(font.height) + " pixels; the text screen needs 8 x 16"};
  }
  const auto replacement = font.glyph_of.find(U'\uFFFD');
  CodePageFont out;
  for (int code = 1; code < 256; ++code) {
    auto found = font.glyph_of.find(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    if (found == font.glyph_of.end()) {
      out.missing.push_back(static_cast<std::uint8_t>(code));
      found = replacement;
      // Without a replacement glyph the code keeps its zeroed rows and shows blank, though it is
      // still listed as missing.
      if (found == font.glyph_of.end()) continue;
    }
    // A row is one byte at width 8, so glyph 3, row 5 is byte 3 * 16 + 5 = 53.
    for (int y = 0; y < kGlyphHeight; ++y) {
      out.rows[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)] =
          font.bitmaps[static_cast<std::size_t>(found->second * kGlyphHeight + y)];
    }
  }
  return out;
}

const CodePageFont& BakedFont() {
  // Built once, on the first call; `missing` stays empty here.
  static const CodePageFont font = [] {
    CodePageFont baked;
    baked.rows = kBakedFontRows;
    return baked;
  }();
  return font;
}

}  // namespace quintaro::text_screen
