// The player's turn: the first decision of five options, hits up to five cards, the one-card
// double down, and the hand-over to the split hands.
#include "game/hand_values.h"
#include "game/round_play.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

constexpr MessagePanel kNotATruePair = {
    {"  YOU CHOSE OPTION D  ", "       WHICH IS       ", " TO SPLIT A TRUE PAIR ",
     " THESE 2 CARDS DO NOT ", "   MATCH EACH OTHER   "},
    "(ANY KEY TO TRY AGAIN)"};

constexpr MessagePanel kDoubleBusted = {
    {" ==================== ", "  CAN'T WIN THEM ALL  ", "     BETTER  LUCK     ",
     "   ON THE NEXT HAND   ", " ==================== "},
    "  (JUST HIT ANY KEY)  "};

constexpr float kDoubleDownRow = 9;
constexpr float kDoubleDownCol = 50;

void StandOnTwoCards(GameState& gs) {
  const int sum = gs.playerCard1 + gs.playerCard2;
  if (HoldsAce({gs.playerCard1, gs.playerCard2})) {
    if (sum <= 11) gs.softTotal2 = sum + 10;
  } else {
    gs.hardTotal2 = sum;
  }
}

void ForgetTwoCardCounts(GameState& gs) {
  gs.playerPairTotal = gs.softTotal2 = gs.hardTotal2 = 0;
}

// The counts of a hand of three, four or five cards. The deal is a plain function rather than a
// member-function pointer: g++ 12's bounds sanitizer misreads indexes into tables of those.
struct HandOf {
  void (*deal)(Game&);
  int RoundFields::*total;
  int RoundFields::*hardTotal;
};
constexpr HandOf kHandOf[6] = {
    {},
    {},
    {},
    {[](Game& game) { game.DealPlayerCard3(); }, &RoundFields::total3, &RoundFields::hardTotal3},
    {[](Game& game) { game.DealPlayerCard4(); }, &RoundFields::total4, &RoundFields::hardTotal4},
    {[](Game& game) { game.DealPlayerCard5(); }, &RoundFields::total5, &RoundFields::hardTotal5},
};

void CountCards(GameState& gs, int k) {
  const int cards[5] = {gs.playerCard1, gs.playerCard2, gs.playerCard3, gs.playerCard4,
                        gs.playerCard5};
  int sum = 0;
  bool ace = false;
  for (int j = 0; j < k; ++j) {
    sum += cards[j];
    ace = ace || cards[j] == kAce;
  }
  gs.*kHandOf[k].hardTotal = sum;
  gs.*kHandOf[k].total = sum < 12 && ace ? sum + 10 : sum;
}

// Hits from the third card on: each card drops the counts of the one before; 21 or more ends
// the turn by itself, and the fifth card ends it whatever it brings.
void Hit(Game& game) {
  GameState& gs = game.gs;
  for (int k = 3;; ++k) {
    kHandOf[k].deal(game);
    if (k == 3) {
      ForgetTwoCardCounts(gs);
    } else {
      gs.*kHandOf[k - 1].total = gs.*kHandOf[k - 1].hardTotal = 0;
    }
    CountCards(gs, k);
    const int total = gs.*kHandOf[k].total;
    if (k == 5) {
      if (total < 21) gs.fiveCardWin = kFiveCardWinner;
      return;
    }
    if (total >= 21) return;
    game.ShowHitStandOptions();
    if (game.WaitForLetter("AB") == 'B') {
      CountCards(gs, k);
      game.ClearBox();
      return;
    }
  }
}

void DoubleDown(Game& game) {
  GameState& gs = game.gs;
  game.ShowPanel(kBetDoubled);
  game.WaitKey();
  gs.bet = gs.bet + gs.bet;
  game.con.Locate(2, 44);
  game.con.SetColor(15, 4);
  game.con.PrintFormatted(" DOUBLED BET: $##,###", gs.bet);
  game.PickCard(gs.cardRank, gs.cardSuit);
  game.ShowDrawnCard(kDoubleDownRow, kDoubleDownCol);
  gs.playerCard3 = CardValue(gs.cardRank);
  ForgetTwoCardCounts(gs);
  CountCards(gs, 3);
  if (gs.hardTotal3 < kBust) return;
  game.ShowPanel(kDoubleBusted);
  RingLow(game.con);
  game.WaitKey();
  game.ClearBox();
}

}  // namespace

void Game::PlayPlayerTurn() {
  for (;;) {
    ShowFirstOptions();
    MediumLowHigh(con);
    switch (WaitForLetter("ABCDE")) {
      case 'A':
        Hit(*this);
        return;
      case 'B':
        StandOnTwoCards(gs);
        return;
      case 'C':
        ThreeNotesSame(con);
        DoubleDown(*this);
        return;
      case 'D':
        if (gs.playerRank1 == gs.playerRank2) {
          gs.handMode = kSplitPair;
          return;
        }
        ShowPanel(kNotATruePair);
        RingHigh(con);
        WaitKey();
        ClearBox();
        break;  // the options again
      default:  // 'E'
        gs.handMode = kSplitAny;
        return;
    }
  }
}

}  // namespace quintaro
