// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Composes the terminal's picture of the grid.
#include "platform/terminal/frame.h"

#include <langinfo.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "console/cp437.h"

namespace quintaro::terminal {
namespace {

// Centres one line in its row. A row outside the frame is skipped and text wider than the frame
// loses its end, so the index below stays within the row: 18 characters in 40 columns start at
// column 11.
void PutText(Frame& frame, int row, const std::string& text) {
  if (row < 0 || row >= frame.rows) return;
  const int length = std::min(static_cast<int>(text.size()), frame.cols);
  const int left = (frame.cols - length) / 2;
  for (int i = 0; i < length; ++i) {
    frame.cells[static_cast<std::size_t>(row * frame.cols + left + i)].ch =
        static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
  }
}

void ComposeNotice(Frame& frame) {
  const std::string lines[] = {
      "Terminal too small",
      "needs " + std::to_string(kNeededCols) + " x " + std::to_string(kNeededRows),
      "has " + std::to_string(frame.cols) + " x " + std::to_string(frame.rows),
  };
  // With fewer than three rows this is 0, and PutText drops the lines that do not fit.
  const int top = std::max(0, (frame.rows - 3) / 2);
  for (int i = 0; i < 3; ++i) PutText(frame, top + i, lines[i]);
}

}  // namespace

GlyphSet LocaleGlyphs() {
  const char* codeset = nl_langinfo(CODESET);
  // The C library reports the codeset of the locale set by setlocale; before that call it is the
  // "C" locale's. Any spelling but these two falls back to ASCII.
  const bool utf8 = codeset != nullptr &&
                    (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  return utf8 ? GlyphSet::kUnicode : GlyphSet::kAscii;
}

char32_t ShownCharacter(std::uint8_t code, GlyphSet glyphs) {
  return glyphs == GlyphSet::kUnicode ? Cp437ToShownUnicode(code)
                                      : static_cast<char32_t>(Cp437ToAscii(code));
}

// In UTF-8 one code can become several bytes, so the result's size is no measure of its columns.
std::string ShownText(std::string_view codes, GlyphSet glyphs) {
  std::string shown;
  for (char c : codes) {
    const auto code = static_cast<std::uint8_t>(c);
    if (glyphs == GlyphSet::kUnicode) {
      shown += Cp437ToShownUtf8(code);
    } else {
      shown += Cp437ToAscii(code);
    }
  }
  return shown;
}

Frame ComposeFrame(const Grid& grid, int rows, int cols, BlinkPhase phase, GlyphSet glyphs) {
  Frame frame;
  // A negative size, cast to size_t below, would ask for a huge number of cells.
  frame.rows = std::max(rows, 0);
  frame.cols = std::max(cols, 0);
  frame.cells.assign(static_cast<std::size_t>(frame.rows * frame.cols), TermCell{});
  if (frame.rows < kNeededRows || frame.cols < kNeededCols) {
    frame.too_small = true;
    ComposeNotice(frame);
    return frame;
  }
  // In a frame shorter than the grid, the grid's last rows are cut off. Spare rows are split
  // around it, an odd one going below: 5 spare leave 2 above.
  const int shown_rows = std::min(frame.rows, kRows);
  const int top = (frame.rows - shown_rows) / 2;
  const int left = (frame.cols - kCols) / 2;
  for (int r = 1; r <= shown_rows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = grid.at(r, c);
      // Grid rows and columns count from 1, frame cells from 0.
      TermCell& out =
          frame.cells[static_cast<std::size_t>((top + r - 1) * frame.cols + left + c - 1)];
      // Colours go in before the blink test, so a hidden glyph still leaves its background.
      out.fg = cell.fg;
      out.bg = cell.bg;
      if (cell.blink && !phase.glyphs_on) continue;  // only the background shows
      out.ch = ShownCharacter(cell.code, glyphs);
    }
  }
  // A cursor on a cut-off row stays hidden, while one beyond the last column is drawn on that
  // column.
  if (grid.cursor_shown && grid.cursor_row >= 1 && grid.cursor_row <= shown_rows) {
    frame.cursor_shown = true;
    frame.cursor_row = top + grid.cursor_row - 1;
    frame.cursor_col = left + std::clamp(grid.cursor_col, 1, kCols) - 1;
  }
  return frame;
}

}  // namespace quintaro::terminal
