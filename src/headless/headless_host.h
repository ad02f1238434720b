// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The headless device set for tests: a grid you can read, keys you script, a virtual clock that
// pauses and tones advance instantly, and a log of every tone and every narration event.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/devices.h"

namespace quintaro {

// Thrown by the headless key source when the game waits for a key and the script is used up:
// it lets a test run the game up to a point and stop there.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("scripted keys exhausted") {}
};

struct ToneRecord {
  int hz;
  double start;    // virtual monotonic seconds
  double seconds;  // duration
  friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

class HeadlessHost final : public Display,
                           public KeySource,
                           public ToneSink,
                           public Clock,
                           public Narration {
 public:
  // `time_of_day` is what TimeOfDaySeconds reports at virtual time 0.
  explicit HeadlessHost(double time_of_day = 12 * 3600.0);

  Devices devices() { return Devices{*this, *this, *this, *this, this}; }

  // Scripted keys, in order. The script is a patient typist: it types each key once the keys
  // before it have been taken, at once or as soon as its time comes. PushChars scripts one key
  // per byte.
  void PushKey(KeyText key);
  void PushChars(std::string_view chars);
  // A key typed no sooner than the virtual clock reaches `at` (nor before the key before it).
  void PushKeyAt(double at, KeyText key);
  // A burst, one key per byte, typed all at once when the clock reaches `at` (after the keys
  // scripted before it), however full the type-ahead queue is: what does not fit is dropped.
  void TypeBurstAt(double at, std::string_view chars);
  std::size_t keys_left() const;

  // A game that only polls never waits, so it could spin for ever once the script is used up:
  // after this many empty collections in a row with no scripted key left, Collect throws
  // KeysExhausted.
  void set_empty_poll_limit(int polls) { empty_poll_limit_ = polls; }

  // Moves the virtual clock by hand (the clock never moves on its own otherwise).
  void Advance(double seconds);

  const std::vector<ToneRecord>& tones() const { return tones_; }
  void ClearTones() { tones_.clear(); }
  const std::vector<NarrationEvent>& narration() const { return narration_; }
  // The grid as last shown, and how many times Show was called.
  const Grid& shown() const { return shown_; }
  int show_count() const { return show_count_; }

  // Display
  void Show(const Grid& grid) override;
  // KeySource
  void Collect(TypeAhead& queue) override;
  // Moves the virtual clock to the next scripted key's time or to `until`, whichever is first;
  // with nothing to wake it, throws KeysExhausted.
  void WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) override;
  // ToneSink
  void Play(int hz, double start, double seconds) override;
  // Clock
  double MonotonicSeconds() override { return now_; }
  double TimeOfDaySeconds() override;
  // Narration
  void Tell(const NarrationEvent& event) override { narration_.push_back(event); }

 private:
  struct ScriptedKey {
    double at;
    KeyText key;
    bool burst = false;  // typed whether or not the queue has room
  };
  // Types the keys whose time has come, and returns when the next one could be typed.
  double Type(TypeAhead& queue);
  double time_of_day_at_zero_;
  double now_ = 0;
  std::deque<ScriptedKey> keys_;
  std::vector<ToneRecord> tones_;
  std::vector<NarrationEvent> narration_;
  Grid shown_{};
  int show_count_ = 0;
  int empty_polls_ = 0;
  int empty_poll_limit_ = 100000;
};

// The codes of `count` cells of a row from `col` on, as a text: what a test compares with a
// literal. RowText is the whole row.
Text CellsText(const Grid& grid, int row, int col, int count);
Text RowText(const Grid& grid, int row);

// A tone as {hz Hz at start for seconds s}, so that a failing check on the log reads well.
std::ostream& operator<<(std::ostream& out, const ToneRecord& tone);

// A console on a fresh headless host, the fixture most tests start from.
struct HeadlessConsole {
  explicit HeadlessConsole(double time_of_day = 12 * 3600.0, std::uint64_t random_state = 1)
      : host(time_of_day), con(host.devices()) {
    con.SetRandomState(random_state);
  }
  HeadlessHost host;
  Console con;
};

}  // namespace quintaro
