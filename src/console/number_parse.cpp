// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Reading a typed text as a number: blanks anywhere, letters as capitals, "E" or "D" exponents.
#include <algorithm>
#include <string>

#include "console/decimal_conversion.h"
#include "console/number_format.h"

namespace quintaro {
namespace {

// Walks the text, skipping the blanks that may stand anywhere inside a number.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}

  char Peek() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    if (pos_ == text_.size()) return '\0';
    const char c = text_[pos_];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  void Take() { ++pos_; }
  bool TakeIf(char c) {
    if (Peek() != c) return false;
    Take();
    return true;
  }
  bool PeekDigit() {
    const char c = Peek();
    return c >= '0' && c <= '9';
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Far beyond any double: a larger exponent gives the same infinity or zero.
constexpr long kExponentCap = 100000;

}  // namespace

double ParseNumber(std::string_view text) {
  NumberReader in(text);
  bool negative = false;
  if (in.TakeIf('-')) {
    negative = true;
  } else {
    in.TakeIf('+');
  }
  std::string mantissa;  // digits only, the point removed
  long point_shift = 0;  // digits after the point
  bool any_digit = false;
  for (; in.PeekDigit(); in.Take(), any_digit = true) mantissa += in.Peek();
  if (in.TakeIf('.')) {
    for (; in.PeekDigit(); in.Take(), any_digit = true, ++point_shift) mantissa += in.Peek();
  }
  if (!any_digit) return 0.0;

  long exponent = 0;
  if (in.TakeIf('E') || in.TakeIf('D')) {
    const bool exponent_negative = in.TakeIf('-');
    if (!exponent_negative) in.TakeIf('+');
    for (; in.PeekDigit(); in.Take()) {
      exponent = std::min(exponent * 10 + (in.Peek() - '0'), kExponentCap);
    }
    if (exponent_negative) exponent = -exponent;
  }

  const double value = NearestDouble(mantissa, exponent - point_shift);
  return negative ? -value : value;
}

}  // namespace quintaro
