// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The bet: the prompt, the checks against the table's range and the bankroll with their error
// panels (MISTAKES), and the bet line in the player's score box.
#include <optional>

#include "console/number_format.h"
#include "display/display.h"
#include "game/round_play.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

constexpr float kTooLow = 9.99f;     // a bet at or below it is under $10
constexpr float kTooHigh = 500.01f;  // a bet at or above it is over $500
constexpr float kMaximumBet = 500.0f;

constexpr std::string_view kPlaceABet[] = {" READY TO PLACE A BET ", "   ALL BETS MUST BE   ",
                                           "     EVEN DOLLARS     ", " BETWEEN:  $10 & $500 ",
                                           "  PLEASE PLACE A BET  "};
constexpr PanelStop kPlaceABetStops[] = {PanelStop::kSentence, PanelStop::kNone, PanelStop::kNone,
                                         PanelStop::kExplanation, PanelStop::kExplanation};
constexpr std::string_view kBetEntryPrompt = "  NOW & ENTER: $ ";
constexpr std::string_view kBetWas = "  YOUR BET WAS $";
constexpr std::string_view kBettingError = "    BETTING  ERROR    ";

// Below the "  YOUR BET WAS $" line.
constexpr std::string_view kBetAccepted[] = {"   ALL BETS WILL BE   ", "  HIGHLIGHTED  ABOVE  ",
                                             "      YOUR CARDS      ", "  IN THE PLAYERS BOX  "};
constexpr PanelStop kBetAcceptedStops[] = {PanelStop::kNone, PanelStop::kNone, PanelStop::kNone,
                                           PanelStop::kExplanation};

// MISTAKES: the three betting error panels share one layout, one reason line each, all with
// RingHigh.
// `told`: what the words add after the panel, where the screen leaves it to be asked.
void ShowBettingError(Game& game, std::string_view reason,
                      std::optional<NarrationEvent> words = std::nullopt) {
  game.PrintAt(17, 3, 0, 4, kBettingError);
  game.PrintAt(17, 4, 16, 4, "**");
  game.PrintAt(17, 22, 16, 4, "**");
  game.NarrateLine(kBettingError, PanelStop::kSentence);
  game.ShowMessage(18, "   THE BET YOU MADE   ");
  game.ShowMessage(19, "   DOES NOT COMPUTE   ", PanelStop::kSentence);
  game.ShowMessage(20, reason, PanelStop::kSentence);
  game.ShowMessage(21, "   TO TRY ONCE MORE   ", PanelStop::kSentence);
  if (words) game.con.Narrate(*words);
  game.ShowPrompt(kJustHitAnyKey);
  RingHigh(game.con);
}

}  // namespace

void Game::PlaceBet() {
  for (;;) {
    TwoNotesSame(con);
    ShowMessages(17, kPlaceABet, kPlaceABetStops);
    if (gs.bankroll < kMaximumBet) {
      con.Narrate(told::BetCeiling{gs.bankroll});
    }
    con.Locate(22, 3);
    con.SetColor(15, 4);
    gs.betEntry = con.ReadEntryLine(kBetEntryPrompt);
    HighNote(con);
    gs.bet = static_cast<float>(ParseNumber(gs.betEntry));
    gs.baseBet = gs.splitBet1 = gs.splitBet2 = gs.bet;

    if (gs.bet <= kTooLow) {
      ShowBetTooLow();
    } else if (gs.bet > gs.bankroll) {
      ShowBetOverBankroll();
    } else if (gs.bet >= kTooHigh) {
      ShowBetTooHigh();
    } else if (gs.bet >= kMinimumBet && gs.bet <= kMaximumBet) {
      break;
    }
    // Just above $9.99 and just above $500 nothing is shown: the prompt panel stays.
    WaitKey();
    ClearBox();
  }

  ClearBox();
  con.Locate(17, 3);
  con.SetColor(15, 4);
  con.PrintText(kBetWas);
  con.PrintNumber(gs.bet);
  NarrateLine(Text(kBetWas) + PlainNumberText(gs.bet), PanelStop::kSentence);
  ShowMessages(18, kBetAccepted, kBetAcceptedStops);
  ShowPrompt(kJustHitAnyKey);
  WaitKey();
  ClearBox();
  ShowStakeLine(kYourBetIsLine, gs.bet, 15);
  ClearBox();
}

void Game::ShowBetTooLow() {
  ShowBettingError(*this, "   IT WAS UNDER $10   ");
}
void Game::ShowBetTooHigh() {
  ShowBettingError(*this, "   IT WAS OVER $500   ");
}
void Game::ShowBetOverBankroll() {
  ShowBettingError(*this, " IT EXCEEDED BANKROLL ", told::BankrollExceeded{gs.bankroll});
}

}  // namespace quintaro
