// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The VGA text-mode picture of the grid, pixel by pixel.
#include "platform/text_screen/vga_raster.h"

#include <algorithm>
#include <cstring>

namespace quintaro::text_screen {
namespace {

// Line-drawing codes carry their eighth pixel column into the ninth so that lines join.
bool ExtendsIntoNinthColumn(std::uint8_t code) {
  return code >= 0xC0 && code <= 0xDF;
}

// The cursor is the text mode's underline, scan lines 13 and 14 of the cell, in the colour the
// entry types in.
constexpr int kCursorTop = 13, kCursorBottom = 14;

}  // namespace

FramePlacement PlaceFrame(int width, int height) {
  const int scale = std::max(1, std::min(width / kFrameWidth, height / kFrameHeight));
  return {(width - kFrameWidth * scale) / 2, (height - kFrameHeight * scale) / 2, scale};
}

void RasteriseCell(const Grid& grid, int row, int col, const CodePageFont& font, BlinkPhase phase,
                   std::span<std::uint32_t, kFramePixels> pixels, const PixelPalette& palette) {
  const Cell& cell = grid.at(row, col);
  const std::uint32_t fg = palette[cell.fg & 15u];
  const std::uint32_t bg = palette[cell.bg & 15u];
  const bool glyph_shown = !cell.blink || phase.glyphs_on;
  const bool cursor_here =
      grid.cursor_shown && phase.cursor_on && grid.cursor_row == row && grid.cursor_col == col;
  const std::uint32_t cursor = palette[grid.cursor_fg & 15u];
  const auto& glyph = font.rows[cell.code];
  std::uint32_t* out = pixels.data() +
                       static_cast<std::size_t>((row - 1) * kCellHeight) * kFrameWidth +
                       static_cast<std::size_t>((col - 1) * kCellWidth);
  // The glyph's eight columns two at a time: the four pairs a cell's two colours make, by two
  // bits of the glyph's row (a cell is drawn often, the whole screen at once, and a pixel at a
  // time it cost a page's first picture most of a millisecond).
  const std::uint32_t pairs[4][2] = {{bg, bg}, {bg, fg}, {fg, bg}, {fg, fg}};
  const bool ninth_extends = ExtendsIntoNinthColumn(cell.code);
  for (int y = 0; y < kCellHeight; ++y, out += kFrameWidth) {
    if (cursor_here && y >= kCursorTop && y <= kCursorBottom) {
      for (int x = 0; x < kCellWidth; ++x) out[x] = cursor;
      continue;
    }
    const unsigned bits = glyph_shown ? glyph[static_cast<std::size_t>(y)] : 0u;
    static_assert(kGlyphWidth == 8);
    std::memcpy(out, pairs[(bits >> 6) & 3u], sizeof pairs[0]);
    std::memcpy(out + 2, pairs[(bits >> 4) & 3u], sizeof pairs[0]);
    std::memcpy(out + 4, pairs[(bits >> 2) & 3u], sizeof pairs[0]);
    std::memcpy(out + 6, pairs[bits & 3u], sizeof pairs[0]);
    out[kGlyphWidth] = ninth_extends && (bits & 1u) ? fg : bg;
  }
}

void RasteriseGrid(const Grid& grid, const CodePageFont& font, BlinkPhase phase,
                   std::span<std::uint32_t, kFramePixels> pixels, const PixelPalette& palette) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      RasteriseCell(grid, row, col, font, phase, pixels, palette);
    }
  }
}

std::vector<RowChange> ChangedCellRaster::Update(const Grid& grid, BlinkPhase phase,
                                                 const CodePageFont& font,
                                                 std::span<std::uint32_t, kFramePixels> pixels) {
  const bool glyph_flip = phase.glyphs_on != drawn_phase_.glyphs_on;
  const bool cursor_moved =
      phase.cursor_on != drawn_phase_.cursor_on || grid.cursor_shown != drawn_.cursor_shown ||
      grid.cursor_row != drawn_.cursor_row || grid.cursor_col != drawn_.cursor_col;
  const auto at_cursor = [](const Grid& g, int row, int col) {
    return g.cursor_shown && g.cursor_row == row && g.cursor_col == col;
  };
  std::vector<RowChange> changed;
  for (int row = 1; row <= kRows; ++row) {
    int first = kCols + 1, last = 0;
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = grid.at(row, col);
      const bool redraw =
          !valid_ || cell != drawn_.at(row, col) || (glyph_flip && cell.blink) ||
          (cursor_moved && (at_cursor(grid, row, col) || at_cursor(drawn_, row, col)));
      if (!redraw) continue;
      RasteriseCell(grid, row, col, font, phase, pixels, *palette_);
      first = std::min(first, col);
      last = std::max(last, col);
    }
    if (first <= last) changed.push_back({row, first, last});
  }
  drawn_ = grid;
  drawn_phase_ = phase;
  valid_ = true;
  return changed;
}

}  // namespace quintaro::text_screen
