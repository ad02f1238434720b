// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The colour table of the terminal front end: the game's sixteen colours on each depth.
#include "platform/terminal/palette.h"

#include <gtest/gtest.h>

namespace quintaro::terminal {
namespace {

// Checks how a terminal's number of colours becomes a depth, then what each depth gives for the
// game's sixteen colours. The depth cases lie around the steps: 2 colours give no depth, 15 still
// count as 8, 88 as 16, and 16777216 as no more than 256.
TEST(PaletteTest, DepthFromTheNumberOfColours) {
  struct Case {
    int colors;
    std::optional<ColorDepth> want;
  } cases[] = {
      {-1, std::nullopt},    {0, std::nullopt},       {2, std::nullopt},
      {8, ColorDepth::k8},   {15, ColorDepth::k8},    {16, ColorDepth::k16},
      {88, ColorDepth::k16}, {256, ColorDepth::k256}, {16777216, ColorDepth::k256},
  };
  for (const Case& c : cases) EXPECT_EQ(DepthForColors(c.colors), c.want) << "case " << c.colors;
}

TEST(PaletteTest, TextColoursOnEachDepth) {
  struct Case {
    int colour;
    // The game's numbers have blue in bit 0 and red in bit 2, the terminal's the reverse: 1
    // becomes 4 and 6 becomes 3, while 2 and 5 stay.
    TermColor ansi16;
    // There is no bright half here: colour 12 takes the index of colour 4, which is 1, and sets
    // the flag.
    TermColor ansi8;
    int fixed256;  // the nearest of the cube and grey ramp, worked out by hand
  } cases[] = {
      {0, {0, false}, {0, false}, 16},   {1, {4, false}, {4, false}, 19},
      {2, {2, false}, {2, false}, 34},   {3, {6, false}, {6, false}, 37},
      {4, {1, false}, {1, false}, 124},  {5, {5, false}, {5, false}, 127},
      {6, {3, false}, {3, false}, 130},  {7, {7, false}, {7, false}, 248},
      {8, {8, false}, {0, true}, 240},   {9, {12, false}, {4, true}, 63},
      {10, {10, false}, {2, true}, 83},  {11, {14, false}, {6, true}, 87},
      {12, {9, false}, {1, true}, 203},  {13, {13, false}, {5, true}, 207},
      {14, {11, false}, {3, true}, 227}, {15, {15, false}, {7, true}, 231},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ForegroundColor(c.colour, ColorDepth::k16), c.ansi16) << "case " << c.colour;
    EXPECT_EQ(ForegroundColor(c.colour, ColorDepth::k8), c.ansi8) << "case " << c.colour;
    EXPECT_EQ(ForegroundColor(c.colour, ColorDepth::k256), (TermColor{c.fixed256, false}))
        << "case " << c.colour;
    // Only the first eight colours are tried as backgrounds, and the result is a bare index with
    // no flag beside it.
    if (c.colour < 8) {
      EXPECT_EQ(BackgroundColor(c.colour, ColorDepth::k16), c.ansi16.index) << "case " << c.colour;
      EXPECT_EQ(BackgroundColor(c.colour, ColorDepth::k8), c.ansi8.index) << "case " << c.colour;
      EXPECT_EQ(BackgroundColor(c.colour, ColorDepth::k256), c.fixed256) << "case " << c.colour;
    }
  }
}

}  // namespace
}  // namespace quintaro::terminal
