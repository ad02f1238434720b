// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The raw keyboard of the terminal front ends: one set of modes, the signals read from their
// pipe, and the decoder's events handed to the game's queue.
#include "platform/terminal/raw_input.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_wait.h"

namespace quintaro::terminal {

RawInput::RawInput(Clock& clock, int in_fd, int out_fd, std::vector<KeySequence> keys,
                   std::function<void()> toggle_sound, const std::string& restore_bytes,
                   KeepKey keep)
    : clock_(clock),
      in_fd_(in_fd),
      toggle_sound_(std::move(toggle_sound)),
      keep_(std::move(keep)),
      decoder_(std::move(keys), EscapeDelaySeconds(std::getenv("ESCDELAY"))),
      output_(clock, out_fd, in_fd, decoder_) {
  terminal_signals::Install();
  have_modes_ = tcgetattr(in_fd_, &original_modes_) == 0;
  if (have_modes_) {
    terminal_signals::PrepareCrashRestore(in_fd_, output_.fd(), original_modes_, restore_bytes);
  }
  TakeModes();
}

RawInput::~RawInput() {
  Release();
}

// Keys one at a time without echo, Enter as a carriage return whatever the terminal did with
// it (a terminal set to drop or translate carriage returns would keep Enter from the game).
// Ctrl-C, Ctrl-\, Ctrl-S, Ctrl-Q and Ctrl-V arrive as keys; Ctrl-Z still suspends. Output
// processing stays on, so a newline starts the next line.
void RawInput::TakeModes() {
  if (!have_modes_) return;
  termios modes = original_modes_;
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  modes.c_lflag |= ISIG;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  modes.c_cc[VINTR] = _POSIX_VDISABLE;
  modes.c_cc[VQUIT] = _POSIX_VDISABLE;
  tcsetattr(in_fd_, TCSANOW, &modes);
}

void RawInput::GiveModes() {
  if (have_modes_) tcsetattr(in_fd_, TCSANOW, &original_modes_);
}

void RawInput::GivingBack() {
  output_.GivingBack(kRestoreWriteSeconds);
}

void RawInput::Release() {
  if (released_) return;
  released_ = true;
  GiveModes();
  terminal_signals::Uninstall();
  output_.Close();
}

RawInput::Woken RawInput::Wait(double until, TypeAhead& queue) {
  Woken woken{.ending_signal = output_.ending_signal()};
  if (woken.ending_signal != 0) return woken;
  const WaitSaw saw = WaitAndRead(in_fd_, decoder_, clock_, until);
  if (saw.signals) {
    for (int signo : terminal_signals::Take()) {
      switch (signo) {
        case SIGWINCH:
          woken.resized = true;
          break;
        case SIGTSTP:
          // Suspend, which the front end calls, returns once the process is continued.
          woken.stopping = woken.continued = woken.resized = true;
          break;
        case SIGCONT:
          TakeModes();
          woken.continued = woken.resized = true;
          break;
        default:
          if (woken.ending_signal == 0) woken.ending_signal = signo;
      }
    }
  }
  if (saw.input_ended && woken.ending_signal == 0) woken.ending_signal = SIGHUP;
  TakeEvents(queue);
  return woken;
}

void RawInput::Suspend() {
  GiveModes();
  terminal_signals::StopSelf();
  TakeModes();
}

void RawInput::TakeEvents(TypeAhead& queue) {
  while (decoder_.HasEvent()) {
    KeyEvent event = decoder_.TakeEvent();
    switch (event.kind) {
      case KeyEvent::Kind::kKey:
        if (!keep_ || !keep_(event.key)) queue.Type(std::move(event.key));
        break;
      case KeyEvent::Kind::kToggleSound:
        if (toggle_sound_) toggle_sound_();
        break;
      case KeyEvent::Kind::kSyncOutput:
        sync_output_ = event.supported;
        break;
    }
  }
}

std::optional<WindowSize> RawInput::Size() const {
  for (int fd : {output_.fd(), in_fd_}) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
      return WindowSize{.rows = size.ws_row, .cols = size.ws_col};
    }
  }
  return std::nullopt;
}

void EndBySignal(FrontEnd& front_end, int signo) {
  front_end.Restore();
  terminal_signals::RaiseDefault(signo);
}

}  // namespace quintaro::terminal
