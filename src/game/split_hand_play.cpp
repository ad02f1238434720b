// One split hand played to its end: its second card, then a natural, a stand, a one-card
// double or hits up to five cards; and the result box with the hand's count.
#include "display/display.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "game/split_hands.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

// The count and the plain sum of the hand's first k cards, k = 2 to 5.
void CountSplitCards(GameState& gs, const SplitHand& hand, int k) {
  int sum = 0;
  bool ace = false;
  for (int j = 1; j <= k; ++j) {
    sum += gs.*hand.cards[j];
    ace = ace || gs.*hand.cards[j] == kAce;
  }
  gs.*hand.sums[k] = sum;
  gs.*hand.counts[k] = sum < 12 && ace ? sum + 10 : sum;
}

// A further card makes the counts of the card count before it 0, so that only the last count
// of a finished hand is left for its result box.
void ForgetCountsBefore(GameState& gs, const SplitHand& hand, int k) {
  gs.*hand.counts[k - 1] = gs.*hand.sums[k - 1] = 0;
  if (k == 3) gs.*hand.pairTotal = 0;
}

void DoubleSplitHand(Game& game, const SplitHand& hand) {
  GameState& gs = game.gs;
  game.ShowPanel(kBetDoubled);
  HighNote(game.con);
  game.WaitKey();
  gs.bet = 2 * gs.baseBet;
  gs.*hand.stake = gs.bet;
  if (hand.doubledBet) gs.*hand.doubledBet = gs.bet;
  ShowStakeLine(game, " DOUBLED BET: $##,###", gs.bet, 15);
  game.PickCard(gs.cardRank, gs.cardSuit);
  game.ShowDrawnCard(hand.doubleDownSlot.row, hand.doubleDownSlot.col);
  gs.*hand.cards[3] = CardValue(gs.cardRank);
  ForgetCountsBefore(gs, hand, 3);
  CountSplitCards(gs, hand, 3);
}

}  // namespace

void Game::DealSplitCard(int h, int k) {
  const SplitHand& hand = SplitHandOf(h);
  ClearBox();
  PickCard(gs.cardRank, gs.cardSuit);
  ShowDrawnCard(hand.slots[k].row, hand.slots[k].col);
  gs.*hand.cards[k] = CardValue(gs.cardRank);
}

void Game::PlaySplitHand(int h) {
  const SplitHand& hand = SplitHandOf(h);
  DealSplitCard(h, 2);
  gs.*hand.cards[1] = gs.*hand.openingCard;
  const int first = gs.*hand.cards[1];
  const int second = gs.*hand.cards[2];
  gs.*hand.pairTotal = gs.*hand.counts[2] = gs.*hand.sums[2] = first + second;
  if (IsNatural(first, second)) {
    gs.*hand.pairTotal = 21;
    return;
  }

  ShowSplitHandOptions();
  const char choice = WaitForLetter("ABC");
  if (choice == 'B') {
    CountSplitCards(gs, hand, 2);  // an ace counts 11 now that the hand stands on two cards
    return;
  }
  if (choice == 'C') {
    DoubleSplitHand(*this, hand);
    return;
  }

  for (int k = 3; k <= 5; ++k) {
    DealSplitCard(h, k);
    ForgetCountsBefore(gs, hand, k);
    CountSplitCards(gs, hand, k);
    if (k == 5) {
      if (gs.*hand.sums[5] < kBust) gs.*hand.fiveCard = kFiveCardWinner;
      return;
    }
    if (gs.*hand.counts[k] >= 21) return;
    ShowHitStandOptions();
    if (WaitForLetter("AB") == 'B') {
      CountSplitCards(gs, hand, k);
      ClearBox();
      return;
    }
  }
}

void Game::ShowSplitHandResult(int h) {
  const SplitHand& hand = SplitHandOf(h);
  DrawResultBox(20, 23, hand.resultBoxCol);
  if (gs.*hand.fiveCard == kFiveCardWinner) {
    PrintAt(21, hand.resultTextCol, 16, 4, "  5  CARD WINNER ");
    ThreeShrillsShort(con);
    ShowBanner(con, " 5 UNDER ", " BIG WIN ", 31, 4);
    return;
  }
  if (gs.*hand.pairTotal == 21) {
    PrintAt(21, hand.resultTextCol, 16, 4, " *** QUINTARO *** ");
    ThreeShrillsShort(con);
    ShowBanner(con, " YOU HIT ", " * 2 1 * ", 31, 4);
    return;
  }
  // Only the counts of the hand's last card count are left; the count comes before the sum.
  for (int k = 2; k <= 5; ++k) {
    for (const int RoundFields::*field : {hand.counts[k], hand.sums[k]}) {
      const int count = gs.*field;
      if (count == 0) continue;
      con.Locate(21, hand.resultTextCol);
      con.SetColor(15, 4);
      con.PrintText(count < kBust ? " CARDS TOTALED" : "YOU BUSTED WITH");
      con.PrintNumber(static_cast<float>(count));
      return;
    }
  }
}

}  // namespace quintaro
