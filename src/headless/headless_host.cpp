// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The headless device set: scripted keys on a virtual clock, a tone log and the last grid shown.
#include "headless/headless_host.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace quintaro {

// Runs a game with no real devices: scripted keys wait in one deque, and the virtual clock `now_`
// decides when the front one may be typed. Polls (Collect) and sleeps (WaitForInput) both go
// through Type, which moves the keys that are due into the game's type-ahead queue. The clock
// moves only in Advance and WaitForInput, so a run is as fast as the code that drives it.
HeadlessHost::HeadlessHost(double time_of_day) : time_of_day_at_zero_(time_of_day) {}

void HeadlessHost::PushKey(KeyText key) {
  PushKeyAt(now_, std::move(key));
}

void HeadlessHost::PushChars(std::string_view chars) {
  for (char c : chars) PushKey(KeyText(1, c));
}

void HeadlessHost::PushKeyAt(double at, KeyText key) {
  // Times in the deque never decrease, so Type need look only at the front key. A key asked for at
  // 3 behind one at 5 is stored at 5.
  if (!keys_.empty() && keys_.back().at > at) at = keys_.back().at;
  keys_.push_back(ScriptedKey{at, std::move(key)});
}

void HeadlessHost::TypeBurstAt(double at, std::string_view chars) {
  if (!keys_.empty() && keys_.back().at > at) at = keys_.back().at;
  for (char c : chars) keys_.push_back(ScriptedKey{at, KeyText(1, c), true});
}

std::size_t HeadlessHost::keys_left() const {
  return keys_.size();
}

void HeadlessHost::Advance(double seconds) {
  // Zero and negative steps are ignored, so the clock never runs backwards.
  if (seconds > 0) now_ += seconds;
}

void HeadlessHost::Show(const Grid& grid) {
  shown_ = grid;
  ++show_count_;
}

double HeadlessHost::Type(TypeAhead& queue) {
  while (!keys_.empty()) {
    ScriptedKey& next = keys_.front();
    // A plain key waits for an empty queue, and no clock time can release it, hence kForever.
    if (!next.burst && !queue.empty()) return kForever;  // typed once the queue is taken
    if (next.at > now_) return next.at;
    queue.Type(std::move(next.key));
    keys_.pop_front();
  }
  return kForever;
}

void HeadlessHost::Collect(TypeAhead& queue) {
  Type(queue);
  if (!queue.empty() || !keys_.empty() || queue.stop() != Stop::kNone) {
    // With a limit of 2 the third empty poll in a row throws. A key still scripted for later also
    // resets the count.
    empty_polls_ = 0;
  } else if (++empty_polls_ > empty_poll_limit_) {
    empty_polls_ = 0;
    throw KeysExhausted();
  }
}

void HeadlessHost::WaitForInput(double until, WakeOnKey /*wake*/, TypeAhead& queue) {
  // Type reports only the next time, so the queue's size before and after shows whether a key went
  // in.
  const std::size_t before = queue.size();
  const double next = Type(queue);
  if (queue.size() != before || queue.stop() != Stop::kNone) return;  // input came at once
  // With the clock at 10, a key at 12 and `until` at 15, the clock stops at 12 and the last Type
  // call delivers the key.
  if (next < until) {
    now_ = std::max(now_, next);
  } else if (std::isinf(until)) {
    throw KeysExhausted();  // nothing would ever wake this sleep
  } else if (until > now_) {
    now_ = until;
  }
  Type(queue);
}

void HeadlessHost::Play(int hz, double start, double seconds) {
  tones_.push_back(ToneRecord{hz, start, seconds});
}

double HeadlessHost::TimeOfDaySeconds() {
  // Wraps at midnight: a start of 43200 and 50000 seconds of virtual time give 6800.
  return std::fmod(time_of_day_at_zero_ + now_, 86400.0);
}

Text CellsText(const Grid& grid, int row, int col, int count) {
  Text text;
  // Columns count from 1, and a count that runs past the last column gives a shorter text.
  for (int c = col; c < col + count && c <= kCols; ++c) {
    text += static_cast<char>(grid.at(row, c).code);
  }
  return text;
}

Text RowText(const Grid& grid, int row) {
  return CellsText(grid, row, 1, kCols);
}

std::ostream& operator<<(std::ostream& out, const ToneRecord& tone) {
  return out << "{" << tone.hz << " Hz at " << tone.start << " for " << tone.seconds << " s}";
}

}  // namespace quintaro
