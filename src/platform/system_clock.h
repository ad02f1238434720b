// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The real clock: the monotonic clock for waits and tones, local time for the card draw.
#pragma once

#include "console/devices.h"

namespace quintaro {

class SystemClock final : public Clock {
 public:
  double MonotonicSeconds() override;
  double TimeOfDaySeconds() override;
};

}  // namespace quintaro
