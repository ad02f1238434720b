// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's copy of the screen: rasterises only the cells whose picture changed.
#pragma once

#include <cstdint>
#include <vector>

#include "console/screen_types.h"
#include "console/shown_grid.h"
#include "platform/text_screen/changed_rects.h"
#include "platform/text_screen/vga_raster.h"

namespace quintaro::web {

class WebFrame {
 public:
  WebFrame();
  // Brings the frame to `grid` in `phase`; returns the frame's rectangles that changed.
  std::vector<text_screen::PixelRect> Update(const Grid& grid, BlinkPhase phase,
                                             const text_screen::CodePageFont& font);
  // The frame as bytes red, green, blue, alpha, as a canvas takes them.
  const std::vector<std::uint32_t>& rgba() const { return rgba_; }

 private:
  std::vector<std::uint32_t> rgba_;
  text_screen::ChangedCellRaster raster_;
};

}  // namespace quintaro::web
