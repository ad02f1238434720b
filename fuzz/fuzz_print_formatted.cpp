// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Any value through any "#"-field format: no crash, and the field is printed exactly as wide as
// it is unless it overflows, which is marked by a leading "%".
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/number_format.h"
#include "fuzz_check.h"
#include "headless/headless_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  float value = 0;
  std::memcpy(&value, data, sizeof value);
  // The rest: a literal part (no "#"), then a field of "#" and "," characters chosen bit by bit.
  const std::size_t literal_length = data[4] % 24;
  std::string literal;
  std::size_t i = 5;
  for (; i < size && literal.size() < literal_length; ++i) {
    literal.push_back(data[i] == '#' ? '$' : static_cast<char>(data[i]));
  }
  std::string field = "#";
  for (; i < size && field.size() < 40; ++i) field.push_back((data[i] & 1) ? '#' : ',');
  const std::string format = literal + field;

  const quintaro::Text text = quintaro::FormattedNumberText(format, value);
  FUZZ_CHECK(text.compare(0, literal.size(), literal) == 0);
  const quintaro::Text number = text.substr(literal.size());
  if (std::isfinite(value)) {
    FUZZ_CHECK(number.size() == field.size() || (number.size() > field.size() && number[0] == '%'));
  }

  // The console prints the same text, then ends the line; it must stay inside the grid.
  quintaro::HeadlessConsole hc;
  hc.con.Locate(3, 44);
  hc.con.PrintFormatted(format, value);
  FUZZ_CHECK(hc.con.row() >= 1 && hc.con.row() <= 24 && hc.con.col() == 1);
  return 0;
}
