// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Whose card lies where: the owner of a card place is read from the hands' slot tables.
#include "game/card_narration.h"

#include <algorithm>
#include <span>

#include "game/split_hands.h"

namespace quintaro {
namespace {

bool SamePlace(CardPlace a, CardPlace b) {
  return a.row == b.row && a.col == b.col;
}

// The cards a hand deals itself, from its second on (its first lies where the opening deal put
// it), and its double-down card.
bool DealsAt(const HandTable& hand, CardPlace place) {
  if (SamePlace(hand.double_down_place, place)) return true;
  return std::any_of(std::begin(hand.places) + 2, std::end(hand.places),
                     [place](CardPlace p) { return SamePlace(p, place); });
}

// The values with the drawn card's in the first free slot; the card's number and the count.
template <std::size_t N>
void AddCard(NarrationEvent& event, std::array<int, N> values, int value) {
  auto free = std::find(values.begin(), values.end(), 0);
  if (free != values.end()) *free = value;
  event.number =
      static_cast<int>(std::count_if(values.begin(), values.end(), [](int v) { return v != 0; }));
  const HandTotals totals = HandCount(values);
  event.total = totals.best;
  event.soft = totals.best != totals.plain;
}

}  // namespace

NarrationEvent DrawnCardEvent(const GameState& gs, CardPlace place) {
  NarrationEvent event{.kind = NarrationKind::kCard,
                       .rank = static_cast<int>(gs.cardRank),
                       .suit = static_cast<int>(gs.cardSuit)};
  const int value = CardValue(event.rank);
  if (SamePlace(place, kHoleCardPlace)) {
    // The hole card's value is recorded when it is dealt face down.
    event.kind = NarrationKind::kHoleCard;
    event.owner = CardOwner::kDealer;
    event.number = 2;
    const HandTotals totals = HandCount(DealerCardsOf(gs));
    event.total = totals.best;
    event.soft = totals.best != totals.plain;
    return event;
  }
  if (gs.handMode == kSplitPair || gs.handMode == kSplitAny) {
    for (int h = 1; h <= 2; ++h) {
      const SplitHand& hand = SplitHandOf(h);
      if (!DealsAt(hand.table, place)) continue;
      auto values = CardsOf(gs, hand.table);
      if (values[0] == 0) values[0] = gs.*hand.opening_card;  // recorded after the second card
      event.owner = CardOwner::kPlayer;
      event.hand = h;
      AddCard(event, values, value);
      return event;
    }
  }
  if (DealsAt(kPlayerHand, place) || SamePlace(place, kPlayerCard1Place) ||
      SamePlace(place, kPlayerCard2Place)) {
    event.owner = CardOwner::kPlayer;
    AddCard(event, CardsOf(gs, kPlayerHand), value);
    return event;
  }
  event.owner = CardOwner::kDealer;
  AddCard(event, DealerCardsOf(gs), value);
  return event;
}

}  // namespace quintaro
