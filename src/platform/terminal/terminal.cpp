// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal front end: each frame is written in one write from the terminal's own codes
// (ncursesw's terminfo, without a curses screen); the raw input reads the keys, with the key
// sequences of the terminal's description, and sleeps between them.
#include "platform/terminal/terminal.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>

#include "platform/terminal/terminal_front_end.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminfo_keys.h"

namespace quintaro {

using terminal::ColorDepth;
using terminal::Frame;

namespace {

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;

constexpr char kBeginSync[] = "\x1b[?2026h";
constexpr char kEndSync[] = "\x1b[?2026l";
constexpr char kAskSync[] = "\x1b[?2026$p";  // answered by CSI ? 2026 ; state $ y

std::string Capability(const char* name) {
  return terminal::TerminfoString(name);
}

// What puts the terminal back from any state the game leaves it in, as raw bytes.
std::string RestoreBytes() {
  return kEndSync + Capability("sgr0") + Capability("cnorm") + Capability("rmkx") +
         Capability("rmcup");
}

// A parametrised capability with its parameters put in, or nothing when the terminal lacks it.
std::string Parametrised(const char* name, int first, int second = 0) {
  const std::string code = Capability(name);
  if (code.empty()) return {};
  const char* bytes = tiparm(code.c_str(), first, second);
  return bytes != nullptr ? bytes : "";
}

bool Flag(const char* name) {
  return tigetflag(name) > 0;
}

terminal::TermCodes TerminfoCodes() {
  terminal::TermCodes codes;
  codes.move = [](int row, int col) { return Parametrised("cup", row, col); };
  if (!Capability("cuf").empty()) codes.right = [](int n) { return Parametrised("cuf", n); };
  codes.foreground = [](int index) { return Parametrised("setaf", index); };
  codes.background = [](int index) { return Parametrised("setab", index); };
  codes.default_colours = Capability("op");
  codes.reset = Capability("sgr0");
  codes.bold = Capability("bold");
  codes.clear = Capability("clear");
  codes.cursor_shown = Capability("cnorm");
  codes.cursor_hidden = Capability("civis");
  codes.last_cell_scrolls = Flag("am") && !Flag("xenl");
  if (Flag("bce") && !Capability("ech").empty()) {
    codes.erase = [](int n) { return Parametrised("ech", n); };
  }
  return codes;
}

}  // namespace

Result<std::unique_ptr<FrontEnd>> OpenTerminal(Clock& clock, std::function<void()> toggle_sound) {
  terminal_signals::Install();
  int error = 0;
  if (setupterm(nullptr, kOutputFd, &error) != OK) {
    terminal_signals::Uninstall();
    return Failure{"cannot take over the terminal"};
  }
  return std::unique_ptr<FrontEnd>(std::make_unique<Terminal>(clock, std::move(toggle_sound)));
}

Terminal::Terminal(Clock& clock, std::function<void()> toggle_sound)
    : clock_(clock),
      input_(clock, kInputFd, kOutputFd, terminal::TerminfoSequences(), std::move(toggle_sound),
             RestoreBytes()) {
  depth_ = terminal::DepthForColors(tigetnum("colors")).value_or(ColorDepth::k8);
  glyphs_ = terminal::LocaleGlyphs();
  alternate_screen_ = !Capability("smcup").empty();
  writer_ = terminal::FrameWriter(TerminfoCodes(), depth_);
  TakeOver();
  WriteAll(kAskSync, sizeof kAskSync - 1);
  UpdateSize();
}

Terminal::~Terminal() {
  Restore();
}

// Bounded however the terminal reads: the restore's bytes are written with a deadline and the
// modes are set back at once, without waiting for the output to drain.
bool Terminal::Restore() {
  if (restored_) return !alternate_screen_;
  restored_ = true;
  input_.GivingBack();
  GiveBack();
  del_curterm(cur_term);
  input_.Release();
  return !alternate_screen_;
}

// The game's modes, its own screen unless it is on it already (entering twice would keep the
// game's hidden cursor for the shell), and the keypad's application mode, which is off once the
// shell has had the terminal: the decoder's table is read with it on.
void Terminal::TakeOver() {
  input_.TakeModes();
  std::string bytes = given_back_ ? Capability("smcup") : "";
  given_back_ = false;
  bytes += Capability("smkx");
  WriteAll(bytes.data(), bytes.size());
}

// The terminal as it was. Without an alternate screen the game's last picture stays, and the
// shell goes on below it from the bottom line.
void Terminal::GiveBack() {
  std::string bytes = alternate_screen_ ? "" : Parametrised("cup", rows_ - 1, 0);
  bytes += RestoreBytes();
  WriteAll(bytes.data(), bytes.size());
  input_.GiveModes();
  given_back_ = true;
}

void Terminal::Show(const Grid& grid) {
  shown_.Take(grid);
  Render();
}

void Terminal::ShowLast(const Grid& grid) {
  if (restored_) return;
  Show(grid);
}

double Terminal::NextDraw(double now) const {
  if (full_redraw_) return now;  // resized or continued: drawn anew at once
  return drawn_.too_small ? kForever : shown_.NextFlip(now);
}

void Terminal::Collect(TypeAhead& queue) {
  Pump(clock_.MonotonicSeconds(), queue);
  HoldWhileTooSmall(queue);
}

void Terminal::WaitForInput(double until, WakeOnKey /*wake*/, TypeAhead& queue) {
  // What came during a hold is for the caller to look at before any further wait.
  if (HoldWhileTooSmall(queue) || queue.stop() != Stop::kNone) return;
  Pump(until, queue);
}

// Sleeps until input, a signal, `until` or the decoder's deadline, and answers what came.
void Terminal::Pump(double until, TypeAhead& queue) {
  const terminal::RawInput::Woken woken = input_.Wait(until, queue);
  if (woken.ending_signal != 0) terminal::EndBySignal(*this, woken.ending_signal);
  if (woken.stopping) {
    GiveBack();
    input_.Suspend();
  }
  // Continued: the terminal is the game's again, and everything is drawn anew.
  if (woken.continued) TakeOver();
  if (woken.resized) UpdateSize();
}

void Terminal::UpdateSize() {
  if (const std::optional<terminal::WindowSize> size = input_.Size(); size && size->rows > 0) {
    rows_ = size->rows;
    cols_ = size->cols;
  } else if (rows_ == 0) {
    rows_ = std::max(tigetnum("lines"), 0);
    cols_ = std::max(tigetnum("cols"), 0);
  }
  full_redraw_ = true;
}

void Terminal::Render() {
  const double now = clock_.MonotonicSeconds();
  if (!full_redraw_ && !shown_.NeedsDraw(now)) return;
  const BlinkPhase phase = shown_.PhaseAt(now);
  Frame frame = terminal::ComposeFrame(shown_.grid(), rows_, cols_, phase, glyphs_);
  shown_.MarkDrawn(phase);
  Draw(frame);
  drawn_ = std::move(frame);
}

// The frame reaches the terminal in one write, inside the synchronized-output brackets where
// the terminal has them; a frame that changes nothing on the screen writes nothing.
void Terminal::Draw(const Frame& frame) {
  const std::string update = writer_.Update(drawn_, frame, full_redraw_);
  full_redraw_ = false;
  if (update.empty()) return;
  const std::string bytes = input_.sync_output() ? kBeginSync + update + kEndSync : update;
  WriteAll(bytes.data(), bytes.size());
}

// Not always all: the output drops what is left once Ctrl-C or an ending signal has come or the
// giving back has waited its time, and the next frame is then drawn whole.
void Terminal::WriteAll(const char* bytes, std::size_t length) {
  if (!input_.Write({bytes, length})) full_redraw_ = true;
}

// The game waits, its state intact, until the terminal is large enough again. Ctrl-C ends the
// hold, and the console then ends the game. Returns whether it held.
bool Terminal::HoldWhileTooSmall(TypeAhead& queue) {
  Render();
  bool held = false;
  while (drawn_.too_small && queue.stop() == Stop::kNone) {
    held = true;
    Pump(kForever, queue);
    Render();
  }
  return held;
}

}  // namespace quintaro
