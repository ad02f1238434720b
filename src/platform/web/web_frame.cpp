// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's frame: the window's raster of the changed cells, drawn in the canvas's byte order.
#include "platform/web/web_frame.h"

#include <bit>
#include <span>

namespace quintaro::web {

// The palette's words are bytes R, G, B, A only in a little-endian memory, as WebAssembly's is.
static_assert(std::endian::native == std::endian::little);

WebFrame::WebFrame() : rgba_(window::kFramePixels), raster_(window::kVgaPaletteRgbaBytes) {}

std::vector<window::PixelRect> WebFrame::Update(const Grid& grid, BlinkPhase phase,
                                                const window::CodePageFont& font) {
  return window::ChangedRects(
      raster_.Update(grid, phase, font, std::span<std::uint32_t, window::kFramePixels>(rgba_)));
}

}  // namespace quintaro::web
