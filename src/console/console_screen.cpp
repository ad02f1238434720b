// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The text screen: colours, the print position and the print rules of the grid.
#include <algorithm>
#include <cassert>

#include "console/console.h"
#include "console/number_format.h"

namespace quintaro {

// Turns text and numbers into grid cells: printing ends in StoreChar, which writes at the print
// position in the current colours and steps right, while LineEnd moves down or scrolls. These
// changes reach the player only when other console code passes the grid to the display.
Console::Console(Devices devices) : devices_(devices) {}

void Console::Narrate(const NarrationEvent& event) {
  if (devices_.narration != nullptr) devices_.narration->Tell(event);
}

void Console::SetTextMode() {
  // The console is created in the one text mode it has, so selecting it again changes nothing.
}

Cell Console::BlankCell() const {
  // A foreground above 15 is split into a colour and a flag: 20 is stored as colour 4 with the
  // flag set.
  return Cell{32, static_cast<std::uint8_t>(fg_ & 15), static_cast<std::uint8_t>(bg_), fg_ > 15};
}

void Console::ClearScreen() {
  const Cell blank = BlankCell();
  // Rows beyond kScrollRows keep their cells, as they do in ScrollUp.
  for (int r = 1; r <= kScrollRows; ++r) {
    for (int c = 1; c <= kCols; ++c) grid_.at(r, c) = blank;
  }
  row_ = 1;
  col_ = 1;
}

void Console::Locate(int row, int col) {
  assert(row >= 1 && row <= kRows && col >= 1 && col <= kCols);
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
}

void Console::SetColor(int fg, int bg) {
  assert(fg >= 0 && fg <= 31 && bg >= 0 && bg <= 7);
  fg_ = fg & 31;
  bg_ = bg & 7;
}

void Console::StoreChar(std::uint8_t code) {
  // The wrap waits for the next character, so col_ may rest at kCols + 1 and a text that just
  // fills the last scrolling row doesn't scroll yet.
  if (col_ > kCols) LineEnd();
  Cell cell = BlankCell();
  cell.code = code;
  grid_.at(row_, col_) = cell;
  ++col_;
}

void Console::ScrollUp() {
  auto& cells = grid_.cells;
  // Source and target overlap; the forward copy works because the target starts earlier.
  std::copy(cells.begin() + kCols, cells.begin() + kScrollRows * kCols, cells.begin());
  std::fill(cells.begin() + (kScrollRows - 1) * kCols, cells.begin() + kScrollRows * kCols,
            BlankCell());
}

void Console::LineEnd() {
  col_ = 1;
  if (row_ < kScrollRows) {
    // Past kScrollRows neither branch applies: the row stays, and further text overwrites it from
    // column 1.
    ++row_;
  } else if (row_ == kScrollRows) {
    ScrollUp();
  }
}

void Console::PrintText(std::string_view text) {
  for (char c : text) StoreChar(static_cast<std::uint8_t>(c));
}

void Console::PrintLine(std::string_view text) {
  PrintText(text);
  LineEnd();
}

void Console::PrintNumberText(float value) {
  PrintText(PlainNumberText(value));
}

void Console::PrintNumber(float value) {
  PrintLine(PlainNumberText(value));
}

void Console::PrintFormatted(std::string_view format, float value) {
  PrintLine(FormattedNumberText(format, value));
}

Text Console::CharText(int code) {
  return Text(1, static_cast<char>(code));
}

Text Console::RepeatChar(int count, int code) {
  // A negative count gives empty text; converted unclamped, it would become a huge size.
  return Text(static_cast<std::size_t>(std::max(count, 0)), static_cast<char>(code));
}

Text Console::RepeatChar(int count, std::string_view c) {
  if (c.empty()) return Text{};
  return RepeatChar(count, static_cast<std::uint8_t>(c.front()));
}

const Grid& Console::grid() const {
  return grid_;
}
int Console::row() const {
  return row_;
}
int Console::col() const {
  return col_;
}
int Console::fg() const {
  return fg_;
}
int Console::bg() const {
  return bg_;
}

}  // namespace quintaro
