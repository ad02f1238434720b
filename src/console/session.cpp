// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one session runner of the program and the page.
#include "console/session.h"

namespace quintaro {

SessionEnd RunSession(const Devices& devices, std::uint64_t seed,
                      const std::function<void(Console&)>& game) {
  Console con(devices);
  con.SetRandomState(seed);
  SessionEnd end;
  try {
    game(con);
  } catch (const ProgramEnd& ended) {
    end.status = ended.status;
    end.reason = ended.reason;
  }
  end.last = con.grid();
  return end;
}

}  // namespace quintaro
