// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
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

// A card drawn and shown face up as card `number` of the player's `hand`.
Card DealFaceUp(Game& game, const HandTable& hand, int number) {
  const Card card = game.PickCard();
  game.ShowDrawnCard(hand.places[number], PlayerCardEvent(game.gs, hand, number));
  return card;
}

}  // namespace

// DEAL_CAR: every card independent of all others, any card can come up again.
Card ClockSeededCards::PickCard(Console& con) {
  con.SeedRandom(static_cast<double>(con.ClockSeconds()));
  const int rank = static_cast<int>(std::floor(static_cast<double>(con.NextRandom()) * 13)) + 1;
  const int suit = static_cast<int>(std::floor(static_cast<double>(con.NextRandom()) * 4)) + 1;
  return {rank, suit};
}

Card Game::PickCard() {
  const Card card = cards.PickCard(con);
  SetDrawnCard(card);
  return card;
}

// The drawn card as GET_CARD is handed it.
void Game::SetDrawnCard(Card card) {
  gs.cardRank = static_cast<float>(card.rank);
  gs.cardSuit = static_cast<float>(card.suit);
}

void Game::ShowDrawnCard(CardPlace place, const NarrationEvent& told) {
  gs.cardRow = place.row;
  gs.cardCol = place.col;
  GET_CARD(con, gs.cardRank, gs.cardSuit, gs.cardRow, gs.cardCol);
  con.Narrate(told);
  Click(con);
}

void Game::TurnHoleCard() {
  SetDrawnCard({gs.holeRank, gs.holeSuit});
  ShowDrawnCard(kHoleCardPlace, HoleCardEvent(gs));
}

void Game::DealOpeningHand() {
  for (const CardPlace& back : kOpeningBacks) {
    gs.backRow = back.row;
    gs.backCol = back.col;
    CARD_BAK(con, gs.backRow, gs.backCol);
    con.Pause(kDealPause);
  }
  ShowMessage(18, "   ARE YOU READY TO   ");
  ShowMessage(20, " CHECK OUT YOUR CARDS ", PanelStop::kExplanation);
  ShowPrompt(kJustHitAnyKey);
  HighNote(con);
  WaitKey();
  ClearBox();

  const Card player1 = DealFaceUp(*this, kPlayerHand, 1);
  gs.playerCard1 = CardValue(player1.rank);
  gs.playerRank1 = player1.rank;
  con.Pause(kDealPause);

  DealDealerCard(1);
  con.Pause(kDealPause);

  const Card player2 = DealFaceUp(*this, kPlayerHand, 2);
  gs.playerCard2 = CardValue(player2.rank);
  gs.playerRank2 = player2.rank;
  con.Pause(kDealPause);

  // The hole card stays face down under its back, silently.
  const Card hole = PickCard();
  gs.holeRank = hole.rank;
  gs.holeSuit = hole.suit;
  gs.dealerCard2 = CardValue(hole.rank);
}

bool Game::DealerHasNatural() {
  gs.dealerPairTotal = PairTotal(gs.dealerCard1, gs.dealerCard2);
  return IsNatural(gs.dealerCard1, gs.dealerCard2);
}

bool Game::PlayerHasNatural() {
  gs.playerPairTotal = PairTotal(gs.playerCard1, gs.playerCard2);
  return IsNatural(gs.playerCard1, gs.playerCard2);
}

void Game::DealHandCard(const HandTable& hand, int k) {
  ClearBox();
  gs.*hand.cards[k] = CardValue(DealFaceUp(*this, hand, k).rank);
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
  DrawResultBox(20, 23, hand.result_box_col);
  if (gs.*hand.five_card == kFiveCardWinner) {
    PrintAt(21, hand.result_text_col, 16, 4, kFiveCardWinnerLine);
    NarrateResult(kFiveCardWinnerLine);
    if (hand.shrills_for_five_cards) ThreeShrillsShort(con);
    ShowBanner(con, " 5 UNDER ", " BIG WIN ", 31, 4);
    return;
  }
  if (gs.*hand.pair_total == 21) {
    PrintAt(21, hand.result_text_col, 16, 4, kQuintaro);
    NarrateResult(kQuintaro);
    ThreeShrillsShort(con);
    if (hand.banner_for_natural) ShowBanner(con, " YOU HIT ", " * 2 1 * ", 31, 4);
    return;
  }
  for (int k = 2; k <= 5; ++k) {
    for (const int RoundFields::*field : {hand.counts[k], hand.sums[k]}) {
      const int total = gs.*field;
      if (total < 1) continue;
      con.Locate(21, hand.result_text_col);
      con.SetColor(15, 4);
      const std::string_view says = total < kBust ? " CARDS TOTALED" : "YOU BUSTED WITH";
      con.PrintText(says);
      con.PrintNumber(static_cast<float>(total));
      NarrateResult(Text(says) + PlainNumberText(static_cast<float>(total)));
      // Five cards at 21 are no five-card winner, but they shrill as one.
      if (k == 5 && field == hand.counts[5] && total < kBust) ThreeShrillsShort(con);
      return;
    }
  }
}

}  // namespace quintaro
