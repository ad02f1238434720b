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

constexpr MessagePanel kBetDoubled = {
    {"       YOUR BET       ", " IS NOW BEING DOUBLED ", "                      ",
     " AND YOU WILL RECEIVE ", "   ONLY 1 MORE CARD   "},
    "  (ANY KEY FOR CARD)  "};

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

void CountThreeCards(GameState& gs) {
  gs.hardTotal3 = PlainSum({gs.playerCard1, gs.playerCard2, gs.playerCard3});
  gs.total3 = HandTotal({gs.playerCard1, gs.playerCard2, gs.playerCard3});
}

void CountFourCards(GameState& gs) {
  gs.hardTotal4 = PlainSum({gs.playerCard1, gs.playerCard2, gs.playerCard3, gs.playerCard4});
  gs.total4 = HandTotal({gs.playerCard1, gs.playerCard2, gs.playerCard3, gs.playerCard4});
}

void CountFiveCards(GameState& gs) {
  gs.hardTotal5 =
      PlainSum({gs.playerCard1, gs.playerCard2, gs.playerCard3, gs.playerCard4, gs.playerCard5});
  gs.total5 =
      HandTotal({gs.playerCard1, gs.playerCard2, gs.playerCard3, gs.playerCard4, gs.playerCard5});
}

void ForgetTwoCardCounts(GameState& gs) {
  gs.playerPairTotal = gs.softTotal2 = gs.hardTotal2 = 0;
}

void DealFifthCard(Game& game) {
  GameState& gs = game.gs;
  game.DealPlayerCard5();
  gs.total4 = gs.hardTotal4 = 0;
  CountFiveCards(gs);
  if (gs.total5 < 21) gs.fiveCardWin = kFiveCardWinner;
}

void DealFourthCard(Game& game) {
  GameState& gs = game.gs;
  game.DealPlayerCard4();
  gs.total3 = gs.hardTotal3 = 0;
  CountFourCards(gs);
  if (gs.total4 >= 21) return;
  game.ShowHitStandOptions();
  if (game.WaitForLetter("AB") == 'A') {
    DealFifthCard(game);
    return;
  }
  CountFourCards(gs);
  game.ClearBox();
}

void Hit(Game& game) {
  GameState& gs = game.gs;
  game.DealPlayerCard3();
  ForgetTwoCardCounts(gs);
  CountThreeCards(gs);
  if (gs.total3 >= 21) return;  // 21 stands by itself; more is a bust
  game.ShowHitStandOptions();
  if (game.WaitForLetter("AB") == 'A') {
    DealFourthCard(game);
    return;
  }
  CountThreeCards(gs);
  game.ClearBox();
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
  CountThreeCards(gs);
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
