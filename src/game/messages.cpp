// The message box and the small steps every phase of a round shares.
#include "display/box.h"
#include "display/display.h"
#include "game/round_play.h"

namespace quintaro {

// Puts text into the message box and other fixed places of the screen, and reads keys. Message
// lines and prompts pass through PrintAt, which sets place and colours before printing, and a
// panel is its five lines from row 17 down, then its prompt. The waits leave their key in gs.key,
// which KeyIs then reads, so a wait must come before the test.
void Game::PrintAt(int row, int col, int fg, int bg, std::string_view text) {
  con.Locate(row, col);
  con.SetColor(fg, bg);
  con.PrintLine(text);
}

void Game::ShowMessage(int row, std::string_view line) {
  PrintAt(row, 3, 15, 4, line);
}

void Game::ShowPrompt(std::string_view prompt) {
  PrintAt(22, 3, 0, 4, prompt);
}

void Game::ShowMessages(int first_row, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) ShowMessage(first_row++, line);
}

void Game::ShowPanel(const MessagePanel& panel) {
  ShowMessages(17, panel.lines);
  ShowPrompt(panel.prompt);
}

void Game::ShowStakeLine(std::string_view format, float stake, int fg) {
  con.Locate(2, 44);
  con.SetColor(fg, 4);
  con.PrintFormatted(format, stake);
}

void Game::ClearBox() {
  CLEAR_BX(con, gs.boxRow, gs.boxCol);
}

void Game::WaitKey() {
  gs.key = con.WaitAnyKey();
}

void Game::WaitChoiceKey() {
  gs.key = con.WaitChoice();
}

// The letter must be a capital, since the lower case is reckoned from it: 'Q' gives 'q'.
bool Game::KeyIs(char letter) const {
  const char lower = static_cast<char>(letter - 'A' + 'a');
  return gs.key == KeyText(1, letter) || gs.key == KeyText(1, lower);
}

char Game::WaitForLetter(std::string_view letters) {
  for (;;) {
    WaitChoiceKey();
    for (char letter : letters) {
      if (KeyIs(letter)) return letter;
    }
  }
}

// Both end rows belong to the box, hence the 1 added: rows 21 to 23 make a height of 3.
void Game::DrawResultBox(int top, int bottom, int col) {
  DrawBox(con, kDoubleLine, {top, col, 24, bottom - top + 1}, 15, 4);
}

}  // namespace quintaro
