// The terminal in words: raw keys through the key decoder, the narration's sentences written
// one line each, and every wait one ppoll on the input and the signal pipe.
#include "platform/terminal/words_front_end.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "narration/narration_words.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_wait.h"
#include "platform/terminal/words_terminal.h"

namespace quintaro {

using terminal::KeyEvent;

bool WordsWanted(bool asked, const char* term_env, const char* words_env) {
  if (asked) return true;
  if (words_env != nullptr && std::strcmp(words_env, "1") == 0) return true;
  return term_env != nullptr && std::strcmp(term_env, "dumb") == 0;
}

Result<void> CheckWordsTerminal() {
  if (isatty(STDIN_FILENO) == 0) {
    return Failure{"the game in words reads its keys from a terminal (stdin must be one)"};
  }
  return {};
}

Result<std::unique_ptr<FrontEnd>> OpenWordsTerminal(Clock& clock,
                                                    std::function<void()> toggle_sound, int in_fd,
                                                    int out_fd) {
  return std::unique_ptr<FrontEnd>(
      std::make_unique<WordsFrontEnd>(clock, std::move(toggle_sound), in_fd, out_fd));
}

WordsFrontEnd::WordsFrontEnd(Clock& clock, std::function<void()> toggle_sound, int in_fd,
                             int out_fd)
    : clock_(clock),
      toggle_sound_(std::move(toggle_sound)),
      in_fd_(in_fd),
      glyphs_(terminal::LocaleGlyphs()),
      decoder_({}, terminal::EscapeDelaySeconds(std::getenv("ESCDELAY"))),
      output_(clock, out_fd, in_fd, decoder_) {
  have_modes_ = tcgetattr(in_fd_, &original_modes_) == 0;
  terminal_signals::Install();
  if (have_modes_) {
    terminal_signals::PrepareCrashRestore(in_fd_, output_.fd(), original_modes_, "");
  }
  SetModes();
  SayLine(std::string(kWordsIntro));
}

WordsFrontEnd::~WordsFrontEnd() {
  Restore();
}

// Keys one at a time without echo; Ctrl-C, Ctrl-\, Ctrl-S and Ctrl-Q arrive as keys, Ctrl-Z
// still suspends. Output processing stays on, so a newline starts the next line.
void WordsFrontEnd::SetModes() {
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

bool WordsFrontEnd::Restore() {
  if (restored_) return false;
  restored_ = true;
  output_.GivingBack(terminal::kRestoreWriteSeconds);
  if (std::optional<std::string> held = narrator_.Flush()) SayLine(*held);
  // The shell goes on at the start of a line, also after a line the terminal did not take.
  if (entry_open_ || output_.cut_short()) Write("\n");
  entry_open_ = false;
  if (have_modes_) tcsetattr(in_fd_, TCSANOW, &original_modes_);
  terminal_signals::Uninstall();
  output_.Close();
  return false;
}

// Never blocks in the kernel: behind a terminal that stops reading, an ending signal or Ctrl-C
// still ends the game. A line given up is lost.
void WordsFrontEnd::Write(std::string_view bytes) {
  output_.Write(bytes);
}

// A whole line. An open bet entry is closed first and said again after it, so that what is
// typed next follows its prompt.
void WordsFrontEnd::SayLine(const std::string& line) {
  if (entry_open_) {
    Write("\n" + line + "\n" + entry_prompt_ + Shown(entry_text_));
    return;
  }
  Write(line + "\n");
}

void WordsFrontEnd::Show(const Grid& /*grid*/) {
  if (std::optional<std::string> held = narrator_.Flush()) SayLine(*held);
}

void WordsFrontEnd::Tell(const NarrationEvent& event) {
  if (event.kind == NarrationKind::kEntry) {
    SayEntry(event);
    return;
  }
  std::vector<std::string> lines = narrator_.Take(event);
  if (event.kind == NarrationKind::kPrompt && event.entry && !lines.empty()) {
    // The bet is typed on the prompt's own line.
    const std::string prompt = lines.back() + " ";
    lines.pop_back();
    for (const std::string& line : lines) SayLine(line);
    if (entry_open_) Write("\n");
    entry_open_ = true;
    entry_prompt_ = prompt;
    entry_text_.clear();
    Write(prompt);
    return;
  }
  for (const std::string& line : lines) SayLine(line);
}

// The entry's codes as the full-screen front end draws them: what was typed never reaches the
// terminal as a control (a cent sign is code 9B, the 8-bit CSI).
std::string WordsFrontEnd::Shown(std::string_view codes) const {
  return terminal::ShownText(codes, glyphs_);
}

// The echo of the bet entry: a character typed is written, Backspace erases the last one on
// the line, and any other edit says the whole entry again on a new line.
void WordsFrontEnd::SayEntry(const NarrationEvent& event) {
  if (!entry_open_) return;
  const std::string text = event.texts.empty() ? std::string() : event.texts[0];
  switch (event.edit) {
    case EntryEdit::kNone:
      return;
    case EntryEdit::kTyped:
      Write(Shown(std::string_view(text).substr(text.size() - 1)));
      break;
    case EntryEdit::kErased:
      Write("\b \b");
      break;
    case EntryEdit::kOther:
      entry_prompt_ = std::string(words::kBetSoFar);
      Write("\n" + entry_prompt_ + Shown(text));
      break;
    case EntryEdit::kEnded:
      Write("\n");
      entry_open_ = false;
      break;
  }
  entry_text_ = text;
}

// The review keys answer at once, whatever the game waits for.
bool WordsFrontEnd::Review(const KeyText& key) {
  if (key == ScanKey(kRepeatPromptScan)) {
    SayLine(narrator_.LastPrompt());
  } else if (key == ScanKey(kHandsScan)) {
    SayLine(narrator_.Hands());
  } else if (key == KeyText(1, kMoneyKey)) {
    SayLine(narrator_.Money());
  } else {
    return false;
  }
  return true;
}

void WordsFrontEnd::Collect(TypeAhead& queue) {
  Pump(clock_.MonotonicSeconds(), queue);
}

void WordsFrontEnd::WaitForInput(double until, WakeOnKey /*wake*/, TypeAhead& queue) {
  if (queue.stop() != Stop::kNone) return;
  Pump(until, queue);
}

// Sleeps until input, a signal, `until` or the decoder's deadline, and handles what came.
void WordsFrontEnd::Pump(double until, TypeAhead& queue) {
  // A write that waited for the terminal may have seen the game's end.
  if (const int signo = output_.ending_signal(); signo != 0) EndBySignal(signo);
  terminal::WaitAndRead(in_fd_, decoder_, clock_, until,
                        {.take_signals = [this] { HandleSignals(); },
                         .end_by_signal = [this](int signo) { EndBySignal(signo); }});
  TakeEvents(queue);
}

void WordsFrontEnd::TakeEvents(TypeAhead& queue) {
  while (decoder_.HasEvent()) {
    KeyEvent event = decoder_.TakeEvent();
    switch (event.kind) {
      case KeyEvent::Kind::kKey:
        if (!Review(event.key)) queue.Type(std::move(event.key));
        break;
      case KeyEvent::Kind::kToggleSound:
        if (toggle_sound_) toggle_sound_();
        break;
      case KeyEvent::Kind::kSyncOutput:
        break;
    }
  }
}

void WordsFrontEnd::HandleSignals() {
  for (int signo : terminal_signals::Take()) {
    switch (signo) {
      case SIGWINCH:
        break;  // lines have no size
      case SIGTSTP:
        if (have_modes_) tcsetattr(in_fd_, TCSANOW, &original_modes_);
        terminal_signals::StopSelf();
        SetModes();
        break;
      case SIGCONT:
        SetModes();
        break;
      default:
        EndBySignal(signo);
    }
  }
}

void WordsFrontEnd::EndBySignal(int signo) {
  Restore();
  terminal_signals::RaiseDefault(signo);
}

}  // namespace quintaro
