// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The places of the cards on the table, and each hand's slot table: where its cards lie, which
// fields of the state record hold its cards, counts, stake and result, and where its result box
// and its settlement line go.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "game/game_state.h"
#include "game/hand_values.h"

namespace quintaro {

// The top-left corner of a card picture.
struct CardPlace {
  float row;
  float col;
};

// The places of the opening deal; the split hands start from the player's two.
inline constexpr CardPlace kPlayerCard1Place{6, 56};
inline constexpr CardPlace kPlayerCard2Place{6, 43};
inline constexpr CardPlace kDealerUpCardPlace{6, 15};
inline constexpr CardPlace kHoleCardPlace{6, 2};

struct HandTable {
  CardPlace places[6];  // indexed by the card's number 1 to 5
  CardPlace double_down_place;
  int RoundFields::*cards[6];  // indexed by the card's number 1 to 5
  int RoundFields::*pair_total;
  // The count (an ace counted 11 when it fits) and the plain sum after k cards, indexed by
  // k = 2 to 5. Only the counts of the hand's last card count are kept.
  int RoundFields::*counts[6];
  int RoundFields::*sums[6];
  int RoundFields::*five_card;           // 99 for a five-card winner
  bool (*is_five_card_win)(HandTotals);  // the rule for five cards
  float RoundFields::*stake;
  int RoundFields::*final_total;
  float RoundFields::*payout;
  int result_box_col;           // the result box, rows 20 to 23
  int result_text_col;          // its count line, row 21
  int settlement_col;           // the money line of the settlement, row 22
  bool shrills_for_five_cards;  // a five-card winner plays ThreeShrillsShort
  bool banner_for_natural;      // a natural flies " YOU HIT " / " * 2 1 * "
  int split_hand = 0;           // 1 or 2 for a hand of a split, 0 for the player's own
};

inline constexpr HandTable kPlayerHand = {
    .places = {{}, kPlayerCard1Place, kPlayerCard2Place, {9, 43}, {9, 56}, {11, 49}},
    .double_down_place = {9, 50},
    .cards = {nullptr, &RoundFields::playerCard1, &RoundFields::playerCard2,
              &RoundFields::playerCard3, &RoundFields::playerCard4, &RoundFields::playerCard5},
    .pair_total = &RoundFields::playerPairTotal,
    .counts = {nullptr, nullptr, &RoundFields::softTotal2, &RoundFields::total3,
               &RoundFields::total4, &RoundFields::total5},
    .sums = {nullptr, nullptr, &RoundFields::hardTotal2, &RoundFields::hardTotal3,
             &RoundFields::hardTotal4, &RoundFields::hardTotal5},
    .five_card = &RoundFields::fiveCardWin,
    .is_five_card_win = [](HandTotals t) { return t.best < kFiveCardWinnerUnder; },
    .stake = &RoundFields::bet,
    .final_total = &RoundFields::playerFinalTotal,
    .payout = &RoundFields::payout,
    .result_box_col = 43,
    .result_text_col = 46,
    .settlement_col = 44,
    .shrills_for_five_cards = false,
    .banner_for_natural = false,
};

// The values of the hand's five cards, 0 for a card not dealt.
inline std::array<int, 5> CardsOf(const RoundFields& r, const HandTable& hand) {
  return {r.*hand.cards[1], r.*hand.cards[2], r.*hand.cards[3], r.*hand.cards[4], r.*hand.cards[5]};
}

inline std::array<int, 8> DealerCardsOf(const RoundFields& r) {
  return {r.dealerCard1, r.dealerCard2, r.dealerCard3, r.dealerCard4,
          r.dealerCard5, r.dealerCard6, r.dealerCard7, r.dealerCard8};
}

// The two fields that keep a hand's count and its plain sum after some number of its cards.
struct CountFields {
  int RoundFields::*count;
  int RoundFields::*sum;
};

// The count and the sum of the first k of `cards`, the dealer's or a player's hand.
inline void CountFirstCards(RoundFields& r, std::span<const int> cards, int k, CountFields into) {
  const HandTotals totals = HandCount(cards.first(static_cast<std::size_t>(k)));
  r.*into.sum = totals.plain;
  r.*into.count = totals.best;
}

// A further card, the k-th, makes the counts of the cards before it 0, and the third card the
// pair total too.
inline void ForgetCountsBefore(RoundFields& r, int k, CountFields before,
                               int RoundFields::*pair_total) {
  if (k == 3) r.*pair_total = 0;
  r.*before.count = r.*before.sum = 0;
}

// The count and the sum of the hand's first k cards, k = 2 to 5.
inline void CountCards(RoundFields& r, const HandTable& hand, int k) {
  CountFirstCards(r, CardsOf(r, hand), k, {hand.counts[k], hand.sums[k]});
}

// The hand's k-th card makes the counts before it 0.
inline void ForgetCountsBefore(RoundFields& r, const HandTable& hand, int k) {
  ForgetCountsBefore(r, k, {hand.counts[k - 1], hand.sums[k - 1]}, hand.pair_total);
}

}  // namespace quintaro
