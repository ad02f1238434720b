// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The split panels SPLIT_PR and SPLIT_CD: the wall between the two new hands and the band naming
// the option.
#include "game/split_panel.h"

#include "display/display.h"
#include "game/split_hands.h"

namespace quintaro {

void DrawSplitPanel(Console& con, std::string_view choice) {
  con.SetColor(2, 0);
  for (int row = 5; row <= 20; ++row) {
    con.Locate(row, 54);
    con.PrintLine(Console::RepeatChar(2, kDarkShade));
  }
  for (int row = 21; row <= 23; ++row) {
    con.Locate(row, 30);
    con.PrintLine(Console::RepeatChar(51, kDarkShade));
  }
  con.SetColor(0, 2);
  con.Locate(22, 30);
  constexpr std::string_view kOptionSelected = "    OPTION  SELECTED    ";
  con.PrintLine(kOptionSelected);
  con.Locate(22, 56);
  con.PrintLine(choice);

  told::HandsSplit event{.texts = {Text(kOptionSelected), Text(choice)}};
  for (int h = 1; h <= 2; ++h) {
    event.kept[static_cast<std::size_t>(h - 1)] =
        SplitHandOf(h).opening_card == kPlayerHand.cards[2] ? 2 : 1;
  }
  con.Narrate(event);
}

void SPLIT_PR(Console& con) {
  DrawSplitPanel(con, "     SPLIT  A  PAIR     ");
}

void SPLIT_CD(Console& con) {
  DrawSplitPanel(con, "     SPLIT  2  CARDS    ");
}

}  // namespace quintaro
