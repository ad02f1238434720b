// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's copy of the screen: rasterises only the cells whose picture changed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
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
  std::span<const std::uint32_t, text_screen::kFramePixels> rgba() const {
    return std::span<const std::uint32_t, text_screen::kFramePixels>(rgba_.get(),
                                                                     text_screen::kFramePixels);
  }

 private:
  // Left unset: the first update draws every pixel before any is shown, and filling 1.1 MB
  // first would cost the first picture a millisecond.
  std::unique_ptr<std::uint32_t[]> rgba_;
  text_screen::ChangedCellRaster raster_;
};

}  // namespace quintaro::web
