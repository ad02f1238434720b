// The three betting error panels: one layout, one reason line each, all with RingHigh.
#include "game/round_play.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

void ShowBettingError(Game& game, std::string_view reason) {
  game.PrintAt(17, 3, 0, 4, "    BETTING  ERROR    ");
  game.PrintAt(17, 4, 16, 4, "**");
  game.PrintAt(17, 22, 16, 4, "**");
  game.ShowMessage(18, "   THE BET YOU MADE   ");
  game.ShowMessage(19, "   DOES NOT COMPUTE   ");
  game.ShowMessage(20, reason);
  game.ShowMessage(21, "   TO TRY ONCE MORE   ");
  game.ShowPrompt("  (JUST HIT ANY KEY)  ");
  RingHigh(game.con);
}

}  // namespace

void Game::ShowBetTooLow() {
  ShowBettingError(*this, "   IT WAS UNDER $10   ");
}
void Game::ShowBetTooHigh() {
  ShowBettingError(*this, "   IT WAS OVER $500   ");
}
void Game::ShowBetOverBankroll() {
  ShowBettingError(*this, " IT EXCEEDED BANKROLL ");
}

}  // namespace quintaro
