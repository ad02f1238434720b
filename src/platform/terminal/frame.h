// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What the terminal should show for a grid: the grid centred in the terminal with its blink
// phase applied (the terminal blinks its own cursor) and its glyphs chosen, or a notice when the
// terminal is too small for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_types.h"
#include "console/shown_grid.h"

namespace quintaro::terminal {

inline constexpr int kNeededRows = 24;  // the game never writes row 25
inline constexpr int kNeededCols = kCols;

enum class GlyphSet : std::uint8_t { kUnicode, kAscii };
// The glyphs the locale can show: its UTF-8 glyphs, or the ASCII stand-ins.
GlyphSet LocaleGlyphs();
// The character the terminal shows for `code`: never a control character.
char32_t ShownCharacter(std::uint8_t code, GlyphSet glyphs);
// A text of the game's codes as the terminal shows it, in the locale's encoding.
std::string ShownText(std::string_view codes, GlyphSet glyphs);

// One terminal cell. Colours are the text screen's numbers; kTerminalDefault is the terminal's
// own colour, used around the grid and for the notice.
inline constexpr std::uint8_t kTerminalDefault = 0xFF;
struct TermCell {
  char32_t ch = U' ';
  std::uint8_t fg = kTerminalDefault;
  std::uint8_t bg = kTerminalDefault;
  friend bool operator==(const TermCell&, const TermCell&) = default;
};

struct Frame {
  int rows = 0;
  int cols = 0;
  std::vector<TermCell> cells;  // rows * cols
  bool cursor_shown = false;
  int cursor_row = 0;  // 0-based terminal position
  int cursor_col = 0;
  bool too_small = false;

  const TermCell& at(int row, int col) const {
    return cells[static_cast<std::size_t>(row * cols + col)];
  }
  friend bool operator==(const Frame&, const Frame&) = default;
};

Frame ComposeFrame(const Grid& grid, int rows, int cols, BlinkPhase phase, GlyphSet glyphs);

}  // namespace quintaro::terminal
