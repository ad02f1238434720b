// Card values and the hand count: a card is worth its rank capped at 10, one ace may count 11.
#pragma once

#include <algorithm>
#include <span>

namespace quintaro {

inline constexpr int kAce = 1;
inline constexpr int kTen = 10;
inline constexpr int kBust = 22;  // a total of 22 or more is busted

inline int CardValue(float rank) {
  return rank >= 10 ? kTen : static_cast<int>(rank);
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
    ace = ace || v == kAce;
  }
  return {sum, sum < 12 && ace ? sum + 10 : sum};
}

// That a hand holds five cards is that all five of its values are at least 1.
constexpr bool HoldsFiveCards(std::span<const int> values) {
  return values.size() >= 5 &&
         std::all_of(values.begin(), values.begin() + 5, [](int v) { return v >= 1; });
}

// An ace and a ten-valued card: "QUINTARO".
inline bool IsNatural(int first, int second) {
  return (first == kAce && second == kTen) || (first == kTen && second == kAce);
}

}  // namespace quintaro
