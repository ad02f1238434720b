// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The recap and settlement of the two split hands, each against the dealer for its own stake;
// the money endings are tested once, on what both hands leave.
#include "display/display.h"
#include "game/hand_table.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "game/split_hands.h"

namespace quintaro {

void Game::RecapSplitHands() {
  for (int h = 1; h <= 2; ++h) {
    const SplitHand& hand = SplitHandOf(h);
    ShowMessage(21, hand.recap_notice, PanelStop::kSentence);
    ShowPrompt(kJustHitAnyKey);
    WaitKey();
    ShowStakeLine(hand.bet_was_line, gs.*hand.table.stake, 0);
    SettleSplitHand(h);
  }
  // Ending the game between the two settlements would declare the player broke while a winning
  // hand waits, or the bank broken before a losing one is paid: both hands count first.
  EndIfBankBrokenOrMoneyGone();
  if (gs.split1Won == kSplitHandWon && gs.split2Won == kSplitHandWon) {
    ShowBanner(con, "  2 BIG  ", "  HANDS  ", 31, 4);
  }
}

void Game::SettleSplitHand(int h) {
  const SplitHand& hand = SplitHandOf(h);
  CountFinalTotals(hand.table);
  PayHand(hand.table, h);
  if (gs.*hand.table.payout > 0) gs.*hand.won = kSplitHandWon;
  ShowBankrollLine();
  BlankBanners(con);
}

}  // namespace quintaro
