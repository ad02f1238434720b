// The recap and settlement of the two split hands, each against the dealer for its own stake;
// the money endings are tested once, on what both hands leave.
#include "display/display.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "game/split_hands.h"

namespace quintaro {
namespace {

// The payout of a split hand with final total p against the dealer's d, by the first rule
// that holds. A natural pays double only against 20 or less; against a dealer's 21 it ties.
float SplitPayoutOf(GameState& gs, const SplitHand& hand, int p, int d) {
  const float stake = gs.*hand.stake;
  if (IsNatural(gs.*hand.cards[1], gs.*hand.cards[2]) && d <= 20) {
    gs.*hand.finalTotal = 21;
    return 2 * stake;
  }
  bool five_cards = true;
  for (int j = 1; j <= 5; ++j) five_cards = five_cards && gs.*hand.cards[j] >= 1;
  if (five_cards && p <= 21) return 1.5f * stake;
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
    ShowPrompt("  (JUST HIT ANY KEY)  ");
    WaitKey();
    ShowStakeLine(*this, hand.betWasLine, gs.*hand.stake, 0);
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
  gs.dealerFinalTotal = HandTotal({gs.dealerCard1, gs.dealerCard2, gs.dealerCard3, gs.dealerCard4,
                                   gs.dealerCard5, gs.dealerCard6, gs.dealerCard7, gs.dealerCard8});
  gs.*hand.finalTotal = HandTotal({gs.*hand.cards[1], gs.*hand.cards[2], gs.*hand.cards[3],
                                   gs.*hand.cards[4], gs.*hand.cards[5]});
  gs.*hand.payout = SplitPayoutOf(gs, hand, gs.*hand.finalTotal, gs.dealerFinalTotal);
  gs.bankroll = gs.bankroll + gs.*hand.payout;
  if (gs.*hand.payout > 0) gs.*hand.won = kSplitHandWon;
  ShowSettlementResult(gs.*hand.payout, hand.settlementCol);
  ShowBankrollLine();
  BlankBanners(con);
}

}  // namespace quintaro
