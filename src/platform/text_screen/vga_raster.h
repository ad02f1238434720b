// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Draws the grid as the VGA text mode shows it: 9 x 16 cells, the VGA palette, blinking.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "console/screen_types.h"
#include "console/shown_grid.h"
#include "console/vga_palette.h"
#include "platform/text_screen/code_page_font.h"

namespace quintaro::text_screen {

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = kGlyphHeight;
inline constexpr int kFrameWidth = kCols * kCellWidth;    // 720
inline constexpr int kFrameHeight = kRows * kCellHeight;  // 400
inline constexpr std::size_t kFramePixels = std::size_t{kFrameWidth} * kFrameHeight;

// The sixteen text colours, opaque, in the screen's own numbering, as one target's pixels hold
// them: the rasteriser writes its target's byte order, so a frame needs no conversion after.
using PixelPalette = std::array<std::uint32_t, 16>;
// Words 0xAARRGGBB, as the window's textures take them.
inline constexpr PixelPalette kVgaPalette = [] {
  PixelPalette argb{};
  for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | kVgaRgb[i];
  return argb;
}();
// The bytes red, green, blue, alpha in memory on a little-endian machine (words 0xAABBGGRR), as
// a canvas's image data takes them.
inline constexpr PixelPalette kVgaPaletteRgbaBytes = [] {
  PixelPalette rgba{};
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const std::uint32_t rgb = kVgaRgb[i];
    rgba[i] = 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
  }
  return rgba;
}();

// Where the frame goes in an output of width x height pixels: scaled by the largest whole
// multiple that fits (at least 1), centred, black bars around it.
struct FramePlacement {
  int x, y, scale;
  friend bool operator==(const FramePlacement&, const FramePlacement&) = default;
};
FramePlacement PlaceFrame(int width, int height);

// Renders every cell into `pixels` (kFrameWidth x kFrameHeight, rows top to bottom, each pixel
// a colour of `palette`).
void RasteriseGrid(const Grid& grid, const CodePageFont& font, BlinkPhase phase,
                   std::span<std::uint32_t, kFramePixels> pixels,
                   const PixelPalette& palette = kVgaPalette);
// Renders the one cell at (row, col), the cursor included when it stands there.
void RasteriseCell(const Grid& grid, int row, int col, const CodePageFont& font, BlinkPhase phase,
                   std::span<std::uint32_t, kFramePixels> pixels,
                   const PixelPalette& palette = kVgaPalette);

// The cells of one text row drawn anew: columns first_col to last_col.
struct RowChange {
  int row, first_col, last_col;
  friend bool operator==(const RowChange&, const RowChange&) = default;
};

// A frame kept up to date cell by cell: a cell is drawn again when it changed, when it blinks
// and the phase flipped, or when the cursor came or went there.
class ChangedCellRaster {
 public:
  explicit ChangedCellRaster(const PixelPalette& palette = kVgaPalette) : palette_(&palette) {}
  // Brings `pixels` to `grid` in `phase` (every cell the first time) and returns the rows that
  // changed, top to bottom.
  std::vector<RowChange> Update(const Grid& grid, BlinkPhase phase, const CodePageFont& font,
                                std::span<std::uint32_t, kFramePixels> pixels);

 private:
  const PixelPalette* palette_;
  Grid drawn_{};
  BlinkPhase drawn_phase_{};
  bool valid_ = false;  // the pixels hold `drawn_` in `drawn_phase_`
};

}  // namespace quintaro::text_screen
