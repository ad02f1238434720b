// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal's output: one string of bytes per frame.
#include "platform/terminal/frame_writer.h"

namespace quintaro::terminal {
namespace {

// Two codes that both set graphic rendition (CSI ... m) go as one, their parameters joined.
std::string JoinedSgr(const std::string& first, const std::string& second) {
  const auto is_sgr = [](const std::string& code) {
    return code.size() > 3 && code.compare(0, 2, "\x1b[") == 0 && code.back() == 'm' &&
           code.find_first_not_of("0123456789;:", 2) == code.size() - 1;
  };
  if (!is_sgr(first) || !is_sgr(second)) return first + second;
  return first.substr(0, first.size() - 1) + ";" + second.substr(2);
}

// Blanks fewer than this are cheaper written than erased and stepped over.
constexpr int kShortestErase = 8;

}  // namespace

FrameWriter::Pen FrameWriter::PenFor(const TermCell& cell) const {
  Pen pen{kOwnColour, kOwnColour, false};
  if (cell.fg != kTerminalDefault) {
    const TermColor colour = ForegroundColor(cell.fg, depth_);
    pen.fg = colour.index;
    pen.bold = colour.bold;
  }
  if (cell.bg != kTerminalDefault) pen.bg = BackgroundColor(cell.bg, depth_);
  return pen;
}

// Sets the pen to `want` where it differs.
void FrameWriter::SetPen(std::string& out, Pen& pen, const Pen& want) const {
  if (want == pen) return;
  // Bold has no code of its own to end it: only the reset does, and it ends the colours too.
  if (pen.fg == kUnknown || pen.bg == kUnknown || (pen.bold && !want.bold)) {
    out += codes_.reset;
    pen = {kOwnColour, kOwnColour, false};
  }
  if ((want.fg == kOwnColour && pen.fg != kOwnColour) ||
      (want.bg == kOwnColour && pen.bg != kOwnColour)) {
    if (codes_.default_colours.empty()) {
      out += codes_.reset;
      pen = {kOwnColour, kOwnColour, false};
    } else {
      out += codes_.default_colours;
      pen.fg = pen.bg = kOwnColour;
    }
  }
  if (want.bold && !pen.bold) {
    out += codes_.bold;
    pen.bold = true;
  }
  std::string colours;
  if (want.fg != pen.fg) {
    colours = codes_.foreground(want.fg);
    pen.fg = want.fg;
  }
  if (want.bg != pen.bg) {
    colours = JoinedSgr(colours, codes_.background(want.bg));
    pen.bg = want.bg;
  }
  out += colours;
}

std::string FrameWriter::MoveBytes(int row, int col) const {
  std::string move = codes_.move(row, col);
  if (row == row_ && col > col_ && codes_.right) {
    std::string right = codes_.right(col - col_);
    if (!right.empty() && right.size() < move.size()) move = std::move(right);
  }
  return move;
}

void FrameWriter::MoveTo(std::string& out, int row, int col) {
  if (row == row_ && col == col_) return;
  out += MoveBytes(row, col);
  row_ = row;
  col_ = col;
}

// Writes the run's glyphs; a long stretch of blanks is erased instead where the terminal can.
void FrameWriter::WriteCells(std::string& out, const Frame& next, const Run& run) {
  const int end = run.col + run.length;
  for (int col = run.col; col < end;) {
    int blanks = 0;
    while (col + blanks < end && next.at(run.row, col + blanks).ch == U' ') ++blanks;
    if (codes_.erase && blanks >= kShortestErase) {
      MoveTo(out, run.row, col);
      out += codes_.erase(blanks);
      col += blanks;
      continue;
    }
    const int stop = blanks > 0 ? col + blanks : col + 1;
    MoveTo(out, run.row, col);
    for (; col < stop; ++col) AppendUtf8(out, next.at(run.row, col).ch);
    col_ = col;
    if (col_ == next.cols) row_ = col_ = -1;  // the wrap is pending: where it stands is not known
  }
}

std::string FrameWriter::Update(const Frame& drawn, const Frame& next, bool whole) {
  std::string out;
  const bool same_size = drawn.rows == next.rows && drawn.cols == next.cols;
  Frame blank;
  if (whole || !same_size) {
    // After the clear the screen holds blanks in the terminal's own colours.
    out += codes_.reset;
    out += codes_.clear;
    pen_ = {kOwnColour, kOwnColour, false};
    row_ = col_ = 0;
    cursor_shown_ = -1;
    blank.rows = next.rows;
    blank.cols = next.cols;
    blank.cells.assign(next.cells.size(), TermCell{});
  }
  const Frame& before = whole || !same_size ? blank : drawn;

  // The changed cells, as runs of a row that one pen can write.
  std::vector<Run> runs;
  for (int row = 0; row < next.rows; ++row) {
    for (int col = 0; col < next.cols; ++col) {
      const TermCell& cell = next.at(row, col);
      const bool last_cell = row == next.rows - 1 && col == next.cols - 1;
      if (cell == before.at(row, col) || (last_cell && codes_.last_cell_scrolls)) continue;
      const Pen pen = PenFor(cell);
      Run* run = runs.empty() ? nullptr : &runs.back();
      if (run != nullptr && run->row == row && run->col + run->length == col && run->pen == pen) {
        ++run->length;
      } else {
        runs.push_back({row, col, 1, pen});
      }
    }
  }

  // In reading order, except that runs the pen already suits go first when moving to them
  // costs less than changing the colours: long colour codes are then sent once per colour.
  std::vector<bool> written(runs.size(), false);
  std::size_t first = 0;
  for (;;) {
    while (first < runs.size() && written[first]) ++first;
    if (first == runs.size()) break;
    std::size_t pick = first;
    if (runs[first].pen != pen_) {
      for (std::size_t i = first + 1; i < runs.size(); ++i) {
        if (written[i] || runs[i].pen != pen_) continue;
        std::string colours;
        Pen pen = pen_;
        SetPen(colours, pen, runs[first].pen);
        if (MoveBytes(runs[i].row, runs[i].col).size() < colours.size()) pick = i;
        break;
      }
    }
    const Run& run = runs[pick];
    written[pick] = true;
    MoveTo(out, run.row, run.col);
    SetPen(out, pen_, run.pen);
    WriteCells(out, next, run);
  }

  if (next.cursor_shown) {
    MoveTo(out, next.cursor_row, next.cursor_col);
    if (cursor_shown_ != 1) out += codes_.cursor_shown;
    cursor_shown_ = 1;
  } else {
    if (cursor_shown_ != 0) out += codes_.cursor_hidden;
    cursor_shown_ = 0;
  }
  return out;
}

}  // namespace quintaro::terminal
