// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The exact decimal conversions against the standard library's own, value by value.
#include "console/decimal_conversion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace quintaro {

// Checks ExactDecimal and NearestDouble against hand-worked results and against std::to_chars and
// std::from_chars. LibraryDecimal and LibraryDouble bring the library's answers into the same
// form, and AsText turns a DecimalDigits, read as 0.digits x 10^point, into the integer digits and
// exponent that NearestDouble takes. EdgeDoubles and RandomDoubles supply the values; the random
// seeds are fixed, so a failing case comes back on the next run.
bool operator==(const DecimalDigits& a, const DecimalDigits& b) {
  return a.digits == b.digits && a.point == b.point;
}

// Stands in quintaro itself, as argument-dependent lookup from GoogleTest would not find it in the
// unnamed namespace. 1024 prints as 0.1024E4.
std::ostream& operator<<(std::ostream& out, const DecimalDigits& d) {
  return out << "0." << d.digits << "E" << d.point;
}

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// Enough digits for the whole expansion of any double, and of any midpoint between two.
constexpr int kAllDigits = 800;

// The library's scientific form with more digits than the value has, read back as digits.
template <typename Real>
DecimalDigits LibraryDecimal(Real value) {
  DecimalDigits d;
  // Zero must leave early: trimming its zeros below would empty the digits but still set the point
  // to 1.
  if (value == 0) return d;
  // The 16 spare characters hold the leading digit, the decimal point and an exponent such as
  // e-324.
  std::string text(kAllDigits + 16, '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::scientific, kAllDigits);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  const std::size_t e = text.find('e');
  // Joins the digit before the decimal point to those after it, skipping the point at index 1.
  d.digits = text.substr(0, 1) + text.substr(2, e - 2);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  // One more than the scientific exponent, because the digits are read as 0.digits: 1.024e+03
  // becomes "1024" with point 4.
  d.point = std::stoi(text.substr(e + 1)) + 1;
  return d;
}

// The library's reading of digits x 10^exponent; out of range, infinity or zero by magnitude.
double LibraryDouble(const std::string& digits, long exponent) {
  const std::string text = digits + "e" + std::to_string(exponent);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars leaves `value` alone when out of range, so the position of the first nonzero digit
  // decides: "1" with exponent 309 gives 310, infinity; with -400 it gives -399, zero.
  if (result.ec == std::errc::result_out_of_range) {
    const std::size_t first = digits.find_first_not_of('0');
    return static_cast<long>(digits.size() - first) + exponent > 0 ? kInf : 0.0;
  }
  return value;
}

// A decimal value as an integer's digits and a power of ten.
struct DecimalText {
  std::string digits;
  long exponent;
};

DecimalText AsText(const DecimalDigits& d) {
  // The point moves behind the last digit: {"5", 0} becomes 5 x 10^-1, and {"1024", 4} becomes
  // 1024 x 10^0.
  return {d.digits, static_cast<long>(d.point) - static_cast<long>(d.digits.size())};
}

// Values added here must be positive and finite: the halfway test steps from each towards infinity
// and changes the last digit of a midpoint.
std::vector<double> EdgeDoubles() {
  return {kMinSubnormal,
          2 * kMinSubnormal,
          3 * kMinSubnormal,
          std::nextafter(kMinNormal, 0.0),
          kMinNormal,
          std::nextafter(kMinNormal, 1.0),
          1e-310,
          1e-300,
          0.1,
          0.2,
          0.3,
          0.5,
          1,
          std::nextafter(1.0, 0.0),
          std::nextafter(1.0, 2.0),
          2.5,
          9.99,
          500.01,
          0x1p52,
          0x1p53,
          0x1p53 + 2,
          1e15,
          1e22,
          1e23,
          static_cast<double>(std::numeric_limits<float>::max()),
          static_cast<double>(std::numeric_limits<float>::denorm_min()),
          static_cast<double>(0.1f),
          static_cast<double>(0.49999997f),
          1e300,
          0x1p1023,
          std::nextafter(kMax, 0.0),
          kMax};
}

// Finite positive doubles of every exponent, drawn by their bits from a fixed seed.
std::vector<double> RandomDoubles(int count) {
  std::mt19937_64 bits(20261225);
  std::vector<double> values;
  while (static_cast<int>(values.size()) < count) {
    const std::uint64_t pattern = bits() >> 1;  // the sign bit clear
    double value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    // Drops infinities, NaNs and zero; the loop draws again until `count` values are found.
    // Drawing bits spreads the values over the exponents, where a uniform draw of reals would
    // crowd near the top.
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  return values;
}

// Trailing zeros are dropped, so 1e22 is the single digit 1 with point 23. 0.1 and 500.01f show
// the exact binary value, not the short text: the float is 500.010009765625.
TEST(ExactDecimal, HandWorkedValues) {
  struct {
    double value;
    DecimalDigits want;
  } kCases[] = {
      {0, {"", 0}},
      {1, {"1", 1}},
      {0.5, {"5", 0}},
      {1024, {"1024", 4}},
      {1e22, {"1", 23}},
      {0.1, {"1000000000000000055511151231257827021181583404541015625", 0}},
      {static_cast<double>(500.01f), {"500010009765625", 3}},
      {0x1p-10, {"9765625", -3}},
  };
  for (const auto& c : kCases) EXPECT_EQ(ExactDecimal(c.value), c.want) << "case " << c.value;
}

TEST(ExactDecimal, MatchesTheLibrary) {
  std::vector<double> values = EdgeDoubles();
  for (double value : RandomDoubles(20000)) values.push_back(value);
  std::mt19937 bits(7);
  for (int i = 0; i < 5000; ++i) {
    // Float patterns, sign bit cleared, widened without rounding. Zero may stay in, since
    // LibraryDecimal handles it.
    const auto pattern = static_cast<std::uint32_t>(bits() >> 1);
    float value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    if (std::isfinite(value)) values.push_back(static_cast<double>(value));
  }
  for (double value : values) {
    EXPECT_EQ(ExactDecimal(value), LibraryDecimal(value)) << "case " << value;
  }
}

// 2^53 + 1 lies halfway between 2^53 and 2^53 + 2 and goes down to the even one; the same digits
// with a 1 sixty-one places further on must go up. Near the top, ...157 still rounds to the
// largest double, while ...159 is past the halfway point to infinity.
TEST(NearestDouble, EdgeTexts) {
  struct {
    std::string digits;
    long exponent;
    double want;
  } kCases[] = {
      {"", 0, 0},
      {"0000", 5, 0},
      {"1", -1, 0.1},
      {"000100", -3, 0.1},
      {"5", -1, 0.5},
      {"9007199254740993", 0, 0x1p53},  // a tie goes to the even significand
      {"9007199254740995", 0, 0x1p53 + 4},
      {"9007199254740993" + std::string(60, '0') + "1", -61, 0x1p53 + 2},
      {"17976931348623157", 292, kMax},
      {"17976931348623159", 292, kInf},
      {"1", 309, kInf},
      {"1", 100000, kInf},
      {"1", -400, 0},
      {"1", -100000, 0},
      {"4940656458412465441765687928682213723651", -363, kMinSubnormal},
      {"24703282292062327208828439643", -352, 0},  // just below half the smallest
      {"24703282292062327208828439644", -352, kMinSubnormal},
      {"22250738585072014", -324, kMinNormal},
      {std::string(300, '9'), -300, 1e0},
      {"1" + std::string(400, '0') + "1", -401, 1},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(NearestDouble(c.digits, c.exponent), c.want)
        << "case " << c.digits << "E" << c.exponent;
  }
}

TEST(NearestDouble, MatchesTheLibraryOnDoublesAndRandomTexts) {
  std::vector<DecimalText> texts;
  std::vector<double> values = EdgeDoubles();
  for (double value : RandomDoubles(5000)) values.push_back(value);
  for (double value : values) {
    const DecimalText exact = AsText(ExactDecimal(value));
    texts.push_back(exact);
    char buffer[32];  // 17 significant digits: enough to tell any two doubles apart
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    // Sixteen digits follow the decimal point, so the exponent drops by e - 2 = 16:
    // 1.0000000000000000e+00 becomes a 1 with 16 zeros and exponent -16.
    texts.push_back({text.substr(0, 1) + text.substr(2, e - 2),
                     std::stol(text.substr(e + 1)) - static_cast<long>(e - 2)});
  }
  std::mt19937_64 random(42);
  for (int i = 0; i < 20000; ++i) {
    // One text in ten has 100 to 999 digits, the others 1 to 40.
    const int length =
        i % 10 == 0 ? 100 + static_cast<int>(random() % 900) : 1 + static_cast<int>(random() % 40);
    std::string digits;
    for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + random() % 10);
    // Half the length is taken off to keep long texts near the range of a double. Twenty digits
    // get exponents from -370 to 329, which reaches past both zero and infinity.
    texts.push_back({digits, static_cast<long>(random() % 700) - 360 - length / 2});
  }
  for (const auto& t : texts) {
    EXPECT_EQ(NearestDouble(t.digits, t.exponent), LibraryDouble(t.digits, t.exponent))
        << "case " << t.digits << "E" << t.exponent;
  }
}

// The value halfway between each double and the next, exactly, and just either side of it.
TEST(NearestDouble, HalfwayCasesMatchTheLibrary) {
  using Wide = long double;
  // A midpoint needs one bit more than a double's significand; where long double is no wider, it
  // would be rounded before the test began.
  if (std::numeric_limits<Wide>::digits < std::numeric_limits<double>::digits + 1) {
    GTEST_SKIP() << "no wider floating type holds the midpoints here";
  }
  std::vector<double> values = EdgeDoubles();
  for (double value : RandomDoubles(3000)) values.push_back(value);
  for (double value : values) {
    // Above kMax the next double is infinity, so the midpoint is built by hand: doubles there lie
    // 2^971 apart, and half of that is 2^970.
    const Wide up =
        value == kMax
            ? static_cast<Wide>(kMax) + std::ldexp(Wide{1}, 970)
            : (static_cast<Wide>(value) + static_cast<Wide>(std::nextafter(value, kInf))) / 2;
    const DecimalText half = AsText(LibraryDecimal(up));
    DecimalText below = half;
    --below.digits.back();  // the last digit is never a zero
    // Exceeds the midpoint only in the 501st added digit, so a conversion that cuts long input
    // short would take it for a tie.
    DecimalText above{half.digits + std::string(500, '0') + "1", half.exponent - 501};
    // The same value as `half` in a longer text: the exponent falls by the 1000 zeros added.
    DecimalText tie{half.digits + std::string(1000, '0'), half.exponent - 1000};
    for (const auto& t : {half, below, above, tie}) {
      const double want = LibraryDouble(t.digits, t.exponent);
      EXPECT_EQ(NearestDouble(t.digits, t.exponent), want)
          << "case " << t.digits << "E" << t.exponent;
    }
    std::uint64_t pattern = 0;
    std::memcpy(&pattern, &value, sizeof pattern);
    // The lowest bit of the pattern is the lowest bit of the significand. An odd value gives way
    // to its upper neighbour, which for kMax is infinity.
    const double even = pattern % 2 == 0 ? value : std::nextafter(value, kInf);
    EXPECT_EQ(NearestDouble(half.digits, half.exponent), even) << "tie after " << value;
  }
}

}  // namespace
}  // namespace quintaro
