// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal as both terminal front ends take it: raw keys one at a time through the key
// decoder, the game's modes and the shell's, the signals, every wait one ppoll on the keyboard
// and the signal pipe, suspend and continue, and the output, which reads the keyboard while a
// write waits. A front end keeps only what it writes: frames or lines.
#pragma once

#include <termios.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/devices.h"
#include "console/type_ahead.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_output.h"

namespace quintaro::terminal {

// The terminal's size as it says it.
struct WindowSize {
  int rows = 0;
  int cols = 0;
};

class RawInput {
 public:
  // What a wait brought that the front end answers with its own screen or lines.
  struct Woken {
    int ending_signal = 0;   // the game ends by this signal (SIGHUP: the terminal went away)
    bool stopping = false;   // Ctrl-Z: the front end gives its screen back, then calls Suspend
    bool continued = false;  // the terminal is the game's again, its modes set: after Suspend,
                             // or after a stop from outside
    bool resized = false;    // the terminal's size may have changed (after a continue too)
  };
  // A key the front end keeps for itself (never the game's): true when `key` was one, taken.
  using KeepKey = std::function<bool(const KeyText& key)>;

  // Takes the keyboard on `in_fd` (the signal handlers installed first) and the output on
  // `out_fd`, and sets the game's modes. `keys` are the terminal description's sequences;
  // `toggle_sound` runs on F12; `restore_bytes` are what the crash handler writes to give the
  // screen back. A keyboard that is no terminal (a pipe) keeps its modes.
  RawInput(Clock& clock, int in_fd, int out_fd, std::vector<KeySequence> keys,
           std::function<void()> toggle_sound, const std::string& restore_bytes, KeepKey keep = {});
  ~RawInput();
  RawInput(const RawInput&) = delete;
  RawInput& operator=(const RawInput&) = delete;

  // Sleeps until input, a signal, `until` or the decoder's deadline (a lone Esc told from a key
  // sequence); types the keys that came into `queue` (but those kept, F12 and the terminal's
  // answers) and says what else came. A write that waited may have seen the game's end first.
  Woken Wait(double until, TypeAhead& queue);
  // Gives the terminal its modes back, stops the process as Ctrl-Z would, and takes the
  // terminal again once it is continued.
  void Suspend();
  // The game's modes: keys one at a time without echo.
  void TakeModes();
  // The modes as the game found them.
  void GiveModes();

  // Writes through the output (see TerminalOutput::Write).
  bool Write(std::string_view bytes) { return output_.Write(bytes); }
  // Whether the last write stopped short.
  bool cut_short() const { return output_.cut_short(); }
  // Whether the terminal answered that it has synchronized output.
  bool sync_output() const { return sync_output_; }
  // The terminal's size, from the output's side or the keyboard's; nothing when neither says.
  std::optional<WindowSize> Size() const;

  // The front end gives the terminal back: its last writes wait kRestoreWriteSeconds at most.
  void GivingBack();
  // The modes as they were, the signal handlers removed, the output's description closed.
  void Release();

 private:
  void TakeEvents(TypeAhead& queue);

  Clock& clock_;
  int in_fd_;
  std::function<void()> toggle_sound_;
  KeepKey keep_;
  termios original_modes_{};
  bool have_modes_ = false;
  bool released_ = false;
  bool sync_output_ = false;
  KeyDecoder decoder_;
  TerminalOutput output_;
};

// Gives the terminal back through the front end's Restore, then lets `signo` end the process.
[[noreturn]] void EndBySignal(FrontEnd& front_end, int signo);

}  // namespace quintaro::terminal
