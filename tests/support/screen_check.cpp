// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The screen checks: each walks the cells it states and reports the first one that differs.
#include "support/screen_check.h"

#include <sstream>

#include "grid_ansi/grid_ansi.h"
#include "support/printers.h"

namespace quintaro::test {
namespace {

// Rows and columns count from 1, so (1, 1) and (kRows, kCols) are both inside. Shows and Filled
// ask this before reading a cell, which turns a position off the screen into a failed check
// instead of a grid access.
bool OnScreen(Pos p) {
  return p.row >= 1 && p.row <= kRows && p.col >= 1 && p.col <= kCols;
}

// Areas may overlap, since the first one that holds the position settles the answer. An empty list
// holds nothing, so with no areas NoChangeOutside rejects the first change it meets.
bool InAny(std::span<const Rect> areas, Pos p) {
  for (const Rect& r : areas) {
    if (r.Contains(p)) return true;
  }
  return false;
}

// A blinking blank does not count, so LookAlike compares it field by field. Code 255 counts here,
// whereas kAnyBlank in Filled takes just 0 and 32.
bool IsBlank(const Cell& c) {
  return !c.blink && (c.code == 0 || c.code == 32 || c.code == 255);
}

// The text starts with a line break and GridToText ends the row with another, so LookAlike can
// append the rows of both grids one after the other.
std::string RowLine(const Grid& grid, int row) {
  std::string line = "\n  row ";
  line += std::to_string(row);
  line += ": |";
  line += GridToText(grid, row, row);
  return line;
}

std::string Describe(Pos p) {
  std::string text = "(";
  text += std::to_string(p.row);
  text += ", ";
  text += std::to_string(p.col);
  text += ")";
  return text;
}

::testing::AssertionResult Mismatch(const Grid& grid, Pos p, const std::string& what,
                                    const Cell& expected) {
  std::ostringstream msg;
  // Reads the cell again, so p must already have passed OnScreen. The whole row follows the two
  // cells, which makes a text shifted by a column easy to spot.
  msg << what << ": cell " << Describe(p) << " is " << DescribeCell(grid.at(p.row, p.col))
      << ", expected " << DescribeCell(expected) << RowLine(grid, p.row);
  return ::testing::AssertionFailure() << msg.str();
}

}  // namespace

// The low four bits of fg are the colour and 16 or more sets blink: 31 gives 15 blinking, 13 gives
// 13 steady. The code is cut to a byte, so kAnyBlank (-1) must be replaced before the call or it
// would become 255.
Cell MakeCell(int code, int fg, int bg) {
  return Cell{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(fg & 15),
              static_cast<std::uint8_t>(bg), fg >= 16};
}

::testing::AssertionResult Shows(const Grid& grid, std::span<const TextRun> runs) {
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const TextRun& run = runs[i];
    const std::string what = "run " + std::to_string(i) + " at " + Describe({run.row, run.col});
    // An empty text states no cells and passes.
    for (std::size_t k = 0; k < run.text.size(); ++k) {
      const Pos p{run.row, run.col + static_cast<int>(k)};
      // A run does not wrap: two characters from column 80 reach column 81 and fail here, instead
      // of going on in the next row.
      if (!OnScreen(p)) return ::testing::AssertionFailure() << what << " leaves the screen";
      // Where char is signed, the byte for code 201 would read as -55; the cast brings it back to
      // 201.
      const Cell expected = MakeCell(static_cast<std::uint8_t>(run.text[k]), run.fg, run.bg);
      if (grid.at(p.row, p.col) != expected) return Mismatch(grid, p, what, expected);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Shows(const Grid& grid, std::initializer_list<TextRun> runs) {
  // The list's array lives until the caller's full expression ends, so the span stays valid
  // throughout the check.
  return Shows(grid, std::span<const TextRun>(runs.begin(), runs.size()));
}

::testing::AssertionResult Filled(const Grid& grid, std::span<const Fill> fills) {
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const Fill& f = fills[i];
    const std::string what = "fill " + std::to_string(i) + " of " +
                             Describe({f.area.top, f.area.left}) + " to " +
                             Describe({f.area.bottom, f.area.right});
    // Both bounds are inclusive, so a single cell has top == bottom and left == right. An area
    // with its bounds reversed holds no cells and passes.
    for (int row = f.area.top; row <= f.area.bottom; ++row) {
      for (int col = f.area.left; col <= f.area.right; ++col) {
        const Pos p{row, col};
        if (!OnScreen(p)) return ::testing::AssertionFailure() << what << " leaves the screen";
        const Cell& actual = grid.at(row, col);
        // For kAnyBlank the expected code starts as 0 and follows the actual cell if that holds 0
        // or 32. Any other code, say 178, leaves 0 in place and fails the comparison. The colours
        // and blink are still compared, even for a blank.
        Cell expected = MakeCell(f.code == kAnyBlank ? 0 : f.code, f.fg, f.bg);
        if (f.code == kAnyBlank && (actual.code == 0 || actual.code == 32)) {
          expected.code = actual.code;
        }
        if (actual != expected) return Mismatch(grid, p, what, expected);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Filled(const Grid& grid, std::initializer_list<Fill> fills) {
  return Filled(grid, std::span<const Fill>(fills.begin(), fills.size()));
}

std::vector<Pos> ChangedCells(const Grid& before, const Grid& after) {
  std::vector<Pos> changed;
  // Scanning row by row fixes the order of the result, and NoChangeOutside relies on it to name
  // the topmost, then leftmost, stray change.
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      if (before.at(row, col) != after.at(row, col)) changed.push_back({row, col});
    }
  }
  return changed;
}

namespace {

::testing::AssertionResult NoChangeOutside(const Grid& before, const Grid& after,
                                           std::span<const Rect> areas) {
  for (const Pos& p : ChangedCells(before, after)) {
    if (!InAny(areas, p)) {
      return ::testing::AssertionFailure()
             << "cell " << Describe(p) << " outside the areas changed from "
             << DescribeCell(before.at(p.row, p.col)) << " to "
             << DescribeCell(after.at(p.row, p.col)) << RowLine(after, p.row);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult ChangedExactly(const Grid& before, const Grid& after,
                                          std::span<const Rect> areas) {
  // Equality with the union is checked in two halves: nothing changed outside, then everything
  // inside did. The second half reads cells without asking OnScreen, so the areas must lie on the
  // screen.
  if (auto outside = NoChangeOutside(before, after, areas); !outside) return outside;
  for (const Rect& r : areas) {
    for (int row = r.top; row <= r.bottom; ++row) {
      for (int col = r.left; col <= r.right; ++col) {
        // A cell redrawn with the value it already had counts as kept, which is why drawings are
        // best compared against PaintBackdrop's unusual colours.
        if (before.at(row, col) == after.at(row, col)) {
          return ::testing::AssertionFailure()
                 << "cell " << Describe({row, col}) << " inside the areas kept "
                 << DescribeCell(after.at(row, col)) << RowLine(after, row);
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ChangedExactly(const Grid& before, const Grid& after,
                                          std::initializer_list<Rect> areas) {
  return ChangedExactly(before, after, std::span<const Rect>(areas.begin(), areas.size()));
}

::testing::AssertionResult ChangedOnlyWithin(const Grid& before, const Grid& after,
                                             std::span<const Rect> areas) {
  return NoChangeOutside(before, after, areas);
}

::testing::AssertionResult ChangedOnlyWithin(const Grid& before, const Grid& after,
                                             std::initializer_list<Rect> areas) {
  return NoChangeOutside(before, after, std::span<const Rect>(areas.begin(), areas.size()));
}

::testing::AssertionResult LookAlike(const Grid& a, const Grid& b) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell& x = a.at(row, col);
      const Cell& y = b.at(row, col);
      // Nothing of a steady blank's foreground can be seen, so two such blanks need only the same
      // background. A blank against a letter, or against a blinking blank, falls to full equality
      // and fails.
      const bool alike = (IsBlank(x) && IsBlank(y)) ? x.bg == y.bg : x == y;
      if (!alike) {
        return ::testing::AssertionFailure()
               << "cell " << Describe({row, col}) << " shows " << DescribeCell(x)
               << " in one grid and " << DescribeCell(y) << " in the other" << RowLine(a, row)
               << RowLine(b, row);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<TextRun> Outline(const Rect& box, Lines lines, int fg, int bg) {
  const bool twin = lines == Lines::kDouble;
  // The columns between the corners: 3 to 6 leaves 2. The right edge must lie beyond the left one,
  // or the count turns negative and Rep cannot use it.
  const int inner = box.right - box.left - 1;
  std::vector<TextRun> runs = {
      {box.top, box.left,
       Codes({twin ? 201 : 218}) + Rep(inner, twin ? 205 : 196) + Codes({twin ? 187 : 191}), fg,
       bg},
      {box.bottom, box.left,
       Codes({twin ? 200 : 192}) + Rep(inner, twin ? 205 : 196) + Codes({twin ? 188 : 217}), fg,
       bg},
  };
  const Text edge = Codes({twin ? 186 : 179});
  // The corners belong to the two horizontal runs, so the sides cover just the rows between them.
  // The runs come out as top, bottom, then left and right for each row, the order in which Shows
  // numbers them.
  for (int row = box.top + 1; row < box.bottom; ++row) {
    runs.push_back({row, box.left, edge, fg, bg});
    runs.push_back({row, box.right, edge, fg, bg});
  }
  return runs;
}

::testing::AssertionResult ColoursInForce(const Console& con, int fg, int bg) {
  // Compares the numbers as SetColor took them, without splitting off blink, so 31 and 15 differ.
  if (con.fg() == fg && con.bg() == bg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colours in force are " << con.fg() << " on " << con.bg()
                                       << ", expected " << fg << " on " << bg;
}

void PaintBackdrop(Console& con) {
  // The colours must be set first, because the clearing paints its blanks in the colours in force.
  con.SetColor(13, 5);
  con.ClearScreen();
}

Text Codes(std::initializer_list<int> codes) {
  Text text;
  // Appending one character at a time keeps a code 0 as part of the text instead of ending it.
  for (int code : codes) text += static_cast<char>(code);
  return text;
}

// The count must not be negative: -1 would convert to the largest size_t. Zero gives an empty
// text.
Text Rep(int count, int code) {
  return Text(static_cast<std::size_t>(count), static_cast<char>(code));
}

}  // namespace quintaro::test
