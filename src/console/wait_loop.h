// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one wait of every front end: the key source sleeps, and the display draws the grid again
// whenever it asks to (a blink flip, a resize), until the deadline, a stop or a key.
#pragma once

#include "console/devices.h"

namespace quintaro {

// Waits, with `grid` on show (shown by the caller just before), until `clock` reaches `deadline`
// (kForever allowed), until `queue` is asked to stop or, with WakeOnKey::kYes, until it holds a
// key (at once when it already does). Keys typed meanwhile go into `queue` as they come.
void WaitShowing(const Grid& grid, double deadline, WakeOnKey wake, Display& display,
                 KeySource& keys, Clock& clock, TypeAhead& queue);

}  // namespace quintaro
