// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The bytes that bring a terminal from one frame to the next: only the cells that changed, each
// run reached by the shortest cursor move, colours set only where they change, and the pen and
// the cursor kept from one frame to the next. Knows nothing of curses: the terminal's own codes
// come in as TermCodes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/palette.h"

namespace quintaro::terminal {

// A terminal's codes, as its description gives them (empty: the terminal has none).
struct TermCodes {
  std::function<std::string(int row, int col)> move;  // cup, 0-based; required
  std::function<std::string(int count)> right;        // cuf
  std::function<std::string(int index)> foreground;   // setaf
  std::function<std::string(int index)> background;   // setab
  std::string default_colours;                        // op
  std::string reset;                                  // sgr0: colours and bold off
  std::string bold;
  std::string clear;          // clear: whole screen, cursor home
  std::string cursor_shown;   // cnorm
  std::string cursor_hidden;  // civis
  // ech: erases `count` cells from the cursor, which stays; empty unless the terminal erases in
  // the pen's background (bce).
  std::function<std::string(int count)> erase;
  // The terminal scrolls when its bottom-right cell is written (auto margins without the
  // wrap held back): that cell is then left alone.
  bool last_cell_scrolls = false;
};

class FrameWriter {
 public:
  FrameWriter() = default;
  FrameWriter(TermCodes codes, ColorDepth depth) : codes_(std::move(codes)), depth_(depth) {}

  // The bytes that turn `drawn` on the screen into `next`. With `whole` (a first frame, a
  // resize, a return from the shell) the screen is cleared and everything drawn anew, whatever
  // `drawn` holds.
  std::string Update(const Frame& drawn, const Frame& next, bool whole);

 private:
  // A colour as the terminal is set: a colour number, the terminal's own, or not known.
  static constexpr int kOwnColour = -1;
  static constexpr int kUnknown = -2;
  struct Pen {
    int fg = kUnknown;
    int bg = kUnknown;
    bool bold = false;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  // Changed cells of one row, side by side, in one pen.
  struct Run {
    int row, col, length;
    Pen pen;
  };

  Pen PenFor(const TermCell& cell) const;
  void SetPen(std::string& out, Pen& pen, const Pen& want) const;
  void WriteCells(std::string& out, const Frame& next, const Run& run);
  // The shortest move from where the cursor stands.
  std::string MoveBytes(int row, int col) const;
  void MoveTo(std::string& out, int row, int col);

  TermCodes codes_;
  ColorDepth depth_ = ColorDepth::k8;
  Pen pen_;
  int row_ = -1;  // where the cursor stands; -1: not known (after a write into the last column)
  int col_ = -1;
  int cursor_shown_ = -1;  // 1 shown, 0 hidden, -1 not known
};

}  // namespace quintaro::terminal
