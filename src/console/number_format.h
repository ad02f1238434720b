// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The two printed forms of a number (the plain form and the "#"-field money form), and the
// reading of a typed one.
#pragma once

#include <string_view>

#include "console/screen_types.h"

namespace quintaro {

// A blank or "-", the magnitude rounded to 7 significant digits, one blank: " 17 ", " 500.01 ".
// Rounding goes half away from zero on the value's exact decimal expansion. Magnitudes below 1
// drop the leading zero (" .5 "); those needing more than 7 digits take the exponent form
// (" 1.234568E+08 ").
Text PlainNumberText(float value);

// The literal text before the first "#", then the value rounded to a whole number (half away
// from zero) in a field of the following run of "#" and "," (a "," asks for thousands
// grouping), padded on the left, or "%" and the whole number when it does not fit; text after
// the field is written as it stands. No line end.
Text FormattedNumberText(std::string_view format, float value);

// number_parse.cpp: a typed text read as a number, 0 when it starts with none. Blanks may stand
// anywhere, letters count as capitals, and "E" or "D" starts an exponent.
double ParseNumber(std::string_view text);

}  // namespace quintaro
