// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Exact conversions between doubles and decimal digits that give the same results everywhere.
#pragma once

#include <string>
#include <string_view>

namespace quintaro {

// A non-negative value as 0.d1d2d3... x 10^point: digits without leading or trailing zeros
// (zero has none).
struct DecimalDigits {
  std::string digits;
  int point = 0;
};

// The exact decimal expansion of a finite non-negative double (at most 767 significant digits).
DecimalDigits ExactDecimal(double magnitude);

// The double nearest to the integer `digits` (only '0'..'9') times 10^exponent, a tie going to
// the even significand; infinity from halfway past the largest double on, zero up to half the
// smallest one.
double NearestDouble(std::string_view digits, long exponent);

}  // namespace quintaro
