// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Card values and the hand count: a card is worth its rank capped at 10, one ace may count 11.
#pragma once

#include <algorithm>
#include <span>

namespace quintaro {

inline constexpr int kAceValue = 1;
inline constexpr int kTenValue = 10;
inline constexpr int kBust = 22;  // a total of 22 or more is busted

constexpr int CardValue(int rank) {
  return rank >= 10 ? kTenValue : rank;
}

// The two totals of a hand: its values added, and the same with one ace counted 11 when the
// sum is under 12.
struct HandTotals {
  int plain;
  int best;
};

// The values of a hand's dealt cards; a card not dealt is 0 and adds nothing.
constexpr HandTotals HandCount(std::span<const int> values) {
  int sum = 0;
  bool ace = false;
  for (int v : values) {
    sum += v;
    ace = ace || v == kAceValue;
  }
  return {sum, sum < 12 && ace ? sum + 10 : sum};
}

// That a hand holds five cards is that all five of its values are at least 1.
constexpr bool HoldsFiveCards(std::span<const int> values) {
  return values.size() >= 5 &&
         std::all_of(values.begin(), values.begin() + 5, [](int v) { return v >= 1; });
}

// The five-card rule's two thresholds. Five cards whose sum stays at most 21 are paid one and a
// half times the stake whatever the dealer holds, and a split hand of them is shown as a
// five-card winner; the unsplit hand is shown as one only when its count stays under 21.
inline constexpr int kFiveCardsPayAtMost = 21;
inline constexpr int kFiveCardWinnerUnder = 21;

// Five cards dealt whose sum is at most 21: paid as five cards.
constexpr bool FiveCardsPay(std::span<const int> values) {
  return HoldsFiveCards(values) && HandCount(values).plain <= kFiveCardsPayAtMost;
}

// An ace and a ten-valued card: "QUINTARO".
constexpr bool IsNatural(int first, int second) {
  return (first == kAceValue && second == kTenValue) || (first == kTenValue && second == kAceValue);
}

// The pair total of two cards: 21 for a natural, else their sum.
constexpr int PairTotal(int first, int second) {
  return IsNatural(first, second) ? 21 : first + second;
}

// Two cards standing keep one count: the soft total when an ace counts 11, else the sum; the
// other count is left as it is.
constexpr void KeepTwoCardCount(int first, int second, int& soft, int& hard) {
  const int two[] = {first, second};
  const HandTotals totals = HandCount(two);
  if (totals.best != totals.plain) {
    soft = totals.best;
  } else {
    hard = totals.plain;
  }
}

}  // namespace quintaro
