// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one hand count every hand is totalled with: the plain sum, and one ace as 11 when it fits.
#include <gtest/gtest.h>

#include <vector>

#include "game/hand_values.h"

namespace quintaro {
namespace {

TEST(HandCount, AddsTheValuesAndCountsOneAceElevenUnderTwelve) {
  struct {
    std::vector<int> values;
    int plain;
    int best;
  } const kCases[] = {
      {{}, 0, 0},
      {{1}, 1, 11},
      {{1, 10}, 11, 21},         // a natural's two cards
      {{1, 1}, 2, 12},           // two aces: only one counts 11
      {{1, 1, 9}, 11, 21},       // sum 11 with an ace: the last count the ace lifts
      {{1, 1, 10}, 12, 12},      // sum 12: the ace stays 1
      {{10, 6}, 16, 16},         // no ace, nothing added
      {{5, 6}, 11, 11},          // 11 without an ace
      {{1, 5, 0, 0, 0}, 6, 16},  // cards not dealt are 0 and add nothing
      {{10, 10, 2}, 22, 22},     // a bust
      {{1, 2, 3, 4, 1}, 11, 21},
      {{1, 1, 1, 1, 1, 1, 1, 1}, 8, 18},  // the dealer's eight cards
  };
  for (const auto& c : kCases) {
    const HandTotals totals = HandCount(c.values);
    EXPECT_EQ(totals.plain, c.plain) << "case of " << c.values.size() << " values, sum " << c.plain;
    EXPECT_EQ(totals.best, c.best) << "case of " << c.values.size() << " values, sum " << c.plain;
  }
}

TEST(HoldsFiveCards, EveryOneOfTheFiveValuesAtLeastOne) {
  struct {
    std::vector<int> values;
    bool five;
  } const kCases[] = {
      {{1, 1, 1, 1, 1}, true},  {{2, 3, 4, 5, 10}, true}, {{2, 3, 4, 5, 0}, false},
      {{0, 3, 4, 5, 6}, false}, {{2, 3, 4, 5}, false},    {{}, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HoldsFiveCards(c.values), c.five) << "case of " << c.values.size() << " values";
  }
}

}  // namespace
}  // namespace quintaro
