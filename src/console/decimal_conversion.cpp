// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Decimal expansion and decimal reading of doubles by exact integer arithmetic.
#include "console/decimal_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace quintaro {
namespace {

// An unsigned integer of any size, with just the operations the conversions need.
class BigInteger {
 public:
  explicit BigInteger(std::uint64_t value = 0) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (auto& limb : limbs_) {
      const std::uint64_t t = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Multiplies by base^count, as many factors of base at a time as fit in 32 bits.
  void MultiplyPower(std::uint32_t base, long count) {
    std::uint32_t chunk = 1;
    for (; count > 0; --count) {
      if (chunk > std::numeric_limits<std::uint32_t>::max() / base) {
        MultiplyAdd(chunk, 0);
        chunk = 1;
      }
      chunk *= base;
    }
    MultiplyAdd(chunk, 0);
  }

  // Divides by a divisor below 2^32, giving the remainder.
  std::uint32_t DivideSmall(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
      const std::uint64_t current = (remainder << 32) | *it;
      *it = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  void ShiftLeft(long bits) {
    if (IsZero() || bits <= 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    if (part != 0) {
      std::uint32_t carry = 0;
      for (auto& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
  }

  // Requires *this >= other.
  void Subtract(const BigInteger& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t t = std::int64_t{limbs_[i]} - borrow;
      if (i < other.limbs_.size()) t -= other.limbs_[i];
      borrow = t < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    Trim();
  }

  bool IsZero() const { return limbs_.empty(); }

  long BitLength() const {
    if (limbs_.empty()) return 0;
    long bits = static_cast<long>(limbs_.size() - 1) * 32;
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
    return bits;
  }

  friend int Compare(const BigInteger& a, const BigInteger& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;  // least significant first
};

std::string DecimalText(BigInteger value) {
  std::string reversed;
  while (!value.IsZero()) {
    std::uint32_t group = value.DivideSmall(1000000000);
    for (int i = 0; i < 9; ++i, group /= 10) reversed += static_cast<char>('0' + group % 10);
  }
  reversed.erase(reversed.find_last_not_of('0') + 1);  // the top group's leading zeros
  return {reversed.rbegin(), reversed.rend()};
}

BigInteger FromDecimalText(std::string_view digits) {
  BigInteger value;
  for (char c : digits) value.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
  return value;
}

BigInteger Shifted(BigInteger value, long bits) {
  value.ShiftLeft(bits);
  return value;
}

constexpr int kSignificandBits = 53;  // with the leading one
constexpr int kMaxExponent = 1023;    // of the leading bit
constexpr int kMinExponent = -1022;
constexpr int kSubnormalShift = 1074;  // the smallest double is 2^-1074
// Every midpoint between two neighbouring doubles has at most 767 significant digits, so digits
// beyond these can only decide on which side of one the value lies: one nonzero digit stands for
// them all.
constexpr std::size_t kKeptDigits = 800;

}  // namespace

DecimalDigits ExactDecimal(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -kSubnormalShift;
  if (biased != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  DecimalDigits d;
  if (significand == 0) return d;
  // m x 2^e is the integer m x 2^e, or for negative e the integer m x 5^-e over 10^-e.
  BigInteger value(significand);
  if (exponent >= 0) {
    value.ShiftLeft(exponent);
  } else {
    value.MultiplyPower(5, -exponent);
  }
  d.digits = DecimalText(value);
  d.point = static_cast<int>(d.digits.size()) + std::min(exponent, 0);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

double NearestDouble(std::string_view digits, long exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0.0;
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<long>(digits.size() - last - 1);
  std::string kept(digits.substr(first, last + 1 - first));

  // The value lies in [10^(magnitude - 1), 10^magnitude).
  const long magnitude = static_cast<long>(kept.size()) + exponent;
  if (magnitude > 309) return std::numeric_limits<double>::infinity();
  if (magnitude < -324) return 0.0;
  if (kept.size() > kKeptDigits) {
    exponent += static_cast<long>(kept.size() - kKeptDigits - 1);
    kept.resize(kKeptDigits);
    kept += '1';
  }

  // The value is numerator / denominator; scaled by 2^shift its whole part is the significand.
  BigInteger numerator = FromDecimalText(kept);
  BigInteger denominator(1);
  if (exponent >= 0) {
    numerator.MultiplyPower(10, exponent);
  } else {
    denominator.MultiplyPower(10, -exponent);
  }
  long shift = kSignificandBits - 1 - numerator.BitLength() + denominator.BitLength();
  const auto scaled_numerator = [&] { return Shifted(numerator, shift); };
  const auto scaled_denominator = [&] { return Shifted(denominator, -shift); };
  if (Compare(scaled_numerator(), Shifted(scaled_denominator(), kSignificandBits - 1)) < 0) {
    ++shift;
  }
  if (kSignificandBits - 1 - shift > kMaxExponent) return std::numeric_limits<double>::infinity();
  if (kSignificandBits - 1 - shift < kMinExponent) shift = kSubnormalShift;

  BigInteger remainder = scaled_numerator();
  const BigInteger divisor = scaled_denominator();
  std::uint64_t significand = 0;
  for (int bit = kSignificandBits - 1; bit >= 0; --bit) {
    const BigInteger part = Shifted(divisor, bit);
    if (Compare(remainder, part) >= 0) {
      remainder.Subtract(part);
      significand |= std::uint64_t{1} << bit;
    }
  }
  remainder.ShiftLeft(1);
  const int half = Compare(remainder, divisor);
  if (half > 0 || (half == 0 && (significand & 1) != 0)) ++significand;
  if (significand == std::uint64_t{1} << kSignificandBits) {
    significand >>= 1;
    --shift;
    if (kSignificandBits - 1 - shift > kMaxExponent) {
      return std::numeric_limits<double>::infinity();
    }
  }
  return std::ldexp(static_cast<double>(significand), static_cast<int>(-shift));
}

}  // namespace quintaro
