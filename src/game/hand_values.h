// Card values and hand totals: a card is worth its rank capped at 10, one ace may count 11.
#pragma once

#include <initializer_list>

namespace quintaro {

inline constexpr int kAce = 1;
inline constexpr int kTen = 10;
inline constexpr int kBust = 22;  // a total of 22 or more is busted

inline int CardValue(float rank) {
  return rank >= 10 ? kTen : static_cast<int>(rank);
}

inline int PlainSum(std::initializer_list<int> values) {
  int sum = 0;
  for (int v : values) sum += v;
  return sum;
}

inline bool HoldsAce(std::initializer_list<int> values) {
  for (int v : values) {
    if (v == kAce) return true;
  }
  return false;
}

// The plain sum, plus 10 when it is under 12 and an ace is among the values.
inline int HandTotal(std::initializer_list<int> values) {
  const int sum = PlainSum(values);
  return sum < 12 && HoldsAce(values) ? sum + 10 : sum;
}

// An ace and a ten-valued card: "QUINTARO".
inline bool IsNatural(int first, int second) {
  return (first == kAce && second == kTen) || (first == kTen && second == kAce);
}

}  // namespace quintaro
