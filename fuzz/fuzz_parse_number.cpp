// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Arbitrary texts into the number reader: it never crashes and always gives a number (an
// overflowing exponent may give infinity, never "not a number").
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/number_format.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = quintaro::ParseNumber(text);
  FUZZ_CHECK(!std::isnan(value));
  return 0;
}
