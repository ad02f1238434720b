// Reading the keyboard: the poll that never blocks, the wait that sleeps, and Ctrl-C.
#include "console/console.h"
#include "console/program_end.h"

namespace quintaro {
namespace {

constexpr char kCtrlC = 3;

}  // namespace

void Console::Break() {
  grid_.cursor_shown = false;
  PrintText("*Break*");
  devices_.display.Show(grid_);
  EndProgram(kExitBreak);
}

KeyText Console::PollKey() {
  devices_.display.Show(grid_);
  KeyText key = devices_.keys.Poll();
  if (key.size() == 1 && key[0] == kCtrlC) Break();
  return key;
}

KeyText Console::NextKey() {
  devices_.display.Show(grid_);
  for (;;) {
    KeyText key = devices_.keys.Poll();
    if (key.size() == 1 && key[0] == kCtrlC) Break();
    if (!key.empty()) return key;
    devices_.keys.SleepUntil(kForever, WakeOnKey::kYes);
  }
}

KeyText Console::WaitAnyKey() {
  return NextKey();
}

}  // namespace quintaro
