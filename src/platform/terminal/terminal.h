// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The real terminal: shows the grid in the terminal's own codes (ncursesw's terminfo) and reads
// the keyboard, sleeping in the kernel between keys, blink phases and signals.
#pragma once

#include <functional>
#include <string>

#include "console/devices.h"
#include "console/shown_grid.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/palette.h"
#include "platform/terminal/raw_input.h"

namespace quintaro {

class Terminal final : public FrontEnd, public Display, public KeySource {
 public:
  // Takes over the terminal on stdin and stdout, once OpenTerminal has installed the signal
  // handlers and read the terminal's description.
  Terminal(Clock& clock, std::function<void()> toggle_sound);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  Display& display() override { return *this; }
  KeySource& keys() override { return *this; }
  // Gives the terminal back as it was (the destructor does it too). True when the game's screen
  // stays in sight: the terminal has no alternate screen to leave.
  bool Restore() override;
  // Draws the game's last grid at once, never waiting for a larger terminal: the picture the
  // player is left with where the terminal keeps it after Restore.
  void ShowLast(const Grid& grid) override;

  void Show(const Grid& grid) override;
  double NextDraw(double now) const override;
  // Both hold the game while the terminal is too small for it, until it is resized or the
  // queue is asked to stop.
  void Collect(TypeAhead& queue) override;
  void WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) override;

 private:
  void Pump(double until, TypeAhead& queue);
  void TakeOver();
  void GiveBack();
  void UpdateSize();
  void Render();
  void Draw(const terminal::Frame& frame);
  bool HoldWhileTooSmall(TypeAhead& queue);
  void WriteAll(const char* bytes, std::size_t length);

  Clock& clock_;
  terminal::RawInput input_;
  terminal::ColorDepth depth_ = terminal::ColorDepth::k8;
  terminal::GlyphSet glyphs_ = terminal::GlyphSet::kAscii;
  terminal::FrameWriter writer_;

  ShownGrid shown_{CursorBlink::kTerminal};
  terminal::Frame drawn_;
  bool full_redraw_ = true;
  int rows_ = 0;
  int cols_ = 0;
  bool restored_ = false;
  bool alternate_screen_ = false;
  bool given_back_ = true;  // the terminal is as the game found it
};

}  // namespace quintaro
