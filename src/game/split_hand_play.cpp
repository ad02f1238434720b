// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// One split hand played to its end: its second card, then a natural, a stand, a one-card
// double or hits up to five cards; and the result box with the hand's count.
#include "game/hand_table.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "game/split_hands.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

void DoubleSplitHand(Game& game, const SplitHand& hand) {
  GameState& gs = game.gs;
  game.ShowPanel(kBetDoubled);
  HighNote(game.con);
  game.WaitKey();
  gs.bet = 2 * gs.baseBet;
  gs.*hand.table.stake = gs.bet;
  if (hand.doubled_bet) gs.*hand.doubled_bet = gs.bet;
  game.ShowStakeLine(" DOUBLED BET: $##,###", gs.bet, 15);
  game.DealDoubleDownCard(hand.table);
}

}  // namespace

void Game::DealSplitCard(int h, int k) {
  DealHandCard(SplitHandOf(h).table, k);
}

void Game::PlaySplitHand(int h) {
  const SplitHand& hand = SplitHandOf(h);
  const HandTable& table = hand.table;
  DealSplitCard(h, 2);
  gs.*table.cards[1] = gs.*hand.opening_card;
  const int first = gs.*table.cards[1];
  const int second = gs.*table.cards[2];
  gs.*table.counts[2] = gs.*table.sums[2] = first + second;
  gs.*table.pair_total = PairTotal(first, second);
  if (IsNatural(first, second)) return;

  ShowSplitHandOptions();
  const char choice = WaitForLetter("ABC");
  if (choice == 'B') {
    CountCards(gs, table, 2);  // an ace counts 11 now that the hand stands on two cards
    return;
  }
  if (choice == 'C') {
    DoubleSplitHand(*this, hand);
    return;
  }
  HitHand(table);
}

void Game::ShowSplitHandResult(int h) {
  ShowResultOf(SplitHandOf(h).table);
}

}  // namespace quintaro
