// The real terminal: shows the grid through ncursesw and reads the keyboard, sleeping in the
// kernel between keys, blink phases and signals.
#pragma once

#include <termios.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "console/devices.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/palette.h"

struct screen;  // curses' SCREEN

namespace quintaro {

// Why the game cannot run on this process's terminal, or nothing when it can. Reads only the
// terminal's description: the terminal itself is left untouched.
std::optional<std::string> TerminalRefusal();

class Terminal final : public Display, public KeySource {
 public:
  // Takes over the terminal on stdin and stdout (after TerminalRefusal found nothing).
  // `toggle_sound` runs when the player presses F12.
  Terminal(Clock& clock, std::function<void()> toggle_sound);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Gives the terminal back as it was; the destructor does it too.
  void Restore();

  void Show(const Grid& grid) override;
  KeyText Poll() override;
  void SleepUntil(double deadline, WakeOnKey wake) override;

 private:
  void Pump(double until);
  void ReadInput(double now);
  void TakeEvents();
  void HandleSignals();
  void Suspend();
  [[noreturn]] void EndBySignal(int signo);
  void UpdateSize();
  void Render();
  void Draw(const terminal::Frame& frame);
  void Flush(const std::function<void()>& update);
  void WaitWhileTooSmall();
  short PairFor(const terminal::TermCell& cell, int& attrs);
  void CloseOutput();

  Clock& clock_;
  std::function<void()> toggle_sound_;
  termios original_modes_{};
  screen* screen_ = nullptr;
  terminal::ColorDepth depth_ = terminal::ColorDepth::k8;
  terminal::GlyphSet glyphs_ = terminal::GlyphSet::kAscii;
  terminal::KeyDecoder decoder_;
  std::deque<KeyText> keys_;

  Grid grid_{};
  bool grid_blinks_ = false;
  terminal::Frame drawn_;
  terminal::BlinkPhase drawn_phase_ = terminal::BlinkPhase::kShown;
  bool dirty_ = true;
  bool full_redraw_ = true;
  int rows_ = 0;
  int cols_ = 0;
  bool sync_output_ = false;
  bool restored_ = false;
  std::unordered_map<int, short> pairs_;
  short next_pair_ = 1;
  int tty_fd_ = -1;                  // the terminal, for curses' descriptor between frames
  std::FILE* curses_out_ = nullptr;  // what curses writes to: its own descriptor
  int frame_fd_ = -1;                // where curses writes a frame
};

}  // namespace quintaro
