// The page's frame: the window's raster of the changed cells, converted for the canvas.
#include "platform/web/web_frame.h"

#include <algorithm>
#include <span>

namespace quintaro::web {
namespace {

// 0xAARRGGBB to the bytes R, G, B, A in memory (a little-endian 0xAABBGGRR).
std::uint32_t ToRgba(std::uint32_t argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

}  // namespace

WebFrame::WebFrame() : argb_(window::kFramePixels), rgba_(window::kFramePixels) {}

std::vector<RowSpan> WebFrame::Update(const Grid& grid, window::BlinkPhase phase,
                                      const window::CodePageFont& font) {
  std::vector<RowSpan> changed;
  for (const window::RowChange& r :
       raster_.Update(grid, phase, font, std::span<std::uint32_t, window::kFramePixels>(argb_))) {
    const RowSpan span{(r.row - 1) * window::kCellHeight, window::kCellHeight,
                       (r.first_col - 1) * window::kCellWidth,
                       (r.last_col - r.first_col + 1) * window::kCellWidth};
    for (int y = span.first; y < span.first + span.count; ++y) {
      const auto from =
          static_cast<std::size_t>(y) * window::kFrameWidth + static_cast<std::size_t>(span.x);
      for (std::size_t i = from; i < from + static_cast<std::size_t>(span.width); ++i) {
        rgba_[i] = ToRgba(argb_[i]);
      }
    }
    changed.push_back(span);
  }
  return changed;
}

}  // namespace quintaro::web
