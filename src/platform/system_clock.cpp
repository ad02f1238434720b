// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The real clock, read from the operating system.
#include "platform/system_clock.h"

#include <ctime>

namespace quintaro {

// Reads two system clocks as seconds in a double: one for intervals, the other converted to local
// time and summed from midnight.
double SystemClock::MonotonicSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double SystemClock::TimeOfDaySeconds() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // 13:30:15.5 gives 46800 + 1800 + 15.5 = 48615.5.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace quintaro
