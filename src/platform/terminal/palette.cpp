// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The colour tables of the terminal front end.
#include "platform/terminal/palette.h"

#include "console/vga_palette.h"

namespace quintaro::terminal {
namespace {

// CGA numbers blue 1 and cyan 3 where ANSI has red and yellow: the one table that converts.
constexpr std::array<int, 8> kCgaToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kCubeLevels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

// Valid for 16..255: from 232 a grey ramp in steps of 10 (232 is 8, 255 is 238), below it a 6x6x6
// cube with red as the highest digit. Index 196 is cube 180, digits 5, 0, 0, so 0xFF0000.
constexpr std::uint32_t XtermFixedRgb(int index) {
  if (index >= 232) {
    const std::uint32_t grey = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return grey << 16 | grey << 8 | grey;
  }
  const int cube = index - 16;
  return static_cast<std::uint32_t>(kCubeLevels[cube / 36] << 16 | kCubeLevels[cube / 6 % 6] << 8 |
                                    kCubeLevels[cube % 6]);
}

constexpr int Channel(std::uint32_t rgb, int shift) {
  return static_cast<int>((rgb >> shift) & 0xFF);
}

// Squared, with no root taken, since only the order of distances matters; at most 3 * 255 * 255,
// which fits an int.
constexpr int Distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {16, 8, 0})
    d += (Channel(a, shift) - Channel(b, shift)) * (Channel(a, shift) - Channel(b, shift));
  return d;
}

// Starts at 16 because a colour theme may change the first 16. The strict comparison leaves a tie
// with the lowest index.
constexpr int NearestFixed(std::uint32_t rgb) {
  int best = 16;
  for (int index = 17; index < 256; ++index) {
    if (Distance(XtermFixedRgb(index), rgb) < Distance(XtermFixedRgb(best), rgb)) best = index;
  }
  return best;
}

// Worked out at compile time, so the search costs nothing while drawing.
constexpr std::array<int, 16> kVgaInXterm256 = [] {
  std::array<int, 16> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = NearestFixed(kVgaRgb[i]);
  return table;
}();

}  // namespace

// Rounds down to a depth the tables serve: 88 colours give k16. A negative count gives none.
std::optional<ColorDepth> DepthForColors(int colors) {
  if (colors >= 256) return ColorDepth::k256;
  if (colors >= 16) return ColorDepth::k16;
  if (colors >= 8) return ColorDepth::k8;
  return std::nullopt;
}

TermColor ForegroundColor(int colour, ColorDepth depth) {
  const int base = kCgaToAnsi[static_cast<std::size_t>(colour & 7)];
  const bool bright = colour >= 8;
  switch (depth) {
    case ColorDepth::k256:
      // Indexed unmasked, so `colour` must be 0..15.
      return {kVgaInXterm256[static_cast<std::size_t>(colour)], false};
    case ColorDepth::k16:
      // Colour 12 has base 1 and becomes 9 here, but 1 with bold under k8.
      return {base + (bright ? 8 : 0), false};
    case ColorDepth::k8:
      return {base, bright};
  }
  return {base, false};
}

// The mask drops the bright bit: 9 gives the same background as 1.
int BackgroundColor(int colour, ColorDepth depth) {
  if (depth == ColorDepth::k256) return kVgaInXterm256[static_cast<std::size_t>(colour & 7)];
  return kCgaToAnsi[static_cast<std::size_t>(colour & 7)];
}

}  // namespace quintaro::terminal
