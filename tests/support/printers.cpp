// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The cell printer used by GoogleTest and the screen checks.
#include "support/printers.h"

#include "console/cp437.h"

namespace quintaro {

std::string DescribeCell(const Cell& cell) {
  std::string text = "{code " + std::to_string(cell.code) + " '";
  text += Cp437ToShownUtf8(cell.code);
  text += "' " + std::to_string(cell.fg) + " on " + std::to_string(cell.bg);
  if (cell.blink) text += " blink";
  return text + '}';
}

void PrintTo(const Cell& cell, std::ostream* os) {
  *os << DescribeCell(cell);
}

}  // namespace quintaro
