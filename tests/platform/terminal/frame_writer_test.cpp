// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The frame writer on ANSI codes: only what changed, the shortest moves, colours only where they
// change and grouped when that is cheaper, bold ended by the reset, long blanks erased, the
// pending wrap and the bottom-right cell, the cursor.
#include "platform/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace quintaro::terminal {
namespace {

TermCodes AnsiCodes(bool last_cell_scrolls = false) {
  TermCodes codes;
  codes.move = [](int row, int col) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
  };
  codes.right = [](int n) { return "\x1b[" + std::to_string(n) + "C"; };
  codes.foreground = [](int i) { return "\x1b[38;5;" + std::to_string(i) + "m"; };
  codes.background = [](int i) { return "\x1b[48;5;" + std::to_string(i) + "m"; };
  codes.default_colours = "\x1b[39;49m";
  codes.reset = "\x1b[m";
  codes.bold = "\x1b[1m";
  codes.clear = "\x1b[H\x1b[2J";
  codes.cursor_shown = "\x1b[?25h";
  codes.cursor_hidden = "\x1b[?25l";
  codes.last_cell_scrolls = last_cell_scrolls;
  return codes;
}

// The 8-colour codes, short enough that reading order stays the cheapest.
TermCodes ShortCodes() {
  TermCodes codes = AnsiCodes();
  codes.foreground = [](int i) { return "\x1b[" + std::to_string(i < 8 ? 30 + i : 82 + i) + "m"; };
  codes.background = [](int i) { return "\x1b[" + std::to_string(40 + i) + "m"; };
  return codes;
}

Frame Blank(int rows, int cols) {
  Frame frame;
  frame.rows = rows;
  frame.cols = cols;
  frame.cells.assign(static_cast<std::size_t>(rows * cols), TermCell{});
  return frame;
}

void Put(Frame& frame, int row, int col, const std::u32string& text, std::uint8_t fg,
         std::uint8_t bg) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    frame.cells[static_cast<std::size_t>(row * frame.cols + col) + i] = TermCell{text[i], fg, bg};
  }
}

// Escapes shown as ^[ so a failure reads.
std::string Shown(const std::string& bytes) {
  std::string out;
  for (char c : bytes) out += c == '\x1b' ? std::string("^[") : std::string(1, c);
  return out;
}

// 256 colours: the text screen's colours 15 on 1 are 231 on 19, 14 on 1 are 227 on 19.
TEST(FrameWriter, WritesOnlyWhatChangedAndKeepsThePenAndCursorBetweenFrames) {
  FrameWriter writer(AnsiCodes(), ColorDepth::k256);
  Frame first = Blank(3, 10);
  Put(first, 1, 2, U"AB", 15, 1);
  EXPECT_EQ(Shown(writer.Update(Frame{}, first, true)),
            Shown("\x1b[m\x1b[H\x1b[2J\x1b[2;3H\x1b[38;5;231;48;5;19mAB\x1b[?25l"))
      << "a whole frame: cleared, then only what is not blank";

  Frame second = first;
  Put(second, 1, 6, U"C", 15, 1);
  EXPECT_EQ(Shown(writer.Update(first, second, false)), Shown("\x1b[2CC"))
      << "same colours: no colour code, the shortest move, the cursor stays hidden";
  EXPECT_EQ(writer.Update(second, second, false), "") << "nothing changed";

  Frame third = second;
  third.cursor_shown = true;
  third.cursor_row = 1;
  third.cursor_col = 7;
  EXPECT_EQ(Shown(writer.Update(second, third, false)), Shown("\x1b[?25h"))
      << "the cursor already stands where it is shown";
  Frame fourth = third;
  Put(fourth, 1, 7, U"é", 15, 1);
  fourth.cursor_col = 8;
  EXPECT_EQ(writer.Update(third, fourth, false), "é") << "an echo costs its glyph";
}

TEST(FrameWriter, RunsInThePenGoFirstWhenAMoveCostsLessThanTheColours) {
  Frame before = Blank(2, 20);
  Frame after = before;
  Put(after, 0, 0, U"aa", 14, 1);
  Put(after, 0, 4, U"bb", 15, 1);
  Put(after, 1, 0, U"cc", 14, 1);
  Put(after, 1, 4, U"dd", 15, 1);
  FrameWriter grouped(AnsiCodes(), ColorDepth::k256);
  grouped.Update(Frame{}, before, true);
  // The clear left the cursor home.
  EXPECT_EQ(Shown(grouped.Update(before, after, false)),
            Shown("\x1b[38;5;227;48;5;19maa\x1b[2;1Hcc\x1b[1;5H\x1b[38;5;231mbb\x1b[2;5Hdd"));
  // In 16 colours a colour code is as short as a move: reading order.
  FrameWriter reading(ShortCodes(), ColorDepth::k16);
  reading.Update(Frame{}, before, true);
  EXPECT_EQ(Shown(reading.Update(before, after, false)),
            Shown("\x1b[93;44maa\x1b[2C\x1b[97mbb\x1b[2;1H\x1b[93mcc\x1b[2C\x1b[97mdd"));
}

TEST(FrameWriter, BoldEndsByTheResetAndTheTerminalsColoursByItsOwnCode) {
  // 8 colours: bright white is white in bold; the margin is in the terminal's own colours.
  FrameWriter writer(ShortCodes(), ColorDepth::k8);
  Frame before = Blank(1, 8);
  writer.Update(Frame{}, before, true);
  Frame after = before;
  Put(after, 0, 0, U"B", 15, 1);
  Put(after, 0, 1, U"n", 7, 1);
  after.cells[2] = TermCell{U'm', kTerminalDefault, kTerminalDefault};
  // The margin's cell suits the pen the clear left, so it goes first.
  EXPECT_EQ(Shown(writer.Update(before, after, false)),
            Shown("\x1b[2Cm\x1b[1;1H\x1b[1m\x1b[37;44mB\x1b[m\x1b[37;44mn"));
}

TEST(FrameWriter, AfterTheLastColumnTheCursorIsMovedInFullAndTheLastCellMayBeLeft) {
  struct {
    const char* name;
    bool last_cell_scrolls;
    const char* want;
  } cases[] = {
      {"the wrap is held back", false, "\x1b[3Cx\x1b[2;1Hy\x1b[2Cz"},
      {"the bottom-right cell would scroll", true, "\x1b[3Cx\x1b[2;1Hy"},
  };
  for (const auto& c : cases) {
    FrameWriter writer(AnsiCodes(c.last_cell_scrolls), ColorDepth::k256);
    Frame before = Blank(2, 4);
    writer.Update(Frame{}, before, true);
    Frame after = before;
    after.cells[3].ch = U'x';
    after.cells[4].ch = U'y';
    after.cells[7].ch = U'z';
    EXPECT_EQ(Shown(writer.Update(before, after, false)), Shown(c.want)) << "case " << c.name;
  }
}

TEST(FrameWriter, LongBlanksAreErasedWhereTheTerminalErasesInThePensColour) {
  Frame before = Blank(1, 20);
  Frame after = before;
  Put(after, 0, 0, U"a" + std::u32string(10, U' ') + U"b   c", 15, 1);
  struct {
    const char* name;
    bool erases;
    std::string want;
  } cases[] = {
      {"erased, then stepped over", true, "\x1b[38;5;231;48;5;19ma\x1b[10X\x1b[10Cb   c"},
      {"no erase: written", false, "\x1b[38;5;231;48;5;19ma" + std::string(10, ' ') + "b   c"},
  };
  for (const auto& c : cases) {
    TermCodes codes = AnsiCodes();
    if (c.erases) codes.erase = [](int n) { return "\x1b[" + std::to_string(n) + "X"; };
    FrameWriter writer(codes, ColorDepth::k256);
    writer.Update(Frame{}, before, true);
    EXPECT_EQ(Shown(writer.Update(before, after, false)), Shown(c.want)) << "case " << c.name;
  }
}

}  // namespace
}  // namespace quintaro::terminal
