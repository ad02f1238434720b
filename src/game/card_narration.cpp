// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The totals a card dealt brings its hand, read from the hand's slot table.
#include "game/card_narration.h"

#include <array>

#include "game/split_hands.h"

namespace quintaro {
namespace {

Rank DrawnRank(const GameState& gs) {
  return static_cast<Rank>(static_cast<int>(gs.cardRank));
}

Suit DrawnSuit(const GameState& gs) {
  return static_cast<Suit>(static_cast<int>(gs.cardSuit));
}

// The card's event with the hand's `values` and the drawn card's value as card `number`.
template <std::size_t N>
told::Card CardEvent(const GameState& gs, CardOwner owner, int hand, std::array<int, N> values,
                     int number) {
  values[static_cast<std::size_t>(number - 1)] = CardValue(static_cast<int>(gs.cardRank));
  const HandTotals totals = HandCount(values);
  return {.owner = owner,
          .hand = hand,
          .number = number,
          .rank = DrawnRank(gs),
          .suit = DrawnSuit(gs),
          .total = totals.best,
          .soft = totals.best != totals.plain};
}

}  // namespace

told::Card PlayerCardEvent(const GameState& gs, const HandTable& hand, int number) {
  auto values = CardsOf(gs, hand);
  // A split hand's opening card is recorded in its own slot after its second card.
  if (hand.split_hand != 0 && values[0] == 0) {
    values[0] = gs.*SplitHandOf(hand.split_hand).opening_card;
  }
  return CardEvent(gs, CardOwner::kPlayer, hand.split_hand, values, number);
}

told::Card DealerCardEvent(const GameState& gs, int number) {
  return CardEvent(gs, CardOwner::kDealer, 0, DealerCardsOf(gs), number);
}

told::HoleCard HoleCardEvent(const GameState& gs) {
  const HandTotals totals = HandCount(DealerCardsOf(gs));
  return {.rank = DrawnRank(gs),
          .suit = DrawnSuit(gs),
          .total = totals.best,
          .soft = totals.best != totals.plain};
}

}  // namespace quintaro
