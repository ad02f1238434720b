// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Pearson's chi-square statistic and its upper-tail probability, for the fairness tests.
#pragma once

#include <cmath>
#include <vector>

namespace quintaro {

// The regularized upper incomplete gamma function Q(a, x): by its series below a + 1, by its
// continued fraction (modified Lentz) above.
inline double UpperIncompleteGamma(double a, double x) {
  if (x <= 0) return 1.0;
  const double log_prefix = a * std::log(x) - x - std::lgamma(a);
  if (x < a + 1) {
    double term = 1.0 / a, sum = term;
    for (int n = 1; n < 10000 && std::abs(term) > std::abs(sum) * 1e-15; ++n) {
      term *= x / (a + n);
      sum += term;
    }
    return 1.0 - sum * std::exp(log_prefix);
  }
  constexpr double kTiny = 1e-300;
  double b = x + 1 - a, c = 1 / kTiny, d = 1 / b, h = d;
  for (int n = 1; n < 10000; ++n) {
    const double an = -n * (n - a);
    b += 2;
    d = an * d + b;
    if (std::abs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::abs(step - 1) < 1e-15) break;
  }
  return std::exp(log_prefix) * h;
}

// The probability that a fair draw gives a chi-square of `statistic` or more.
inline double ChiSquarePValue(double statistic, int degrees_of_freedom) {
  return UpperIncompleteGamma(degrees_of_freedom / 2.0, statistic / 2.0);
}

// Chi-square of observed counts against equal expected counts in every cell.
inline double ChiSquareUniform(const std::vector<long>& counts) {
  double total = 0;
  for (long n : counts) total += static_cast<double>(n);
  const double expected = total / static_cast<double>(counts.size());
  double statistic = 0;
  for (long n : counts) {
    const double off = static_cast<double>(n) - expected;
    statistic += off * off / expected;
  }
  return statistic;
}

}  // namespace quintaro
