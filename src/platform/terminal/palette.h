// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The 16 text colours on a terminal: ANSI colours in 8- and 16-colour terminals, and the fixed
// colours nearest the VGA palette in 256-colour terminals, so the table looks the same under any
// colour theme.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quintaro::terminal {

enum class ColorDepth : std::uint8_t { k8, k16, k256 };

// The depth used for a terminal with `colors` colours; none below 8.
std::optional<ColorDepth> DepthForColors(int colors);

// A terminal colour number, with bold where an 8-colour terminal shows bright that way.
struct TermColor {
  int index = 0;
  bool bold = false;
  friend bool operator==(const TermColor&, const TermColor&) = default;
};

// `colour` is the text screen's own number (0 black, 1 blue, ... 15 bright white).
TermColor ForegroundColor(int colour, ColorDepth depth);
int BackgroundColor(int colour, ColorDepth depth);  // colour 0..7
// In 256 colours both are the colour of the fixed cube and grey ramp (16..255) nearest the VGA
// palette (console/vga_palette.h).

}  // namespace quintaro::terminal
