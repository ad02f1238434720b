// The page's frame: the window's raster of the changed cells, drawn in the canvas's byte order.
#include "platform/web/web_frame.h"

#include <bit>
#include <span>

namespace quintaro::web {

// The palette's words are bytes R, G, B, A only in a little-endian memory, as WebAssembly's is.
static_assert(std::endian::native == std::endian::little);

WebFrame::WebFrame() : rgba_(window::kFramePixels), raster_(window::kVgaPaletteRgbaBytes) {}

std::vector<RowSpan> WebFrame::Update(const Grid& grid, window::BlinkPhase phase,
                                      const window::CodePageFont& font) {
  std::vector<RowSpan> changed;
  for (const window::RowChange& r :
       raster_.Update(grid, phase, font, std::span<std::uint32_t, window::kFramePixels>(rgba_))) {
    changed.push_back({(r.row - 1) * window::kCellHeight, window::kCellHeight,
                       (r.first_col - 1) * window::kCellWidth,
                       (r.last_col - r.first_col + 1) * window::kCellWidth});
  }
  return changed;
}

}  // namespace quintaro::web
