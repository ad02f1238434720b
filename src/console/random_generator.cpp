// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The card generator: xoshiro256** seeded through splitmix64.
#include "console/random_generator.h"

#include <bit>
#include <cstring>

namespace quintaro {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::SetState(std::uint64_t seed) {
  for (auto& word : s_) word = SplitMix64(seed);
}

void RandomGenerator::Mix(double seed) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  // Word 1 is the one the next output is made from, so the clock counts from the first draw.
  s_[1] ^= SplitMix64(bits);
  if (s_[0] == 0 && s_[1] == 0 && s_[2] == 0 && s_[3] == 0) s_[0] = 1;  // the one state to avoid
}

std::uint64_t RandomGenerator::Next() {
  const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = std::rotl(s_[3], 45);
  return result;
}

float RandomGenerator::NextFraction() {
  return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

}  // namespace quintaro
