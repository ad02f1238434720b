// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The small icons, 16 to 48 pixels: the ace of spades drawn pixel by pixel for its size, a card
// with a red A in its corner and a black spade in its middle, where the card scaled down would
// leave only smudges. Its SVG is the same picture, each pixel a square.
#pragma once

#include <string>

#include "app_icon/icon_picture.h"
#include "platform/text_screen/code_page_font.h"

namespace quintaro::icon {

// The letter and the spade: bitmaps of the icon's own where a glyph would be too large or the
// spade too small beside the A (the A 3 x 5 or 5 x 7, the spade 7 x 6 or 11 x 10), the 8 x 16
// glyphs' spade (`font`) from 32 pixels up and their A from 48.
enum class Mark { kTiny, kSmall, kGlyph };

// How one size is laid out: the card's place and size, and where its A and spade go, in pixels
// from the card's top-left corner (the spade is centred across the card). A scale of 2 draws
// each pixel of the mark as 2 x 2.
struct PixelLayout {
  int size;
  int card_left, card_top, card_width, card_height;
  Mark ace;
  int ace_left, ace_top, ace_scale;
  Mark spade;
  int spade_top, spade_scale;
};

// The ink of a mark: its rows, '#' for a pixel drawn.
struct MarkBitmap {
  int width = 0, height = 0;
  std::string rows;  // row after row, width characters each
  bool At(int x, int y) const { return rows[static_cast<std::size_t>(y * width + x)] == '#'; }
};

// Every size drawn pixel by pixel, and the one the SVG is drawn from.
inline constexpr PixelLayout kPixelLayouts[] = {
    {16, 2, 0, 11, 16, Mark::kTiny, 2, 2, 1, Mark::kTiny, 8, 1},
    {22, 3, 0, 15, 22, Mark::kSmall, 2, 2, 1, Mark::kSmall, 10, 1},
    {24, 3, 0, 17, 24, Mark::kSmall, 2, 2, 1, Mark::kSmall, 11, 1},
    {32, 5, 0, 22, 32, Mark::kSmall, 2, 2, 1, Mark::kGlyph, 11, 2},
    {48, 8, 1, 32, 46, Mark::kGlyph, 3, 3, 1, Mark::kGlyph, 14, 3},
};
inline constexpr int kSvgLayoutSize = 48;

// The layout of `size`; null for a size that is not drawn pixel by pixel.
const PixelLayout* PixelLayoutFor(int size);

// The bitmap of the A or the spade: a glyph's is cut to its ink.
MarkBitmap AceBitmap(Mark mark, const text_screen::CodePageFont& font);
MarkBitmap SpadeBitmap(Mark mark, const text_screen::CodePageFont& font);

// The icon laid out by `layout`: the green square, the card with a black edge and rounded
// corners on the card's grey, the red A and the black spade.
Picture PixelIcon(const PixelLayout& layout, const text_screen::CodePageFont& font);

// The icon `file` names: drawn pixel by pixel, or `card` scaled.
Picture DrawIcon(const IconFile& file, const Picture& card, const text_screen::CodePageFont& font);

// `picture` as an SVG file: a square per pixel, runs of one colour in a row joined, drawn with
// crisp edges at any size.
std::string PictureSvg(const Picture& picture);

}  // namespace quintaro::icon
