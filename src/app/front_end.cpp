// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The choice between the front ends, and their opening.
#include "app/front_end.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/terminal/terminal_front_end.h"
#include "platform/terminal/words_terminal.h"
#include "platform/window/window_front_end.h"

namespace quintaro {
namespace {

// A variable that is set but empty counts as no display. Nothing is connected to here, so opening
// the window can still fail later.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// Turns a check into the form `FrontEndChoice::refusal` uses: empty when it passed, otherwise its
// error text.
std::string RefusalOf(const Result<void>& check) {
  return check ? std::string() : check.error();
}

// Unwraps and wraps again because the two results hold different pointer types. The error text
// passes through unchanged, and ownership of the window moves to the caller as a `FrontEnd`.
Result<std::unique_ptr<FrontEnd>> OpenWindowFrontEnd(const std::string& font_path, Clock& clock,
                                                     std::function<void()> toggle_sound) {
  window::WindowOptions options;
  options.font_path = font_path;
  options.toggle_sound = std::move(toggle_sound);
  Result<std::unique_ptr<window::WindowFrontEnd>> window = window::OpenWindow(options, clock);
  if (!window) return Failure{window.error()};
  return std::unique_ptr<FrontEnd>(std::move(*window));
}

}  // namespace

// Order is precedence: `--window` returns before the environment is read, so it wins over
// `QUINTARO_WORDS`, and words mode is settled before the full-screen terminal is checked.
FrontEndChoice ChooseFrontEnd(const CommandLine& line) {
  FrontEndChoice choice;
  choice.font_path = line.font_path;
  choice.brief_words = line.brief_words;
  if (line.window) {
    choice.kind = FrontEndKind::kWindow;
    return choice;
  }
  // `getenv` gives null for a variable that isn't set, so `WordsWanted` has to accept null for
  // both.
  if (WordsWanted(line.words, std::getenv("TERM"), std::getenv("QUINTARO_WORDS"))) {
    choice.kind = FrontEndKind::kWords;
    choice.refusal = RefusalOf(CheckWordsTerminal());
    return choice;
  }
  choice.kind = FrontEndKind::kTerminal;
  choice.refusal = RefusalOf(CheckTerminal());
  // Started from a desktop menu: no terminal at all, but a display to open a window on.
  if (!choice.refusal.empty() && !isatty(STDIN_FILENO) && !isatty(STDOUT_FILENO) && HasDisplay()) {
    choice.kind = FrontEndKind::kWindow;
    // `RunProgram` exits on any refusal that isn't empty, so changing the kind alone would not
    // open the window.
    choice.refusal.clear();
  }
  return choice;
}

// Only one case runs, so `toggle_sound` is moved at most once.
Result<std::unique_ptr<FrontEnd>> OpenFrontEnd(const FrontEndChoice& choice, Clock& clock,
                                               std::function<void()> toggle_sound) {
  switch (choice.kind) {
    case FrontEndKind::kTerminal:
      return OpenTerminal(clock, std::move(toggle_sound));
    case FrontEndKind::kWords:
      return OpenWordsTerminal(clock, std::move(toggle_sound), STDIN_FILENO, STDOUT_FILENO,
                               choice.brief_words ? words::Wording::kBrief : words::Wording::kFull);
    case FrontEndKind::kWindow:
      return OpenWindowFrontEnd(choice.font_path, clock, std::move(toggle_sound));
  }
  // Reached only if `kind` holds a value outside the enum, since each enumerator returns above.
  return Failure{"no such front end"};
}

}  // namespace quintaro
