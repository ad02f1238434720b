// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A picture of the table shared by the display's tests and the picture dump.
#pragma once

#include "console/console.h"

namespace quintaro {

// The table with the message box and a message in its panel, as during a hand.
void TableWithMessage(Console& con);

}  // namespace quintaro
