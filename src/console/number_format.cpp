// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The plain and the "#"-field number forms, rounded on the exact decimal value of the float.
#include "console/number_format.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/decimal_conversion.h"

namespace quintaro {
namespace {

// Keeps `keep` leading digits; a first dropped digit of 5 or more rounds the magnitude up.
void RoundTo(DecimalDigits& d, int keep) {
  // With nothing to drop, the digits and the point stay as they are.
  if (keep >= static_cast<int>(d.digits.size())) return;
  // A negative `keep` never rounds up: for 0.05 the first digit lies two places below the units,
  // so its 5 must not count as a half. With `keep` 0 it does: 0.5 becomes 1.
  const bool up = keep >= 0 && d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
  if (up) {
    // The carry turns trailing nines to zeros. When all are nines, or no digit was kept, a new
    // leading 1 moves the point: 99.5 kept to 2 digits goes from "99" to "100", point 3.
    auto it = d.digits.rbegin();
    for (; it != d.digits.rend() && *it == '9'; ++it) *it = '0';
    if (it == d.digits.rend()) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++*it;
    }
  }
  // For a text of zeros only, or an empty one, the search gives npos, and npos + 1 is 0, so
  // everything is erased. Zero is thus always left as no digits.
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  if (d.digits.empty()) d.point = 0;
}

Text NotFiniteText(float value) {
  return std::isnan(value) ? "NAN" : "INF";
}

constexpr int kSignificantDigits = 7;

// Needs at least one digit. The point stands before the first digit when `point` is 0, so the
// exponent is one less: digits "1234568" with point 9 give 1.234568E+08.
Text ExponentForm(const DecimalDigits& d) {
  Text text(1, d.digits[0]);
  if (d.digits.size() > 1) {
    text += '.';
    text.append(d.digits, 1);
  }
  const int exponent = d.point - 1;
  const std::string power = std::to_string(std::abs(exponent));
  text += exponent < 0 ? "E-" : "E+";
  text += (power.size() < 2 ? "0" : "") + power;
  return text;
}

Text PlainMagnitude(float magnitude) {
  DecimalDigits d = ExactDecimal(static_cast<double>(magnitude));
  RoundTo(d, kSignificantDigits);
  if (d.digits.empty()) return "0";
  const int length = static_cast<int>(d.digits.size());
  // Tested after the rounding, because a carry can raise the point.
  if (d.point > kSignificantDigits) return ExponentForm(d);
  if (d.point <= 0) {
    // Counts the places after the point, zeros included: 0.05 needs 2 and gives ".05", while
    // 0.01234568 would need 8 and becomes 1.234568E-02.
    if (-d.point + length > kSignificantDigits) return ExponentForm(d);
    Text text(1, '.');
    text.append(static_cast<std::size_t>(-d.point), '0');
    return text + d.digits;
  }
  // Puts back the zeros that rounding stripped: 500 is held as "5" with point 3.
  if (length <= d.point)
    return d.digits + std::string(static_cast<std::size_t>(d.point - length), '0');
  const auto whole = static_cast<std::size_t>(d.point);
  return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

Text WholeMagnitude(float magnitude, bool grouped) {
  DecimalDigits d = ExactDecimal(static_cast<double>(magnitude));
  // Keeping as many digits as stand before the point rounds to a whole number: 2.5 has point 1 and
  // becomes 3.
  RoundTo(d, d.point);
  if (d.digits.empty()) return "0";
  Text digits = d.digits;
  // No more than `point` digits are left here, so the subtraction can't wrap.
  digits.append(static_cast<std::size_t>(d.point) - d.digits.size(), '0');
  if (!grouped) return digits;
  Text text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace

Text PlainNumberText(float value) {
  const Text sign = value < 0 ? "-" : " ";
  const float magnitude = std::fabs(value);
  return sign + (std::isfinite(value) ? PlainMagnitude(magnitude) : NotFiniteText(value)) + " ";
}

Text FormattedNumberText(std::string_view format, float value) {
  const std::size_t first = format.find('#');
  if (first == std::string_view::npos) return Text(format);
  // A field that runs to the end gives npos; the cap keeps the later substr(end) in range, where
  // it yields an empty text.
  const std::size_t end = std::min(format.find_first_not_of("#,", first), format.size());
  const std::string_view field = format.substr(first, end - first);

  const Text number =
      std::isfinite(value)
          ? WholeMagnitude(std::fabs(value), field.find(',') != std::string_view::npos)
          : NotFiniteText(value);
  // Built front to back: inserting at the front makes g++ 12 warn falsely of overlapping copies.
  const std::string_view sign = value < 0 && number != "0" ? "-" : "";
  // A minus takes a place in the field: in "#,###", 1234 just fits, but -1234 needs six places and
  // prints as "%-1,234". A value that rounds to 0 carries no minus.
  const std::size_t width = sign.size() + number.size();
  Text text(format.substr(0, first));
  if (width < field.size()) {
    text.append(field.size() - width, ' ');
  } else if (width > field.size()) {
    text += '%';
  }
  text += sign;
  text += number;
  text += format.substr(end);
  return text;
}

}  // namespace quintaro
