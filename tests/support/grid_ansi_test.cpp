// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Grid rendering: code page 437 glyphs in UTF-8 and the colours as ANSI escapes.
#include "grid_ansi/grid_ansi.h"

#include <gtest/gtest.h>

#include "console/cp437.h"

namespace quintaro {
namespace {

TEST(ShownGlyph, ShowsTheGlyphsTheGameUses) {
  struct {
    int code;
    const char* glyph;
  } kCases[] = {
      {0, " "},        {3, "\u2665"},   {4, "\u2666"},   {5, "\u2663"},   {6, "\u2660"},
      {32, " "},       {65, "A"},       {126, "~"},      {176, "\u2591"}, {178, "\u2593"},
      {179, "\u2502"}, {186, "\u2551"}, {187, "\u2557"}, {188, "\u255D"}, {191, "\u2510"},
      {192, "\u2514"}, {196, "\u2500"}, {200, "\u255A"}, {201, "\u2554"}, {205, "\u2550"},
      {217, "\u2518"}, {218, "\u250C"}, {219, "\u2588"}, {1, "\u263A"},   {127, "\u2302"},
      {128, "\u00C7"}, {224, "\u03B1"}, {254, "\u25A0"}, {255, " "},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Cp437ToShownUtf8(static_cast<std::uint8_t>(c.code)), c.glyph) << "case " << c.code;
  }
}

TEST(GridToText, OneLineOfEightyGlyphsPerRow) {
  Grid g;
  g.at(2, 1) = Cell{201, 15, 4, false};
  g.at(2, 80) = Cell{'x', 1, 2, true};
  const std::string text = GridToText(g, 2, 3);
  const std::string row2 = "\u2554" + std::string(78, ' ') + "x\n";
  EXPECT_EQ(text, row2 + std::string(80, ' ') + "\n");
}

TEST(AnsiStyle, MapsTheSixteenColoursAndBlink) {
  struct {
    Cell cell;
    const char* sgr;
  } kCases[] = {
      {{32, 7, 0, false}, "\x1b[0;37;40m"},    // white on black
      {{32, 0, 7, false}, "\x1b[0;30;47m"},    // black on light grey
      {{32, 8, 7, false}, "\x1b[0;90;47m"},    // dark grey
      {{32, 15, 4, false}, "\x1b[0;97;41m"},   // bright white on red
      {{32, 12, 2, true}, "\x1b[0;5;91;42m"},  // light red, blinking, on green
      {{32, 4, 1, false}, "\x1b[0;31;44m"},    // red on blue
      {{32, 3, 6, false}, "\x1b[0;36;43m"},    // cyan on brown
      {{32, 14, 5, false}, "\x1b[0;93;45m"},   // yellow on magenta
      {{32, 9, 0, false}, "\x1b[0;94;40m"},    // light blue
  };
  for (const auto& c : kCases) EXPECT_EQ(AnsiStyle(c.cell), c.sgr) << "case " << int{c.cell.fg};
}

TEST(GridToAnsi, StylesEachRunOnceAndResetsAtLineEnd) {
  Grid g;
  for (int col = 1; col <= kCols; ++col) g.at(1, col) = Cell{178, 2, 0, false};
  g.at(1, 3) = Cell{176, 2, 0, false};  // same style: no new escape
  g.at(1, 4) = Cell{'Q', 0, 7, false};
  std::string expected = "\x1b[0;32;40m\u2593\u2593\u2591\x1b[0;30;47mQ\x1b[0;32;40m";
  for (int col = 5; col <= kCols; ++col) expected += "\u2593";
  expected += "\x1b[0m\n";
  EXPECT_EQ(GridToAnsi(g, 1, 1), expected);
}

}  // namespace
}  // namespace quintaro
