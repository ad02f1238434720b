// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The frame's pixels a frame changed, as rectangles: what the window and the page copy out.
#pragma once

#include <vector>

#include "platform/text_screen/vga_raster.h"

namespace quintaro::text_screen {

// A rectangle of the frame's pixels.
struct PixelRect {
  int x, y, width, height;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels of the text rows that changed (top to bottom): neighbouring rows go in one
// rectangle across the columns that changed in any of them, so a card or a whole screen is one
// copy.
std::vector<PixelRect> ChangedRects(const std::vector<RowChange>& rows);

}  // namespace quintaro::text_screen
