// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The frames of the screens outside a hand: the framed screens and the shadowed green boxes.
#include <gtest/gtest.h>

#include "display/display.h"
#include "headless/headless_host.h"
#include "support/screen_check.h"

namespace quintaro {
namespace {

using test::kAnyBlank;

// Draws the framed screens over different earlier contents, and the green boxes over both framed
// screens. Rectangles are given as top, left, bottom and right, all included. DoubleFrame supplies
// the expected outline, Filled covers the blank or shaded areas, and a grid saved before the
// drawing shows whether any cell outside the allowed area changed. The last test draws a box twice
// to show that nothing of what was inside survives.
std::vector<test::TextRun> DoubleFrame(const test::Rect& box, int fg, int bg) {
  return test::Outline(box, test::Lines::kDouble, fg, bg);
}

TEST(FramedScreens, ClearTheScreenAndFrameItWhateverTheColoursBefore) {
  struct {
    const char* name;
    void (*draw)(Console&);
    int fg;
    int bg;
  } kScreens[] = {{"FRAME_2_22X78", FRAME_2_22X78, 0, 7}, {"BORDER_2", BORDER_2, 2, 0}};
  struct {
    int fg;
    int bg;
  } kBefore[] = {{7, 0}, {31, 4}, {0, 2}, {14, 1}};
  for (const auto& s : kScreens) {
    for (const auto& b : kBefore) {
      HeadlessConsole hc;
      hc.con.SetColor(b.fg, b.bg);
      // Clearing spreads the earlier colours over the screen, so a cell that the frame routine
      // misses would still show them.
      hc.con.ClearScreen();
      hc.con.Locate(12, 30);
      hc.con.PrintLine("left over");
      hc.con.Locate(25, 1);
      hc.con.PrintText("row 25");
      const Grid before = hc.con.grid();
      s.draw(hc.con);
      const Grid& g = hc.con.grid();
      EXPECT_TRUE(test::Shows(g, DoubleFrame({2, 2, 23, 79}, s.fg, s.bg)))
          << "case " << s.name << " after " << b.fg << " on " << b.bg;
      // The inside and the four margins, rows 1 and 24 and columns 1 and 80; with the frame itself
      // they make up all of rows 1 to 24.
      EXPECT_TRUE(test::Filled(g, {{{3, 3, 22, 78}, kAnyBlank, s.fg, s.bg},
                                   {{1, 1, 1, 80}, kAnyBlank, s.fg, s.bg},
                                   {{24, 1, 24, 80}, kAnyBlank, s.fg, s.bg},
                                   {{2, 1, 23, 1}, kAnyBlank, s.fg, s.bg},
                                   {{2, 80, 23, 80}, kAnyBlank, s.fg, s.bg}}))
          << "case " << s.name << " after " << b.fg << " on " << b.bg;
      EXPECT_TRUE(test::ChangedOnlyWithin(before, g, {{1, 1, 24, 80}}))
          << "row 25 is never cleared";
      EXPECT_TRUE(test::ColoursInForce(hc.con, s.fg, s.bg)) << "case " << s.name;
    }
  }
}

struct ShadowedBox {
  const char* name;
  void (*draw)(Console&);
  // The green box with its frame but without the shadow: 5,10 to 19,71 is 15 rows by 62 columns.
  test::Rect box;
};
constexpr ShadowedBox kShadowedBoxes[] = {
    {"FRAME_2S_15X62", FRAME_2S_15X62, {5, 10, 19, 71}},
    {"INST_BOX", INST_BOX, {4, 5, 20, 76}},
};

TEST(ShadowedBoxes, DrawTheGreenBoxAndItsShadowOverTheFrame) {
  for (const auto& s : kShadowedBoxes) {
    // The two screens leave different colours in force, 0 on 7 and 2 on 0, and neither may show in
    // the box.
    for (void (*under)(Console&) : {FRAME_2_22X78, BORDER_2}) {
      HeadlessConsole hc;
      under(hc.con);
      const Grid before = hc.con.grid();
      s.draw(hc.con);
      const Grid& g = hc.con.grid();
      const test::Rect& b = s.box;
      // The shadow is derived from the box. For 5,10 to 19,71 it is column 72 from row 6 to 20,
      // and row 20 from column 11 to 72; the two share the corner 20,72.
      const test::Rect shadow_column{b.top + 1, b.right + 1, b.bottom + 1, b.right + 1};
      const test::Rect shadow_row{b.bottom + 1, b.left + 1, b.bottom + 1, b.right + 1};
      EXPECT_TRUE(test::Shows(g, DoubleFrame(b, 0, 2))) << "case " << s.name;
      EXPECT_TRUE(
          test::Filled(g, {{{b.top + 1, b.left + 1, b.bottom - 1, b.right - 1}, kAnyBlank, 0, 2},
                           {shadow_column, 176, 8, 0},
                           {shadow_row, 176, 8, 0}}))
          << "case " << s.name;
      EXPECT_TRUE(test::ChangedOnlyWithin(before, g, {b, shadow_column, shadow_row}))
          << "case " << s.name;
      EXPECT_EQ(g.at(b.top, b.right + 1), before.at(b.top, b.right + 1))
          << "case " << s.name << ": the shadow starts one row down";
      EXPECT_EQ(g.at(b.bottom + 1, b.left), before.at(b.bottom + 1, b.left))
          << "case " << s.name << ": the shadow starts one column right";
      // The shadow's colours stay in force, not the box's, so a caller must set its own before it
      // prints inside.
      EXPECT_TRUE(test::ColoursInForce(hc.con, 8, 0)) << "case " << s.name;
    }
  }
}

TEST(ShadowedBoxes, FrameTwoSOverTheGreyScreenShowsBothFrames) {
  HeadlessConsole hc;
  FRAME_2_22X78(hc.con);
  FRAME_2S_15X62(hc.con);
  EXPECT_TRUE(test::Shows(hc.con.grid(), DoubleFrame({2, 2, 23, 79}, 0, 7)));
  EXPECT_TRUE(test::Shows(hc.con.grid(), DoubleFrame({5, 10, 19, 71}, 0, 2)));
  // The grey left over around box and shadow: the shadow ends at column 72 and row 20, so these
  // strips start again at column 73 and row 21.
  EXPECT_TRUE(test::Filled(hc.con.grid(), {{{3, 3, 4, 78}, kAnyBlank, 0, 7},
                                           {{21, 3, 22, 78}, kAnyBlank, 0, 7},
                                           {{5, 3, 20, 9}, kAnyBlank, 0, 7},
                                           {{5, 73, 20, 78}, kAnyBlank, 0, 7}}));
}

TEST(InstBox, DrawnTwiceLooksAsDrawnOnceAndWipesItsText) {
  HeadlessConsole once;
  BORDER_2(once.con);
  INST_BOX(once.con);

  HeadlessConsole twice;
  BORDER_2(twice.con);
  INST_BOX(twice.con);
  // White on the box's green differs from its own 0 on 2, so the second drawing has to restore
  // colours as well as characters.
  twice.con.SetColor(15, 2);
  twice.con.Locate(10, 20);
  twice.con.PrintLine("A TEXT INSIDE THE BOX");
  INST_BOX(twice.con);
  EXPECT_EQ(twice.con.grid(), once.con.grid());
}

}  // namespace
}  // namespace quintaro
