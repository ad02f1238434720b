// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Readable test output for cells: a failing check shows code, glyph and colours of what differs.
#pragma once

#include <ostream>
#include <string>

#include "console/screen_types.h"

namespace quintaro {

// A cell as {code 201 '╔' 15 on 4}, with " blink" when it blinks.
std::string DescribeCell(const Cell& cell);

// GoogleTest prints cells through this in its failure messages.
void PrintTo(const Cell& cell, std::ostream* os);

}  // namespace quintaro
