// Dealing: the opening deal of four cards, the natural tests, the player's further cards and
// the hand result line under the player's cards.
#include "display/display.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

struct Slot {
  float row;
  float col;
};

// The opening deal lays its backs in this order: player 1, dealer up, player 2, hole.
constexpr Slot kOpeningBacks[] = {{6, 56}, {6, 15}, {6, 43}, {6, 2}};
constexpr Slot kPlayerCard1 = {6, 56};
constexpr Slot kDealerUpCard = {6, 15};
constexpr Slot kPlayerCard2 = {6, 43};
constexpr Slot kPlayerCard3 = {9, 43};
constexpr Slot kPlayerCard4 = {9, 56};
constexpr Slot kPlayerCard5 = {11, 49};

constexpr int kDealPause = 700;

// A card drawn and shown face up at `slot`; its value.
int DealFaceUp(Game& game, Slot slot) {
  game.PickCard(game.gs.cardRank, game.gs.cardSuit);
  game.ShowDrawnCard(slot.row, slot.col);
  return CardValue(game.gs.cardRank);
}

// A further card for the player: the box emptied first.
int DealPlayerCard(Game& game, Slot slot) {
  game.ClearBox();
  return DealFaceUp(game, slot);
}

}  // namespace

void Game::ShowDrawnCard(float row, float col) {
  gs.cardRow = row;
  gs.cardCol = col;
  GET_CARD(con, gs.cardRank, gs.cardSuit, gs.cardRow, gs.cardCol);
  Click(con);
}

void Game::DealOpeningHand() {
  for (const Slot& back : kOpeningBacks) {
    gs.backRow = back.row;
    gs.backCol = back.col;
    CARD_BAK(con, gs.backRow, gs.backCol);
    con.Pause(kDealPause);
  }
  ShowMessage(18, "   ARE YOU READY TO   ");
  ShowMessage(20, " CHECK OUT YOUR CARDS ");
  ShowPrompt("  (JUST HIT ANY KEY)  ");
  HighNote(con);
  WaitKey();
  ClearBox();

  gs.playerCard1 = DealFaceUp(*this, kPlayerCard1);
  gs.playerRank1 = static_cast<int>(gs.cardRank);
  con.Pause(kDealPause);

  gs.dealerCard1 = DealFaceUp(*this, kDealerUpCard);
  con.Pause(kDealPause);

  gs.playerCard2 = DealFaceUp(*this, kPlayerCard2);
  gs.playerRank2 = static_cast<int>(gs.cardRank);
  con.Pause(kDealPause);

  // The hole card stays face down under its back, silently.
  PickCard(gs.cardRank, gs.cardSuit);
  gs.holeRank = static_cast<int>(gs.cardRank);
  gs.holeSuit = static_cast<int>(gs.cardSuit);
  gs.dealerCard2 = CardValue(gs.cardRank);
}

bool Game::DealerHasNatural() {
  gs.dealerPairTotal =
      IsNatural(gs.dealerCard1, gs.dealerCard2) ? 21 : gs.dealerCard1 + gs.dealerCard2;
  return gs.dealerPairTotal == 21;
}

bool Game::PlayerHasNatural() {
  gs.playerPairTotal =
      IsNatural(gs.playerCard1, gs.playerCard2) ? 21 : gs.playerCard1 + gs.playerCard2;
  return gs.playerPairTotal == 21;
}

void Game::DealPlayerCard3() {
  gs.playerCard3 = DealPlayerCard(*this, kPlayerCard3);
}
void Game::DealPlayerCard4() {
  gs.playerCard4 = DealPlayerCard(*this, kPlayerCard4);
}
void Game::DealPlayerCard5() {
  gs.playerCard5 = DealPlayerCard(*this, kPlayerCard5);
}

void Game::ShowHandResult() {
  DrawResultBox(20, 23, 43);
  if (gs.fiveCardWin == kFiveCardWinner) {
    PrintAt(21, 46, 16, 4, "  5  CARD WINNER ");
    ShowBanner(con, " 5 UNDER ", " BIG WIN ", 31, 4);
    return;
  }
  if (gs.playerPairTotal == 21) {
    PrintAt(21, 46, 16, 4, " *** QUINTARO *** ");
    ThreeShrillsShort(con);
    return;
  }
  // Only the totals of the hand's last card count are set; the soft one comes first.
  const int totals[] = {gs.softTotal2, gs.hardTotal2, gs.total3, gs.hardTotal3,
                        gs.total4,     gs.hardTotal4, gs.total5, gs.hardTotal5};
  constexpr int kFiveCardTotal = 6;  // total5
  for (int i = 0; i < 8; ++i) {
    if (totals[i] < 1) continue;
    con.Locate(21, 46);
    con.SetColor(15, 4);
    con.PrintText(totals[i] < kBust ? " CARDS TOTALED" : "YOU BUSTED WITH");
    con.PrintNumber(static_cast<float>(totals[i]));
    if (i == kFiveCardTotal && totals[i] < kBust) ThreeShrillsShort(con);
    return;
  }
}

}  // namespace quintaro
