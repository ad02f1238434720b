// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The rasteriser without a display: cells against the font's own bitmaps and the VGA palette.
#include "platform/text_screen/vga_raster.h"

#include <gtest/gtest.h>

#include "psf_fixture.h"

namespace quintaro::text_screen {
namespace {

// Renders small text grids into a frame in memory and compares single pixels with the fixture
// font's bitmaps and with palette colours. The constructor maps the fixture font, a test fills a
// Grid and calls Render, and At and GlyphMismatches then read the frame back. Rows and columns of
// cells count from 1, pixels within a cell from 0. Several tests render more than once into the
// same frame, so a later render must paint over what an earlier one left. PlaceFrame, tested last,
// needs no frame.
class VgaRaster : public ::testing::Test {
 protected:
  VgaRaster() : frame_(kFramePixels) {
    font_ = *MapCodePage(*ParsePsfFont(testing::MakeCodePageFixture()));
  }
  void Render(const Grid& grid, BlinkPhase phase) {
    // The span has a fixed length, so the vector must hold exactly kFramePixels elements. The
    // constructor sizes it and nothing resizes it later.
    RasteriseGrid(grid, font_, phase, std::span<std::uint32_t, kFramePixels>(frame_));
  }
  // Pixel (x, y) of the cell at (row, col), x 0..8, y 0..15.
  std::uint32_t At(int row, int col, int x, int y) const {
    // Cell (2, 3), pixel (4, 5) is at (1 * 16 + 5) * 720 + 2 * 9 + 4 = 15142.
    return frame_[static_cast<std::size_t>(((row - 1) * 16 + y) * kFrameWidth + (col - 1) * 9 + x)];
  }
  bool FontPixel(int code, int x, int y) const {
    // Bit 7 is the leftmost pixel, so x must stay within 0 to 7. The ninth column has no bit in
    // the font.
    return (testing::FixtureBitmap(code)[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
  }
  // Checks the cell's first eight columns against the font; returns how many pixels differ.
  int GlyphMismatches(int row, int col, int code, std::uint32_t fg, std::uint32_t bg) const {
    int wrong = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) wrong += At(row, col, x, y) != (FontPixel(code, x, y) ? fg : bg);
    }
    return wrong;
  }
  CodePageFont font_;
  std::vector<std::uint32_t> frame_;
};

// Palette entries 4, 7 and 0 as 0xAARRGGBB, with full alpha.
constexpr std::uint32_t kRed = 0xFFAA0000, kLightGrey = 0xFFAAAAAA, kBlack = 0xFF000000;

TEST_F(VgaRaster, DrawsAGlyphInItsColoursWithTheNinthColumnBlank) {
  Grid grid;
  // A cell is given as code, foreground, background and blink. Blue around the glyph makes any
  // pixel that spills into a neighbour visible.
  grid.cells.fill(Cell{0, 7, 1, false});
  grid.at(12, 40) = Cell{'A', 4, 7, false};
  Render(grid, {});
  EXPECT_EQ(GlyphMismatches(12, 40, 'A', kRed, kLightGrey), 0);
  for (int y = 0; y < 16; ++y) EXPECT_EQ(At(12, 40, 8, y), kLightGrey) << "row " << y;
  // Its neighbours, empty cells on blue, keep every pixel of their own.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 9; ++x) {
      for (auto [row, col] :
           {std::pair{12, 39}, std::pair{12, 41}, std::pair{11, 40}, std::pair{13, 40}}) {
        ASSERT_EQ(At(row, col, x, y), kVgaPalette[1]) << row << "," << col;
      }
    }
  }
}

// The repeating range is 0xC0 to 0xDF. Both ends are tested along with 0xBF and 0xE0 just outside,
// so a bound that is off by one fails.
TEST_F(VgaRaster, NinthColumnRepeatsTheEighthOnlyForLineDrawingCodes) {
  struct {
    std::uint8_t code;
    bool repeats;
  } cases[] = {{0xCD, true},  {0xC0, true},  {0xDF, true},  {0xC4, true},
               {0xBA, false}, {0xBF, false}, {0xE0, false}, {'A', false}};
  for (const auto& c : cases) {
    Grid grid;
    grid.at(3, 5) = Cell{c.code, 15, 1, false};
    Render(grid, {});
    EXPECT_EQ(GlyphMismatches(3, 5, c.code, kVgaPalette[15], kVgaPalette[1]), 0)
        << "code " << int{c.code};
    int lit_eighth = 0;
    for (int y = 0; y < 16; ++y) {
      const bool eighth = FontPixel(c.code, 7, y);
      lit_eighth += eighth;
      EXPECT_EQ(At(3, 5, 8, y), c.repeats && eighth ? kVgaPalette[15] : kVgaPalette[1])
          << "code " << int{c.code} << " row " << y;
    }
    // With no lit pixel in the eighth column, a repeated ninth column and a blank one look the
    // same, and the case would prove nothing.
    ASSERT_GT(lit_eighth, 0) << "the fixture must light the eighth column of " << int{c.code};
  }
}

TEST_F(VgaRaster, EveryColourOfThePalette) {
  Grid grid;
  for (int c = 0; c < 16; ++c)
    grid.at(1, c + 1) = Cell{0xDB, static_cast<std::uint8_t>(c), 0, false};
  // Backgrounds stop at 7. Code 0 draws no glyph, so the white foreground must not show in any of
  // the nine columns.
  for (int c = 0; c < 8; ++c) grid.at(2, c + 1) = Cell{0, 15, static_cast<std::uint8_t>(c), false};
  Render(grid, {});
  // Written out instead of taken from kVgaPalette, so that a wrong entry there is caught. Entry 6
  // is brown, 0xFFAA5500, with half the green that the pattern of its neighbours suggests.
  const std::uint32_t expected[16] = {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA,
                                      0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
                                      0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
                                      0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(GlyphMismatches(1, c + 1, 0xDB, expected[c], kBlack), 0) << "foreground " << c;
  }
  for (int c = 0; c < 8; ++c) {
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 9; ++x) {
        ASSERT_EQ(At(2, c + 1, x, y), expected[c]) << "code 0 on background " << c;
      }
    }
  }
}

TEST_F(VgaRaster, BlinkingGlyphsShowInOnePhaseAndOnlyTheBackgroundInTheOther) {
  Grid grid;
  grid.at(10, 20) = Cell{0xCD, 15, 4, true};   // blinking
  grid.at(10, 21) = Cell{0xCD, 15, 4, false};  // steady
  for (bool on : {true, false}) {
    // The first flag is the phase of blinking glyphs, the second that of the cursor. The dark
    // phase comes second, so it must also erase the glyph drawn before it.
    Render(grid, {on, true});
    int shown = 0;
    for (int y = 0; y < 16; ++y) {
      // All nine columns are counted, because 0xCD also lights the ninth when it is shown.
      for (int x = 0; x < 9; ++x) shown += At(10, 20, x, y) != kRed;
    }
    EXPECT_EQ(GlyphMismatches(10, 21, 0xCD, kVgaPalette[15], kRed), 0) << "steady, phase " << on;
    if (on) {
      EXPECT_EQ(GlyphMismatches(10, 20, 0xCD, kVgaPalette[15], kRed), 0);
    } else {
      EXPECT_EQ(shown, 0) << "a blinking glyph in its dark phase shows only its background";
    }
  }
}

// The underline takes the entry's colour, not the cell's: past the typed text the cell may be
// red on red, where an underline in its own colour would never be seen.
TEST_F(VgaRaster, CursorIsAnUnderlineThatBlinksOnItsOwnPhase) {
  Grid grid;
  grid.at(22, 20) = Cell{'5', 15, 4, false};
  grid.at(22, 21) = Cell{' ', 4, 4, false};
  grid.cursor_shown = true;
  grid.cursor_row = 22;
  grid.cursor_col = 20;
  grid.cursor_fg = 14;
  Render(grid, {true, true});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool underline = y == 13 || y == 14;
      const bool glyph = x < 8 && FontPixel('5', x, y);
      // The underline covers the glyph, and the glyph covers the background. The underline also
      // runs through the ninth column, where the x < 8 test above keeps FontPixel from a negative
      // shift.
      const std::uint32_t want = underline ? kVgaPalette[14] : glyph ? kVgaPalette[15] : kRed;
      EXPECT_EQ(At(22, 20, x, y), want) << x << "," << y;
    }
  }
  grid.cursor_col = 21;
  Render(grid, {true, true});
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(At(22, 21, x, 13), kVgaPalette[14]) << "on a red-on-red cell, column " << x;
    EXPECT_EQ(At(22, 21, x, 12), kRed);
  }
  grid.cursor_col = 20;
  // Glyphs are in their lit phase and the cursor in its dark one, so the cell must look as if it
  // had no cursor.
  Render(grid, {true, false});
  EXPECT_EQ(GlyphMismatches(22, 20, '5', kVgaPalette[15], kRed), 0);
  grid.cursor_shown = false;
  Render(grid, {true, true});
  EXPECT_EQ(GlyphMismatches(22, 20, '5', kVgaPalette[15], kRed), 0);
}

// The scale is the largest whole number that fits both ways, but at least 1, and the rest is
// halved. For 3840 x 2160 it is 5, leaving (3840 - 3600) / 2 = 120 and (2160 - 2000) / 2 = 80. A
// 640-pixel width is too small for 720, so x becomes -40 and both sides are cropped.
TEST(FramePlacement, WholeMultiplesCentredWithBlackBars) {
  struct {
    int width, height;
    FramePlacement place;
  } cases[] = {
      {720, 400, {0, 0, 1}},       {1439, 799, {359, 199, 1}},  {1440, 800, {0, 0, 2}},
      {1920, 1080, {240, 140, 2}}, {2560, 1440, {200, 120, 3}}, {3840, 2160, {120, 80, 5}},
      {1440, 400, {360, 0, 1}},    {640, 480, {-40, 40, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceFrame(c.width, c.height), c.place) << "case " << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace quintaro::text_screen
