// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The counts of writes to the terminal that a counted build shares with the benchmark.
#pragma once

#include <cstdint>

namespace quintaro {

struct WriteCounts {
  std::uint64_t writes;
  std::uint64_t bytes;
};

}  // namespace quintaro
