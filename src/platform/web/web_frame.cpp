// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's frame: the window's raster of the changed cells, drawn in the canvas's byte order.
#include "platform/web/web_frame.h"

#include <bit>
#include <span>

namespace quintaro::web {

// The palette's words are bytes R, G, B, A only in a little-endian memory, as WebAssembly's is.
static_assert(std::endian::native == std::endian::little);

WebFrame::WebFrame()
    : rgba_(new std::uint32_t[text_screen::kFramePixels]),  // default-initialised: not filled
      raster_(text_screen::kVgaPaletteRgbaBytes) {}

std::vector<text_screen::PixelRect> WebFrame::Update(const Grid& grid, BlinkPhase phase,
                                                     const text_screen::CodePageFont& font) {
  return text_screen::ChangedRects(raster_.Update(
      grid, phase, font,
      std::span<std::uint32_t, text_screen::kFramePixels>(rgba_.get(), text_screen::kFramePixels)));
}

}  // namespace quintaro::web
