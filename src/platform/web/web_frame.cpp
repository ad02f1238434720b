// Redraws a cell when it changed, when it blinks and the phase flipped, or when the cursor
// came or went there; then converts the redrawn rows for the canvas.
#include "platform/web/web_frame.h"

#include <algorithm>
#include <span>

namespace quintaro::web {
namespace {

bool CursorAt(const Grid& g, int row, int col) {
  return g.cursor_shown && g.cursor_row == row && g.cursor_col == col;
}

// 0xAARRGGBB to the bytes R, G, B, A in memory (a little-endian 0xAABBGGRR).
std::uint32_t ToRgba(std::uint32_t argb) {
  return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

}  // namespace

WebFrame::WebFrame() : argb_(window::kFramePixels), rgba_(window::kFramePixels) {}

std::vector<RowSpan> WebFrame::Update(const Grid& grid, window::BlinkPhase phase,
                                      const window::CodePageFont& font) {
  const bool glyph_flip = phase.glyphs_on != drawn_phase_.glyphs_on;
  const bool cursor_moved =
      phase.cursor_on != drawn_phase_.cursor_on || grid.cursor_shown != drawn_.cursor_shown ||
      grid.cursor_row != drawn_.cursor_row || grid.cursor_col != drawn_.cursor_col;
  const std::span<std::uint32_t, window::kFramePixels> pixels(argb_);
  std::vector<RowSpan> changed;
  for (int row = 1; row <= kRows; ++row) {
    int first_col = kCols + 1, last_col = 0;
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = grid.at(row, col);
      const bool redraw =
          !valid_ || cell != drawn_.at(row, col) || (glyph_flip && cell.blink) ||
          (cursor_moved && (CursorAt(grid, row, col) || CursorAt(drawn_, row, col)));
      if (!redraw) continue;
      window::RasteriseCell(grid, row, col, font, phase, pixels);
      first_col = std::min(first_col, col);
      last_col = std::max(last_col, col);
    }
    if (first_col > last_col) continue;
    const RowSpan span{(row - 1) * window::kCellHeight, window::kCellHeight,
                       (first_col - 1) * window::kCellWidth,
                       (last_col - first_col + 1) * window::kCellWidth};
    for (int y = span.first; y < span.first + span.count; ++y) {
      const auto from =
          static_cast<std::size_t>(y) * window::kFrameWidth + static_cast<std::size_t>(span.x);
      for (std::size_t i = from; i < from + static_cast<std::size_t>(span.width); ++i) {
        rgba_[i] = ToRgba(argb_[i]);
      }
    }
    changed.push_back(span);
  }
  drawn_ = grid;
  drawn_phase_ = phase;
  valid_ = true;
  return changed;
}

}  // namespace quintaro::web
