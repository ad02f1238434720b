// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The keyboard's type-ahead queue: keys typed while the game is busy wait here in order.
#pragma once

#include <cstddef>
#include <deque>

#include "console/screen_types.h"

namespace quintaro {

// Why the game is to end at its next read or wait, whatever keys are queued.
enum class Stop {
  kNone,
  kBreak,        // Ctrl-C, or the window closed or destroyed
  kDisplayLost,  // the window's display went away
};

// As a keyboard's own buffer: a few keys, and a key typed while it is full is dropped, so a
// flood costs no more than the keys that fit. Every front end types into it.
class TypeAhead {
 public:
  static constexpr std::size_t kCapacity = 15;

  // A key typed. Ctrl-C never waits behind the queued keys: it asks for the break.
  void Type(KeyText key);
  // Ends the game at its next read or wait; the first reason given stands.
  void RequestStop(Stop why);

  Stop stop() const { return stop_; }
  bool empty() const { return keys_.empty(); }
  bool full() const { return keys_.size() >= kCapacity; }
  std::size_t size() const { return keys_.size(); }
  // The oldest key, or the empty text when none is waiting.
  KeyText Take();
  // Whether the game waits for any key at all (as at "HIT ANY KEY"), rather than for one of a
  // few keys or an entry: a front end may then take a tap anywhere for a key.
  bool awaits_any_key() const { return awaits_any_key_; }
  void set_awaits_any_key(bool any) { awaits_any_key_ = any; }

 private:
  std::deque<KeyText> keys_;
  Stop stop_ = Stop::kNone;
  bool awaits_any_key_ = false;
};

}  // namespace quintaro
