// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Reading typed texts as numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/number_format.h"

namespace quintaro {
namespace {

// A table checks how ParseNumber reads a text from the left and stops at the first character that
// cannot continue the number. Blanks inside the number are skipped, so "1 2 . 5 E 1" is 12.5 times
// 10, or 125. D works like E, and a text that starts with no number gives 0.
TEST(ParseNumber, Texts) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct {
    std::string text;
    double want;
  } kCases[] = {
      {"500", 500},
      {" 1 5 0", 150},
      {"9.99", 9.99},
      {"0.1", 0.1},
      {"$500", 0},
      {"12abc", 12},
      {"1E3", 1000},
      {"1e3", 1000},
      {"2D2", 200},
      {"2d-1", 0.2},
      {"1.5E+2", 150},
      {"", 0},
      {"-25", -25},
      {"+7", 7},
      {"- 7", -7},
      {"\t\r\n42", 42},
      {"1 2 . 5 E 1", 125},
      {".5", 0.5},
      {"5.", 5},
      {"-", 0},
      {".", 0},
      {"E5", 0},
      {"1E", 1},
      {"1E+", 1},
      {"1,000", 1},
      {"250  ", 250},
      {"12.34.56", 12.34},
      {"+-5", 0},
      {"0x1F", 0},
      {"007", 7},
      {"1E400", kInf},
      {"-1E400", -kInf},
      {"1E-400", 0},
      {"1E99999999999999999999", kInf},
      {"0E99999999", 0},
      {"0.000000000000000000000000000000000000000000000000001E400", kInf},
      {std::string(300, '9') + "E-300", 1.0},
  };
  for (const auto& c : kCases) {
    // The exact comparison also suits the overflow cases, as infinity equals itself while a
    // difference of infinities is not a number.
    EXPECT_EQ(ParseNumber(c.text), c.want) << "case \"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace quintaro
