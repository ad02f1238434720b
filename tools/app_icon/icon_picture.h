// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game's icon: the ace of spades as the table shows it, on the table's green, at any size.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text_screen/code_page_font.h"

namespace quintaro::icon {

// A picture of width x height pixels, 0xAARRGGBB, rows top to bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// Where the card may reach: an ordinary icon shows the card nearly to its edges; a maskable one
// keeps the whole card inside the circle of 80 % of its size that every mask leaves. A small
// icon is drawn pixel by pixel for its size (pixel_icon.h), not scaled.
enum class IconShape { kAny, kMaskable, kPixelArt };

struct IconFile {
  std::string_view name;
  int size;
  IconShape shape;
};

// Every icon the game installs, by file name.
inline constexpr IconFile kIconFiles[] = {
    {"quintaro-16.png", 16, IconShape::kPixelArt},
    {"quintaro-22.png", 22, IconShape::kPixelArt},
    {"quintaro-24.png", 24, IconShape::kPixelArt},
    {"quintaro-32.png", 32, IconShape::kPixelArt},
    {"quintaro-48.png", 48, IconShape::kPixelArt},
    {"quintaro-64.png", 64, IconShape::kAny},
    {"quintaro-128.png", 128, IconShape::kAny},
    {"quintaro-192.png", 192, IconShape::kAny},
    {"quintaro-256.png", 256, IconShape::kAny},
    {"quintaro-512.png", 512, IconShape::kAny},
    {"quintaro-maskable-512.png", 512, IconShape::kMaskable},
};

// The scalable icon, drawn from the same picture as the pixel icons.
inline constexpr std::string_view kSvgFile = "quintaro.svg";

// The ace of spades as the window draws it, 11 x 9 cells: 99 x 144 pixels.
Picture CardPicture(const text_screen::CodePageFont& font);

// `source` shrunk or grown to width x height, each pixel the average of the source area it
// covers (exact, in whole numbers, so the same on every machine).
Picture Resample(const Picture& source, int width, int height);

// The icon of `size` x `size` pixels in `shape`: `card` scaled to fit, centred on the green.
Picture IconPicture(const Picture& card, int size, IconShape shape);

}  // namespace quintaro::icon
