// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The seed from getrandom, with the clocks as a last resort should it fail.
#include "app/entropy.h"

#include <sys/random.h>

#include <chrono>

namespace quintaro {

std::uint64_t EntropySeed() {
  std::uint64_t seed = 0;
  if (getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) * 0x9E3779B97F4A7C15ull;
}

}  // namespace quintaro
