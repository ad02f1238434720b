// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal in words: the game said as lines of plain text, in order, for a screen reader, a
// braille display or a scrollback. No curses, no cursor addressing, no colours, no redraw:
// keys are read raw one at a time, and nothing is written while the game waits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/devices.h"
#include "console/narration.h"
#include "narration/narrator.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/raw_input.h"

namespace quintaro {

// The review keys, taken by the front end like F12 and never by the game.
inline constexpr std::uint8_t kRepeatPromptScan = scan::kF4;
inline constexpr std::uint8_t kHandsScan = scan::kF9;
inline constexpr char kMoneyKey = '\x12';    // Ctrl-R
inline constexpr char kWordingKey = '\x17';  // Ctrl-W: brief or full words

// The first line of words mode: what it is and its keys, as they are said (a screen reader
// reads "Ctrl-R" as "Ctrl dash R"); in brief words it says so.
inline constexpr std::string_view kWordsIntro =
    "Quintaro in words. F4 repeats the question, F9 says both hands, Control R the bet and "
    "bankroll, Control W brief or full words, F12 turns the sound off or on, Control C leaves.";

// The width lines are broken to when the terminal does not say its own.
inline constexpr int kDefaultLineWidth = 80;

// `line` broken between words into rows of at most `width` characters, joined by newlines; a
// word longer than a whole row is the one thing cut.
std::string WordWrapped(std::string_view line, int width);

class WordsFrontEnd final : public FrontEnd, public Display, public KeySource, public Narration {
 public:
  // Takes over the terminal on `in_fd` and `out_fd`. `toggle_sound` runs when F12 is pressed.
  WordsFrontEnd(Clock& clock, std::function<void()> toggle_sound, int in_fd, int out_fd,
                words::Wording wording = words::Wording::kFull);
  ~WordsFrontEnd() override;
  WordsFrontEnd(const WordsFrontEnd&) = delete;
  WordsFrontEnd& operator=(const WordsFrontEnd&) = delete;

  Display& display() override { return *this; }
  KeySource& keys() override { return *this; }
  Narration* narration() override { return this; }
  // The lines held are said: words leave nothing else to show.
  void ShowLast(const Grid& grid) override { Show(grid); }
  // Gives the terminal's modes back (the destructor does it too). The lines stay in the
  // scrollback, not a screen: false.
  bool Restore() override;

  // Display: writes what is held (the lines of a panel), before the game waits.
  void Show(const Grid& grid) override;
  // KeySource
  void Collect(TypeAhead& queue) override;
  void WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) override;
  // Narration
  void Tell(const NarrationEvent& event) override;

 private:
  void Pump(double until, TypeAhead& queue);
  bool Review(const KeyText& key);
  void SayLine(const std::string& line);
  void Ask(const words::Line& question);
  void Answer(const words::Line& answer);
  void SayEntry(const told::Entry& entry);
  void ReadWidth();
  void Write(std::string_view bytes);
  std::string Shown(std::string_view codes) const;

  Clock& clock_;
  terminal::RawInput input_;
  bool restored_ = false;
  terminal::GlyphSet glyphs_;
  words::Narrator narrator_;
  int width_ = kDefaultLineWidth;
  // The last line written without its line end, the cursor after it: a question, a review's
  // answer, or the bet entry while it is typed after its prompt.
  enum class OpenLine { kNone, kQuestion, kEntry };
  OpenLine open_ = OpenLine::kNone;
  std::string entry_prompt_;
  std::string entry_text_;
};

}  // namespace quintaro
