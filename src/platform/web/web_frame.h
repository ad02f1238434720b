// The page's copy of the screen: rasterises only the cells whose picture changed.
#pragma once

#include <cstdint>
#include <vector>

#include "console/screen_types.h"
#include "platform/window/vga_raster.h"

namespace quintaro::web {

// Pixel rows [first, first + count) of the frame, between the pixel columns [x, x + width).
struct RowSpan {
  int first;
  int count;
  int x;
  int width;
};

class WebFrame {
 public:
  WebFrame();
  // Brings the frame to `grid` in `phase`; returns what changed, one span per text row from its
  // first changed cell to its last, top to bottom.
  std::vector<RowSpan> Update(const Grid& grid, window::BlinkPhase phase,
                              const window::CodePageFont& font);
  // The frame as bytes red, green, blue, alpha, as a canvas takes them.
  const std::vector<std::uint32_t>& rgba() const { return rgba_; }

 private:
  std::vector<std::uint32_t> rgba_;
  window::ChangedCellRaster raster_;
};

}  // namespace quintaro::web
