// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The decoder's table from terminfo: one row a capability.
#include "platform/terminal/terminfo_keys.h"

#include <term.h>

#include <cstdint>

namespace quintaro::terminal {

// Builds the key decoder's table by asking terminfo for the bytes of each listed capability and
// pairing them with a fixed event. TerminfoString folds both of tigetstr's failure answers into an
// empty string, which TerminfoKeys takes as a sign to leave the row out. TerminfoSequences then
// drops the capability names. The terminal must have been set up by setupterm before these
// lookups.
std::string TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  // terminfo answers (char*)-1 for a name that is not a string capability.
  if (value == nullptr ||
      value == reinterpret_cast<const char*>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    return {};
  }
  return value;
}

std::vector<TerminfoKey> TerminfoKeys() {
  struct Row {
    const char* capability;
    KeyEvent event;
  };
  auto key = [](std::uint8_t scan) { return KeyEvent{KeyEvent::Kind::kKey, ScanKey(scan), false}; };
  // The names are string literals, so the pointers copied into the result stay valid after this
  // local table is gone. Rows found keep this order.
  const Row kRows[] = {
      {"kcuu1", key(scan::kUp)},
      {"kcud1", key(scan::kDown)},
      {"kcub1", key(scan::kLeft)},
      {"kcuf1", key(scan::kRight)},
      {"khome", key(scan::kHome)},
      {"kend", key(scan::kEnd)},
      {"kpp", key(scan::kPgUp)},
      {"knp", key(scan::kPgDn)},
      {"kich1", key(scan::kIns)},
      {"kdch1", key(scan::kDel)},
      {"kLFT5", key(scan::kCtrlLeft)},
      {"kRIT5", key(scan::kCtrlRight)},
      {"kEND5", key(scan::kCtrlEnd)},
      {"kf1", key(scan::kF1)},
      {"kf2", key(scan::kF2)},
      {"kf3", key(scan::kF3)},
      {"kf4", key(scan::kF4)},
      {"kf5", key(scan::kF5)},
      {"kf6", key(scan::kF6)},
      {"kf7", key(scan::kF7)},
      {"kf8", key(scan::kF8)},
      {"kf9", key(scan::kF9)},
      {"kf10", key(scan::kF10)},
      {"kf12", {KeyEvent::Kind::kToggleSound, {}, false}},
      {"kent", {KeyEvent::Kind::kKey, "\r", false}},
  };
  std::vector<TerminfoKey> keys;
  for (const Row& row : kRows) {
    // A terminal lacking a key simply yields a shorter table, with no empty sequence in it.
    if (std::string bytes = TerminfoString(row.capability); !bytes.empty())
      keys.push_back({row.capability, {std::move(bytes), row.event}});
  }
  return keys;
}

std::vector<KeySequence> TerminfoSequences() {
  std::vector<KeySequence> table;
  // The temporary vector lives until the loop ends, and the non-const reference lets each sequence
  // be moved out of it.
  for (TerminfoKey& key : TerminfoKeys()) table.push_back(std::move(key.sequence));
  return table;
}

}  // namespace quintaro::terminal
