// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Reading the keyboard: the poll that never blocks, the wait that sleeps, and the break.
#include "console/console.h"
#include "console/program_end.h"
#include "console/wait_loop.h"

namespace quintaro {

// The one break path: Ctrl-C and a closed window end here, at the game's next read or wait.
void Console::Break() {
  if (type_ahead_.stop() == Stop::kDisplayLost) EndProgram(kExitCannotRun, "the display was lost");
  grid_.cursor_shown = false;
  PrintText("*Break*");
  devices_.display.Show(grid_);
  EndProgram(kExitBreak);
}

void Console::Refresh() {
  devices_.display.Show(grid_);
  devices_.keys.Collect(type_ahead_);
  if (type_ahead_.stop() != Stop::kNone) Break();
}

void Console::Sleep(double deadline, WakeOnKey wake) {
  WaitShowing(grid_, deadline, wake, devices_.display, devices_.keys, devices_.clock, type_ahead_);
  if (type_ahead_.stop() != Stop::kNone) Break();
}

KeyText Console::PollKey() {
  Refresh();
  return type_ahead_.Take();
}

// The game polls in a loop that the first key ends: it waits for any key meanwhile.
KeyText Console::PollAnyKey() {
  type_ahead_.set_awaits_any_key(true);
  Narrate(told::Wait{.any_key = true});
  KeyText key = PollKey();
  if (!key.empty()) type_ahead_.set_awaits_any_key(false);
  return key;
}

KeyText Console::NextKey() {
  Narrate(told::Wait{.any_key = type_ahead_.awaits_any_key()});
  Refresh();
  while (type_ahead_.empty()) Sleep(kForever, WakeOnKey::kYes);
  return type_ahead_.Take();
}

KeyText Console::WaitAnyKey() {
  type_ahead_.set_awaits_any_key(true);
  KeyText key = NextKey();
  type_ahead_.set_awaits_any_key(false);
  return key;
}

KeyText Console::WaitChoice() {
  return NextKey();
}

}  // namespace quintaro
