// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The card generator: xoshiro256** with the clock mixed into its state before every card.
#pragma once

#include <array>
#include <cstdint>

namespace quintaro {

class RandomGenerator {
 public:
  RandomGenerator() { SetState(0); }

  // Replaces the whole state, expanded from one 64-bit value.
  void SetState(std::uint64_t seed);
  // Folds a hash of the seed's IEEE-754 bits into one word of the state. The operation is a
  // bijection of the state, so nothing of the old state is lost: equal seeds give equal results
  // only from equal states, and a clock that does not move still yields a fresh sequence.
  void Mix(double seed);
  std::uint64_t Next();
  // The top 24 bits as a fraction: 0 <= x < 1, exact in single precision.
  float NextFraction();

 private:
  std::array<std::uint64_t, 4> s_{};
};

}  // namespace quintaro
