// Dealing: the card draw (DEAL_CAR), the opening deal of four cards, the natural tests, the
// player's further cards and the result line under a hand's cards.
#include <cmath>

#include "console/number_format.h"
#include "display/display.h"
#include "game/card_narration.h"
#include "game/hand_table.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

// The opening deal lays its backs in this order: player 1, dealer up, player 2, hole.
constexpr CardPlace kOpeningBacks[] = {kPlayerCard1Place, kDealerUpCardPlace, kPlayerCard2Place,
                                       kHoleCardPlace};

constexpr int kDealPause = 700;

constexpr std::string_view kFiveCardWinnerLine = "  5  CARD WINNER ";
constexpr std::string_view kQuintaro = " *** QUINTARO *** ";

// A card drawn and shown face up at `place`; its value.
int DealFaceUp(Game& game, CardPlace place) {
  game.PickCard(game.gs.cardRank, game.gs.cardSuit);
  game.ShowDrawnCard(place);
  return CardValue(game.gs.cardRank);
}

}  // namespace

// DEAL_CAR: every card independent of all others, any card can come up again.
void ClockSeededCards::PickCard(Console& con, float& rank, float& suit) {
  con.SeedRandom(static_cast<double>(con.ClockSeconds()));
  rank = static_cast<float>(std::floor(static_cast<double>(con.NextRandom()) * 13) + 1);
  suit = static_cast<float>(std::floor(static_cast<double>(con.NextRandom()) * 4) + 1);
}

void Game::PickCard(float& rank, float& suit) {
  cards.PickCard(con, rank, suit);
}

void Game::ShowDrawnCard(CardPlace place) {
  gs.cardRow = place.row;
  gs.cardCol = place.col;
  GET_CARD(con, gs.cardRank, gs.cardSuit, gs.cardRow, gs.cardCol);
  con.Narrate(DrawnCardEvent(gs, place));
  Click(con);
}

void Game::TurnHoleCard() {
  gs.cardRank = static_cast<float>(gs.holeRank);
  gs.cardSuit = static_cast<float>(gs.holeSuit);
  ShowDrawnCard(kHoleCardPlace);
}

void Game::DealOpeningHand() {
  for (const CardPlace& back : kOpeningBacks) {
    gs.backRow = back.row;
    gs.backCol = back.col;
    CARD_BAK(con, gs.backRow, gs.backCol);
    con.Pause(kDealPause);
  }
  ShowMessage(18, "   ARE YOU READY TO   ");
  ShowMessage(20, " CHECK OUT YOUR CARDS ");
  ShowPrompt(kJustHitAnyKey);
  HighNote(con);
  WaitKey();
  ClearBox();

  gs.playerCard1 = DealFaceUp(*this, kPlayerCard1Place);
  gs.playerRank1 = static_cast<int>(gs.cardRank);
  con.Pause(kDealPause);

  gs.dealerCard1 = DealFaceUp(*this, kDealerUpCardPlace);
  con.Pause(kDealPause);

  gs.playerCard2 = DealFaceUp(*this, kPlayerCard2Place);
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

void Game::DealHandCard(const HandTable& hand, int k) {
  ClearBox();
  gs.*hand.cards[k] = DealFaceUp(*this, hand.places[k]);
}

void Game::DealPlayerCard3() {
  DealHandCard(kPlayerHand, 3);
}
void Game::DealPlayerCard4() {
  DealHandCard(kPlayerHand, 4);
}
void Game::DealPlayerCard5() {
  DealHandCard(kPlayerHand, 5);
}

void Game::ShowHandResult() {
  ShowResultOf(kPlayerHand);
}

// Only the counts of the hand's last card count are set; the count comes before the sum.
void Game::ShowResultOf(const HandTable& hand) {
  DrawResultBox(20, 23, hand.resultBoxCol);
  if (gs.*hand.fiveCard == kFiveCardWinner) {
    PrintAt(21, hand.resultTextCol, 16, 4, kFiveCardWinnerLine);
    NarrateResult(kFiveCardWinnerLine, 0);
    if (hand.shrillsForFiveCards) ThreeShrillsShort(con);
    ShowBanner(con, " 5 UNDER ", " BIG WIN ", 31, 4);
    return;
  }
  if (gs.*hand.pairTotal == 21) {
    PrintAt(21, hand.resultTextCol, 16, 4, kQuintaro);
    NarrateResult(kQuintaro, 21);
    ThreeShrillsShort(con);
    if (hand.bannerForNatural) ShowBanner(con, " YOU HIT ", " * 2 1 * ", 31, 4);
    return;
  }
  for (int k = 2; k <= 5; ++k) {
    for (const int RoundFields::*field : {hand.counts[k], hand.sums[k]}) {
      const int total = gs.*field;
      if (total < 1) continue;
      con.Locate(21, hand.resultTextCol);
      con.SetColor(15, 4);
      const std::string_view says = total < kBust ? " CARDS TOTALED" : "YOU BUSTED WITH";
      con.PrintText(says);
      con.PrintNumber(static_cast<float>(total));
      NarrateResult(Text(says) + PlainNumberText(static_cast<float>(total)),
                    static_cast<float>(total));
      // Five cards at 21 are no five-card winner, but they shrill as one.
      if (k == 5 && field == hand.counts[5] && total < kBust) ThreeShrillsShort(con);
      return;
    }
  }
}

}  // namespace quintaro
