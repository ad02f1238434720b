// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The table screen every hand is played on: casino title, score box, flag boxes, the green
// playing field and its borders.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {
namespace {

constexpr std::string_view kTitleLine1 = "  Q U I N T A R O' S  ";
constexpr std::string_view kTitleLine2 = "      C A S I N O     ";
constexpr std::string_view kScoreBoxTitle = " PLAYER'S  SCORE  BOX ";

// The left and right edges and the divider between the message area and the playing field.
void DrawSideBorders(Console& con, int first_row, int last_row) {
  const Text divider = Console::CharText(kDarkShade) + Console::RepeatChar(2, kLightShade) +
                       Console::CharText(kDarkShade);
  for (int row = first_row; row <= last_row; ++row) {
    PrintAt(con, row, 1, Console::CharText(kDarkShade));
    PrintAt(con, row, 26, divider);
    PrintAt(con, row, 80, Console::CharText(kDarkShade));
  }
}

}  // namespace

void TABLE(Console& con) {
  con.SetTextMode();
  con.SetColor(0, 2);
  con.ClearScreen();
  con.Narrate(told::Table{});

  con.SetColor(2, 0);
  for (int row = 1; row <= 4; ++row) PrintAt(con, row, 1, Console::RepeatChar(80, kDarkShade));
  for (int row = 1; row <= 4; ++row) PrintAt(con, row, 27, Console::RepeatChar(2, kLightShade));

  DrawBox(con, kDoubleLine, {1, 2, 24, 4}, 0, 7);
  PrintAt(con, 2, 3, kTitleLine1);
  PrintAt(con, 3, 3, kTitleLine2);

  DrawBox(con, kDoubleLine, {1, 43, 24, 4}, 15, 4);
  PrintAt(con, 2, 44, kScoreBoxTitle);
  DrawBox(con, kDoubleLine, {1, 30, 11, 4}, 15, 4);
  DrawBox(con, kDoubleLine, {1, 69, 11, 4}, 15, 4);

  con.SetColor(2, 0);
  DrawSideBorders(con, 5, 20);
  PrintAt(con, 21, 30, Console::RepeatChar(51, kDarkShade));
  PrintAt(con, 22, 30, Console::RepeatChar(50, kLightShade));
  PrintAt(con, 23, 30, Console::RepeatChar(51, kDarkShade));
  DrawSideBorders(con, 21, 23);
}

}  // namespace quintaro
