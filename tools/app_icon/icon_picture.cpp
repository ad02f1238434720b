// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The icon's picture: the card drawn on a headless console, rasterised as the window shows it,
// then scaled by area averages onto the green square.
#include "app_icon/icon_picture.h"

#include <algorithm>
#include <array>

#include "display/display.h"
#include "headless/headless_host.h"
#include "platform/text_screen/vga_raster.h"

namespace quintaro::icon {
namespace {

constexpr int kCardRows = 9, kCardCols = 11;
constexpr int kCardRow = 2, kCardCol = 2;  // where the card is dealt, as the screen counts
constexpr int kAce = 1, kSpades = 4;
constexpr int kTableGreen = 2;

// How much of the source span [i * target, (i + 1) * target) lies in the target span
// [t * source, (t + 1) * source): both measured in 1 / (source * target) of the whole.
int Overlap(int i, int t, int source, int target) {
  const int from = std::max(i * target, t * source);
  const int to = std::min((i + 1) * target, (t + 1) * source);
  return std::max(0, to - from);
}

// The place of pixel (x, y) in a picture `width` pixels wide.
std::size_t At(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

}  // namespace

Picture CardPicture(const text_screen::CodePageFont& font) {
  HeadlessConsole hc;
  hc.con.SetColor(0, kTableGreen);
  hc.con.ClearScreen();
  GET_CARD(hc.con, kAce, kSpades, kCardRow, kCardCol);
  std::vector<std::uint32_t> frame(text_screen::kFramePixels);
  text_screen::RasteriseGrid(hc.con.grid(), font, {},
                             std::span<std::uint32_t, text_screen::kFramePixels>(frame));

  Picture card{kCardCols * text_screen::kCellWidth, kCardRows * text_screen::kCellHeight, {}};
  const int left = (kCardCol - 1) * text_screen::kCellWidth,
            top = (kCardRow - 1) * text_screen::kCellHeight;
  for (int y = 0; y < card.height; ++y) {
    const auto row =
        frame.begin() + static_cast<std::ptrdiff_t>(At(left, top + y, text_screen::kFrameWidth));
    card.pixels.insert(card.pixels.end(), row, row + card.width);
  }
  return card;
}

Picture Resample(const Picture& source, int width, int height) {
  Picture out{width, height, std::vector<std::uint32_t>(At(0, height, width))};
  const auto area =
      static_cast<std::uint64_t>(source.width) * static_cast<std::uint64_t>(source.height);
  for (int ty = 0; ty < height; ++ty) {
    // The source rows and columns a target pixel reaches: those it overlaps.
    const int y_first = ty * source.height / height;
    const int y_last = std::min(source.height - 1, ((ty + 1) * source.height - 1) / height);
    for (int tx = 0; tx < width; ++tx) {
      const int x_first = tx * source.width / width;
      const int x_last = std::min(source.width - 1, ((tx + 1) * source.width - 1) / width);
      std::array<std::uint64_t, 3> sum{};
      for (int sy = y_first; sy <= y_last; ++sy) {
        const auto wy = static_cast<std::uint64_t>(Overlap(sy, ty, source.height, height));
        for (int sx = x_first; sx <= x_last; ++sx) {
          const std::uint64_t weight =
              wy * static_cast<std::uint64_t>(Overlap(sx, tx, source.width, width));
          const std::uint32_t p = source.pixels[At(sx, sy, source.width)];
          for (std::size_t c = 0; c < 3; ++c) sum[c] += weight * ((p >> (16 - 8 * c)) & 0xFFu);
        }
      }
      std::uint32_t pixel = 0xFF000000u;
      for (std::size_t c = 0; c < 3; ++c) {
        pixel |= static_cast<std::uint32_t>((sum[c] + area / 2) / area) << (16 - 8 * c);
      }
      out.pixels[At(tx, ty, width)] = pixel;
    }
  }
  return out;
}

Picture IconPicture(const Picture& card, int size, IconShape shape) {
  // An ordinary icon: the card's height 7/8 of the size. A maskable one: the card's corners
  // within a circle of 40 % of the size around the centre. The card's half diagonal is 87.4 of
  // its pixels (sqrt(49.5^2 + 72^2)); taken as 88, for the rounding to whole pixels, its height
  // of 144 may be scaled to 144 * 0.4 * size / 88 = size * 576 / 880.
  const int height = shape == IconShape::kAny ? size * 7 / 8 : size * 576 / 880;
  const int width = (height * card.width + card.height / 2) / card.height;
  const Picture scaled = Resample(card, width, height);
  Picture icon{
      size, size,
      std::vector<std::uint32_t>(At(0, size, size), text_screen::kVgaPalette[kTableGreen])};
  const int left = (size - width) / 2, top = (size - height) / 2;
  for (int y = 0; y < height; ++y) {
    std::copy_n(scaled.pixels.begin() + static_cast<std::ptrdiff_t>(At(0, y, width)), width,
                icon.pixels.begin() + static_cast<std::ptrdiff_t>(At(left, top + y, size)));
  }
  return icon;
}

}  // namespace quintaro::icon
