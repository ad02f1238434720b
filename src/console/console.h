// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The console the whole game draws, reads and sounds through: the text screen with its print
// rules, the keyboard, the bet entry line, tones, the clock, random numbers and pauses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/devices.h"
#include "console/random_generator.h"
#include "console/screen_types.h"

namespace quintaro {

class Console {
 public:
  explicit Console(Devices devices);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // --- Text screen and printing -------------------------------------------------------------
  void SetTextMode();
  void ClearScreen();
  void Locate(int row, int col);
  void SetColor(int fg, int bg);  // fg 0..31 (16..31 blink), bg 0..7
  void PrintText(std::string_view text);
  void PrintLine(std::string_view text);
  void PrintNumber(float value);                              // plain form, then a line end
  void PrintNumberText(float value);                          // plain form, no line end
  void PrintFormatted(std::string_view format, float value);  // "#"-field form, then a line end
  static Text CharText(int code);
  static Text RepeatChar(int count, int code);
  static Text RepeatChar(int count, std::string_view c);  // the first character of `c`

  // --- Keyboard, bet entry, tones and clock -------------------------------------------------
  KeyText PollKey();     // returns at once
  KeyText PollAnyKey();  // returns at once, in a loop that any key ends
  KeyText WaitAnyKey();  // sleeps until a key comes, any key answering
  KeyText WaitChoice();  // sleeps until a key comes, where only some keys answer
  Text ReadEntryLine(std::string_view prompt);
  void PlayTone(int hz, double ticks);
  float ClockSeconds();
  void SeedRandom(double seed);
  float NextRandom();  // 0 <= x < 1
  void Pause(int count);
  // Tells the narration device what was just drawn, when there is one.
  void Narrate(const NarrationEvent& event);

  // --- For the front end and tests ----------------------------------------------------------
  const Grid& grid() const;
  // Whether the game waits in WaitAnyKey (left so when that wait ends the program).
  bool awaits_any_key() const { return type_ahead_.awaits_any_key(); }
  int row() const;  // the print position
  int col() const;  // the print position, 81 meaning the line is full
  int fg() const;   // current colours as last given to SetColor
  int bg() const;
  // Replaces the generator's whole state (tests, and the start from system entropy).
  void SetRandomState(std::uint64_t seed);

 private:
  struct EntryLine;

  void StoreChar(std::uint8_t code);
  void LineEnd();
  void ScrollUp();
  Cell BlankCell() const;
  void Beep();
  // Shows the grid and takes in what was typed, for a read; a break asked for ends the program.
  void Refresh();
  // Shows the grid and sleeps as WaitShowing does; a break asked for meanwhile ends the program.
  void Sleep(double deadline, WakeOnKey wake);
  // Shows the grid, then waits for a key.
  KeyText NextKey();
  [[noreturn]] void Break();
  bool EditEntry(EntryLine& entry, const KeyText& key);
  void DrawEntry(EntryLine& entry);
  void NarrateEntry(const EntryLine& entry, const Text& before, const KeyText& key);

  Devices devices_;
  Grid grid_{};
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  TypeAhead type_ahead_;
  double tone_end_ = 0;
  RandomGenerator random_{};
};

// One pause count: Pause(700) lasts about a quarter of a second.
inline constexpr double kPauseCountSeconds = 0.25 / 700.0;

}  // namespace quintaro
