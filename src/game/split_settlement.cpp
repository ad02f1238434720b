// The recap and settlement of the two split hands, each against the dealer for its own stake;
// the money endings are tested once, on what both hands leave.
#include "display/display.h"
#include "game/hand_table.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "game/split_hands.h"

namespace quintaro {
namespace {

// The payout of a split hand with final total p against the dealer's d, by the first rule
// that holds. A natural pays double only against 20 or less; against a dealer's 21 it ties.
float SplitPayoutOf(GameState& gs, const SplitHand& hand, int p, int d) {
  const float stake = gs.*hand.stake;
  const auto cards = CardsOf(gs, hand.table);
  if (IsNatural(cards[0], cards[1]) && d <= 20) {
    gs.*hand.finalTotal = 21;
    return 2 * stake;
  }
  if (HoldsFiveCards(cards) && p <= 21) return 1.5f * stake;
  if (p <= 21 && d == p) return 0;
  if (p >= kBust) return -stake;  // a busted hand loses, even against a busted dealer
  if (d >= kBust || d < p) return stake;
  return -stake;
}

}  // namespace

void Game::RecapSplitHands() {
  for (int h = 1; h <= 2; ++h) {
    const SplitHand& hand = SplitHandOf(h);
    ShowMessage(21, hand.recapNotice);
    ShowPrompt(kJustHitAnyKey);
    WaitKey();
    ShowStakeLine(hand.betWasLine, gs.*hand.stake, 0);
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
  gs.dealerFinalTotal = HandCount(DealerCardsOf(gs)).best;
  gs.*hand.finalTotal = HandCount(CardsOf(gs, hand.table)).best;
  gs.*hand.payout = SplitPayoutOf(gs, hand, gs.*hand.finalTotal, gs.dealerFinalTotal);
  gs.bankroll = gs.bankroll + gs.*hand.payout;
  if (gs.*hand.payout > 0) gs.*hand.won = kSplitHandWon;
  ShowSettlementResult(gs.*hand.payout, hand.settlementCol);
  ShowBankrollLine();
  BlankBanners(con);
}

}  // namespace quintaro
