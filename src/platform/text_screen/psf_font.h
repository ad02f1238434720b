// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// PC screen fonts (PSF1 and PSF2, plain or gzip-compressed): glyph bitmaps and their Unicode table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/result.h"

namespace quintaro::text_screen {

struct PsfFont {
  int width = 0;   // pixels
  int height = 0;  // pixels
  int glyph_count = 0;
  // The glyphs one after another, each `height` rows of (width + 7) / 8 bytes, leftmost pixel in
  // the top bit of a row's first byte.
  std::vector<std::uint8_t> bitmaps;
  // The glyph drawn for each character the font's Unicode table lists (the first one listed).
  std::unordered_map<char32_t, int> glyph_of;

  int bytes_per_row() const { return (width + 7) / 8; }
  bool Pixel(int glyph, int x, int y) const;
};

// Reads a font from the bytes of a PSF1 or PSF2 file. A font without a Unicode table, or whose
// header, bitmaps or table are malformed or cut short, is refused, saying why.
Result<PsfFont> ParsePsfFont(std::span<const std::uint8_t> bytes);

// Reads a font file, gzip-compressed or not; a refusal starts with the file's path.
Result<PsfFont> LoadPsfFontFile(const std::string& path);

}  // namespace quintaro::text_screen
