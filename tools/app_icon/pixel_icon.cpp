// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The small icons drawn pixel by pixel, and the SVG of one of them.
#include "app_icon/pixel_icon.h"

#include <algorithm>
#include <cstdio>

#include "platform/text_screen/vga_raster.h"

namespace quintaro::icon {
namespace {

// Draws the small icons from their layouts and turns a finished picture into SVG text. DrawIcon
// looks up the file's size and either has PixelIcon draw it or passes the card on to IconPicture.
// PixelIcon paints back to front, green ground, black edge, grey face, red A, black spade, so each
// step covers what lies beneath it. The marks are '#' and '.' bitmaps, taken from the constants
// here or cut from the font, and Stamp paints them through Fill. Fill does not clip, so a layout
// must keep the card and both marks inside the icon.
constexpr int kBlack = 0, kGreen = 2, kRed = 4, kGrey = 7;
// Code page 437 codes, used as indexes into the font's rows; 6 is the spade.
constexpr std::uint8_t kAceCode = 'A', kSpadeCode = 6;

const MarkBitmap kTinyAce{3, 5,
                          ".#."
                          "#.#"
                          "###"
                          "#.#"
                          "#.#"};
const MarkBitmap kSmallAce{5, 7,
                           ".###."
                           "#...#"
                           "#...#"
                           "#####"
                           "#...#"
                           "#...#"
                           "#...#"};
const MarkBitmap kTinySpade{7, 6,
                            "...#..."
                            "..###.."
                            ".#####."
                            "#######"
                            "...#..."
                            "..###.."};
const MarkBitmap kSmallSpade{11, 10,
                             ".....#....."
                             "....###...."
                             "...#####..."
                             "..#######.."
                             ".#########."
                             "###########"
                             "###########"
                             ".###.#.###."
                             ".....#....."
                             "...#####..."};

// A glyph of `font` cut to the rows and columns that hold ink.
MarkBitmap GlyphBitmap(const text_screen::CodePageFont& font, std::uint8_t code) {
  const auto& glyph = font.rows[code];
  // The box starts inside out, so the first pixel with ink sets all four sides.
  int left = text_screen::kGlyphWidth, right = -1, top = text_screen::kGlyphHeight, bottom = -1;
  for (int y = 0; y < text_screen::kGlyphHeight; ++y) {
    for (int x = 0; x < text_screen::kGlyphWidth; ++x) {
      // Bit 7 is the leftmost pixel, so column x is bit 7 - x: a row of 0x18 has ink in columns 3
      // and 4.
      if ((glyph[static_cast<std::size_t>(y)] >> (7 - x) & 1) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // A glyph without ink leaves the box inside out, its width -1 - 8 + 1 = -8. The clamp makes that
  // 0 x 0, and the loops below then add no rows.
  MarkBitmap bitmap{std::max(0, right - left + 1), std::max(0, bottom - top + 1), {}};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      bitmap.rows += (glyph[static_cast<std::size_t>(y)] >> (7 - x) & 1) != 0 ? '#' : '.';
    }
  }
  return bitmap;
}

// A mark in its three sizes: two bitmaps of the icon's own and a glyph.
MarkBitmap Bitmap(Mark mark, const MarkBitmap& tiny, const MarkBitmap& small,
                  const text_screen::CodePageFont& font, std::uint8_t code) {
  // The font is read for kGlyph alone; the two smaller sizes look the same with any font.
  if (mark == Mark::kTiny) return tiny;
  return mark == Mark::kSmall ? small : GlyphBitmap(font, code);
}

void Fill(Picture& picture, int left, int top, int width, int height, std::uint32_t colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      // Rows lie one after another, so an x past the right edge would paint the start of the next
      // row.
      picture.pixels[static_cast<std::size_t>(y * picture.width + x)] = colour;
    }
  }
}

void Stamp(Picture& picture, const MarkBitmap& mark, int left, int top, int scale,
           std::uint32_t colour) {
  for (int y = 0; y < mark.height; ++y) {
    for (int x = 0; x < mark.width; ++x) {
      // A '.' paints nothing and leaves the card showing. At scale 2 the pixel (3, 1) covers
      // columns left + 6 and left + 7, rows top + 2 and top + 3.
      if (mark.At(x, y)) Fill(picture, left + x * scale, top + y * scale, scale, scale, colour);
    }
  }
}

}  // namespace

const PixelLayout* PixelLayoutFor(int size) {
  for (const PixelLayout& layout : kPixelLayouts) {
    // The pointer leads into the constant table, so it stays valid and the caller frees nothing.
    if (layout.size == size) return &layout;
  }
  return nullptr;
}

MarkBitmap AceBitmap(Mark mark, const text_screen::CodePageFont& font) {
  return Bitmap(mark, kTinyAce, kSmallAce, font, kAceCode);
}

MarkBitmap SpadeBitmap(Mark mark, const text_screen::CodePageFont& font) {
  return Bitmap(mark, kTinySpade, kSmallSpade, font, kSpadeCode);
}

Picture PixelIcon(const PixelLayout& layout, const text_screen::CodePageFont& font) {
  const auto& palette = text_screen::kVgaPalette;
  Picture icon{layout.size, layout.size,
               std::vector<std::uint32_t>(
                   static_cast<std::size_t>(layout.size) * static_cast<std::size_t>(layout.size),
                   palette[kGreen])};
  const int left = layout.card_left, top = layout.card_top;
  const int width = layout.card_width, height = layout.card_height;
  // The edge, its corners left to the green so that the card reads as rounded.
  Fill(icon, left + 1, top, width - 2, height, palette[kBlack]);
  // Two crossing fills: the first skips the outer columns, this one the top and bottom rows, so
  // just the four corner pixels miss both.
  Fill(icon, left, top + 1, width, height - 2, palette[kBlack]);
  // Inset by one on each side, which leaves the black one pixel wide: an 11 x 16 card keeps a 9 x
  // 14 grey face.
  Fill(icon, left + 1, top + 1, width - 2, height - 2, palette[kGrey]);

  Stamp(icon, AceBitmap(layout.ace, font), left + layout.ace_left, top + layout.ace_top,
        layout.ace_scale, palette[kRed]);
  const MarkBitmap spade = SpadeBitmap(layout.spade, font);
  // Centred by its scaled width; an odd pixel left over goes to the right. At size 16 that is (11
  // - 7) / 2 = 2, so the spade starts in column 2 + 2 = 4.
  Stamp(icon, spade, left + (width - spade.width * layout.spade_scale) / 2, top + layout.spade_top,
        layout.spade_scale, palette[kBlack]);
  return icon;
}

Picture DrawIcon(const IconFile& file, const Picture& card, const text_screen::CodePageFont& font) {
  // Both must hold: a listed size in another shape, or pixel art in an unlisted size, goes to
  // IconPicture.
  if (const PixelLayout* layout = PixelLayoutFor(file.size);
      layout != nullptr && file.shape == IconShape::kPixelArt) {
    return PixelIcon(*layout, font);
  }
  return IconPicture(card, file.size, file.shape);
}

std::string PictureSvg(const Picture& picture) {
  const auto at = [&picture](int x, int y) {
    return picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
  };
  const auto fill = [](std::uint32_t colour) {
    char text[8];
    // The mask drops the alpha byte. With it there would be eight digits, and the buffer, sized
    // for '#', six digits and the null, would cut 0xFFAA0000 to #FFAA00.
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return std::string(text);
  };
  const std::string width = std::to_string(picture.width);
  const std::string height = std::to_string(picture.height);
  // The background (the top-left pixel's colour) is one square; every other run of a row is a
  // rectangle of its own.
  const std::uint32_t background = at(0, 0);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " " +
                    height + "\" width=\"" + width + "\" height=\"" + height +
                    "\" shape-rendering=\"crispEdges\">\n<rect width=\"" + width + "\" height=\"" +
                    height + "\" fill=\"" + fill(background) + "\"/>\n";
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width;) {
      const std::uint32_t colour = at(x, y);
      int run = 1;
      while (x + run < picture.width && at(x + run, y) == colour) ++run;
      // Runs in the background colour need no rectangle, as the square beneath shows through. In
      // the 48-pixel layout row 0 writes nothing and row 1 a single black rectangle, x 9 and width
      // 30.
      if (colour != background) {
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(run) + "\" height=\"1\" fill=\"" + fill(colour) + "\"/>\n";
      }
      x += run;
    }
  }
  return svg + "</svg>\n";
}

}  // namespace quintaro::icon
