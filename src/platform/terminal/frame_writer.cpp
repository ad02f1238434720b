// The terminal's output: one string of bytes per frame.
#include "platform/terminal/frame_writer.h"

namespace quintaro::terminal {
namespace {

// Unchanged cells between two runs of a row are written again, instead of moving the cursor
// over them, when that costs fewer bytes; only short gaps are worth looking at.
constexpr int kLongestGapRewritten = 8;

}  // namespace

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// Sets the pen for `cell` where it differs, then writes the glyph.
void FrameWriter::Cell(std::string& out, Pen& pen, const TermCell& cell) const {
  int fg = kOwnColour, bg = kOwnColour;
  bool bold = false;
  if (cell.fg != kTerminalDefault) {
    const TermColor colour = ForegroundColor(cell.fg, depth_);
    fg = colour.index;
    bold = colour.bold;
  }
  if (cell.bg != kTerminalDefault) bg = BackgroundColor(cell.bg, depth_);
  // Bold has no code of its own to end it: only the reset does, and it ends the colours too.
  if (pen.fg == kUnknown || pen.bg == kUnknown || (pen.bold && !bold)) {
    out += codes_.reset;
    pen = {kOwnColour, kOwnColour, false};
  }
  if ((fg == kOwnColour && pen.fg != kOwnColour) || (bg == kOwnColour && pen.bg != kOwnColour)) {
    if (codes_.default_colours.empty()) {
      out += codes_.reset;
      pen = {kOwnColour, kOwnColour, false};
    } else {
      out += codes_.default_colours;
      pen.fg = pen.bg = kOwnColour;
    }
  }
  if (bold && !pen.bold) {
    out += codes_.bold;
    pen.bold = true;
  }
  if (fg != pen.fg) {
    out += codes_.foreground(fg);
    pen.fg = fg;
  }
  if (bg != pen.bg) {
    out += codes_.background(bg);
    pen.bg = bg;
  }
  AppendUtf8(out, cell.ch);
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
  for (int row = 0; row < next.rows; ++row) {
    int col = 0;
    while (col < next.cols) {
      if (next.at(row, col) == before.at(row, col)) {
        ++col;
        continue;
      }
      if (row == row_ && col > col_ && col - col_ <= kLongestGapRewritten) {
        // Rewriting the unchanged cells up to here may cost less than a move.
        std::string gap;
        Pen pen = pen_;
        for (int c = col_; c < col; ++c) Cell(gap, pen, next.at(row, c));
        if (gap.size() <= MoveBytes(row, col).size()) {
          out += gap;
          pen_ = pen;
          col_ = col;
        }
      }
      const bool last_cell = row == next.rows - 1 && col == next.cols - 1;
      if (last_cell && codes_.last_cell_scrolls) break;
      MoveTo(out, row, col);
      Cell(out, pen_, next.at(row, col));
      ++col;
      col_ = col;
      if (col == next.cols) row_ = col_ = -1;  // the wrap is pending: where it stands is not known
    }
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
