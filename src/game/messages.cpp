// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The message box and the small drawing steps every phase of a round shares.
#include "console/number_format.h"
#include "display/box.h"
#include "display/display.h"
#include "game/round_play.h"

namespace quintaro {

// The base of the text steps here: it draws only, while ShowMessage and ShowPrompt also narrate
// what they print. Code that calls it directly has to narrate the line itself, as ShowResultOf
// does through NarrateResult.
void Game::PrintAt(int row, int col, int fg, int bg, std::string_view text) {
  con.Locate(row, col);
  con.SetColor(fg, bg);
  con.PrintLine(text);
}

void Game::ShowMessage(int row, std::string_view line, PanelStop stop) {
  PrintAt(row, 3, 15, 4, line);
  NarrateLine(line, stop);
}

void Game::ShowPrompt(std::string_view prompt) {
  PrintAt(22, 3, 0, 4, prompt);
  con.Narrate(told::Prompt{.text = Text(prompt), .keys = {{}}});
}

void Game::NarrateLine(std::string_view line, PanelStop stop) {
  con.Narrate(told::Panel{.texts = {Text(line)}, .stops = {stop}});
}

void Game::NarrateResult(std::string_view line, int split_hand) {
  con.Narrate(told::Result{.line = Text(line), .hand = split_hand});
}

void Game::ShowMessages(int first_row, std::span<const std::string_view> lines,
                        std::span<const PanelStop> stops) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Stops may be fewer than lines; a line without one gets kNone.
    ShowMessage(first_row++, lines[i], i < stops.size() ? stops[i] : PanelStop::kNone);
  }
}

void Game::ShowPanel(const MessagePanel& panel) {
  // Five lines fill rows 17 to 21, and the prompt takes row 22, so a sixth line would be
  // overwritten.
  ShowMessages(17, panel.lines, panel.stops);
  ShowPrompt(panel.prompt);
}

void Game::ShowStakeLine(std::string_view format, float stake, int fg) {
  con.Locate(2, 44);
  con.SetColor(fg, 4);
  con.PrintFormatted(format, stake);
  // Built from the same format and stake as the printed line, so both give the same amount.
  con.Narrate(told::Stake{.line = FormattedNumberText(format, stake)});
}

void Game::ClearBox() {
  CLEAR_BX(con, gs.boxRow, gs.boxCol);
}

void Game::DrawResultBox(int top, int bottom, int col) {
  // Both rows count: 20 to 23 gives a height of 4.
  DrawBox(con, kDoubleLine, {top, col, 24, bottom - top + 1}, 15, 4);
}

}  // namespace quintaro
