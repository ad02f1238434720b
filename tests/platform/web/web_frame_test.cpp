// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's frame redraws exactly the rows whose picture changed, in the canvas's byte order.
#include "platform/web/web_frame.h"

#include <gtest/gtest.h>

namespace quintaro::web {
namespace {

using text_screen::PixelRect;

// A font whose every glyph is a full block, so a cell's foreground always shows.
text_screen::CodePageFont SolidFont() {
  text_screen::CodePageFont font;
  for (auto& glyph : font.rows) glyph.fill(0xFF);
  return font;
}

// The text rows the rectangles cover, top to bottom.
std::vector<int> TextRows(const std::vector<PixelRect>& rects) {
  std::vector<int> rows;
  for (const PixelRect& rect : rects) {
    EXPECT_EQ(rect.y % text_screen::kCellHeight, 0);
    EXPECT_EQ(rect.height % text_screen::kCellHeight, 0);
    for (int y = rect.y; y < rect.y + rect.height; y += text_screen::kCellHeight) {
      rows.push_back(y / text_screen::kCellHeight + 1);
    }
  }
  return rows;
}

TEST(WebFrame, RedrawsOnlyWhatChanged) {
  const auto font = SolidFont();
  WebFrame frame;
  Grid grid;
  const BlinkPhase on{true, true}, off{false, true};
  EXPECT_EQ(frame.Update(grid, on, font), (std::vector<PixelRect>{{0, 0, 720, 400}}))
      << "the first draw is whole";
  EXPECT_TRUE(frame.Update(grid, on, font).empty());

  grid.at(3, 10).code = 'A';
  grid.at(3, 12).code = 'B';
  grid.at(7, 1).blink = true;
  const std::vector<PixelRect> spans = frame.Update(grid, on, font);
  EXPECT_EQ(TextRows(spans), (std::vector<int>{3, 7}));
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].x, 9 * 9) << "from the first changed cell";
  EXPECT_EQ(spans[0].width, 3 * 9) << "to the last";
  EXPECT_EQ(spans[1].x, 0);
  EXPECT_EQ(spans[1].width, 9);
  EXPECT_EQ(TextRows(frame.Update(grid, off, font)), (std::vector<int>{7})) << "blink flip";
  EXPECT_TRUE(frame.Update(grid, BlinkPhase{false, false}, font).empty()) << "no cursor shown";

  grid.cursor_shown = true;
  grid.cursor_row = 12;
  grid.cursor_col = 5;
  EXPECT_EQ(TextRows(frame.Update(grid, off, font)), (std::vector<int>{12}));
  grid.cursor_row = 20;
  EXPECT_EQ(TextRows(frame.Update(grid, off, font)), (std::vector<int>{12, 20})) << "cursor moved";
}

// The frame's memory starts unset: the first update is what gives every pixel its colour (with
// full-block glyphs, a cell's eight glyph columns in its foreground, the ninth in its background).
TEST(WebFrame, FirstUpdateDrawsEveryPixel) {
  const auto font = SolidFont();
  WebFrame frame;
  Grid grid;
  grid.at(25, 80) = Cell{'A', 12, 1, false};  // the last cell bright red on blue
  frame.Update(grid, BlinkPhase{true, true}, font);
  const auto& palette = text_screen::kVgaPaletteRgbaBytes;
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < frame.rgba().size(); ++i) {
    const std::size_t x = i % text_screen::kFrameWidth, y = i / text_screen::kFrameWidth;
    const bool last = x >= text_screen::kFrameWidth - text_screen::kCellWidth &&
                      y >= text_screen::kFrameHeight - text_screen::kCellHeight;
    const bool glyph_column = x % text_screen::kCellWidth < text_screen::kGlyphWidth;
    const std::uint32_t want = glyph_column ? palette[last ? 12 : 7] : palette[last ? 1 : 0];
    if (frame.rgba()[i] != want) ++wrong;
  }
  EXPECT_EQ(wrong, 0u) << "pixels the first update left unset or wrong";
}

TEST(WebFrame, BytesInCanvasOrder) {
  const auto font = SolidFont();
  WebFrame frame;
  Grid grid;
  grid.at(1, 1).fg = 12;  // bright red 0xFFFF5555
  frame.Update(grid, BlinkPhase{}, font);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.rgba().data());
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0x55);
  EXPECT_EQ(bytes[2], 0x55);
  EXPECT_EQ(bytes[3], 0xFF);
}

}  // namespace
}  // namespace quintaro::web
