// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal in words: the narration's sentences written as lines broken to the terminal's
// width, the question last and under the cursor; the raw input reads the keys, the review keys
// kept here.
#include "platform/terminal/words_front_end.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "narration/narration_words.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/words_terminal.h"

namespace quintaro {

namespace {

// Characters as a terminal counts them: every byte but the continuation bytes of UTF-8.
std::size_t Columns(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

std::string WordWrapped(std::string_view line, int width) {
  const auto room = static_cast<std::size_t>(std::max(width, 1));
  std::string out;
  std::size_t row = 0;  // columns used on the row being filled
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t end = line.find(' ', at);
    if (end == std::string_view::npos) end = line.size();
    std::string_view word = line.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (row > 0 && row + 1 + Columns(word) <= room) {
      out += ' ';
      ++row;
    } else if (row > 0) {
      out += '\n';
      row = 0;
    }
    // A word wider than a whole row cannot be kept whole.
    while (Columns(word) > room - row) {
      std::size_t cut = 0;
      for (std::size_t n = 0; cut < word.size() && n < room - row; ++n) {
        do ++cut;
        while (cut < word.size() && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80);
      }
      out += word.substr(0, cut);
      out += '\n';
      word.remove_prefix(cut);
      row = 0;
    }
    out += word;
    row += Columns(word);
  }
  return out;
}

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
                                                    int out_fd, words::Wording wording) {
  return std::unique_ptr<FrontEnd>(
      std::make_unique<WordsFrontEnd>(clock, std::move(toggle_sound), in_fd, out_fd, wording));
}

WordsFrontEnd::WordsFrontEnd(Clock& clock, std::function<void()> toggle_sound, int in_fd,
                             int out_fd, words::Wording wording)
    : clock_(clock),
      input_(clock, in_fd, out_fd, {}, std::move(toggle_sound), "",
             [this](const KeyText& key) { return Review(key); }),
      glyphs_(terminal::LocaleGlyphs()) {
  ReadWidth();
  narrator_.SetWording(wording);
  std::string intro(kWordsIntro);
  if (wording == words::Wording::kBrief) intro.append(" ").append(words::kBriefWordsOn);
  SayLine(intro);
}

WordsFrontEnd::~WordsFrontEnd() {
  Restore();
}

bool WordsFrontEnd::Restore() {
  if (restored_) return false;
  restored_ = true;
  input_.GivingBack();
  if (std::optional<std::string> held = narrator_.Flush()) SayLine(*held);
  // The shell goes on at the start of a line, also after a line the terminal did not take.
  if (open_ != OpenLine::kNone || input_.cut_short()) Write("\n");
  open_ = OpenLine::kNone;
  input_.Release();
  return false;
}

// Never blocks in the kernel: behind a terminal that stops reading, an ending signal or Ctrl-C
// still ends the game. A line given up is lost.
void WordsFrontEnd::Write(std::string_view bytes) {
  input_.Write(bytes);
}

// The terminal's width, or the usual 80 when it does not say.
void WordsFrontEnd::ReadWidth() {
  const std::optional<terminal::WindowSize> size = input_.Size();
  width_ = size ? size->cols : kDefaultLineWidth;
}

// A whole line, broken to the width. An open bet entry is closed first and said again after it,
// so that what is typed next follows its prompt; after an open question the line starts below.
void WordsFrontEnd::SayLine(const std::string& line) {
  const std::string rows = WordWrapped(line, width_);
  switch (open_) {
    case OpenLine::kEntry:
      Write("\n" + rows + "\n" + entry_prompt_ + Shown(entry_text_));
      return;
    case OpenLine::kQuestion:
      Write("\n" + rows + "\n");
      break;
    case OpenLine::kNone:
      Write(rows + "\n");
      break;
  }
  open_ = OpenLine::kNone;
}

// The question is written without its line end, so that the cursor, which a braille display
// follows, waits on it; the bet entry's answer is typed after it.
void WordsFrontEnd::Ask(const words::Line& question) {
  if (!question.state.empty()) SayLine(question.state);
  std::string rows = WordWrapped(question.text, width_);
  if (question.asks == words::Asks::kEntry) rows += ' ';
  Write((open_ == OpenLine::kNone ? "" : "\n") + rows);
  if (question.asks == words::Asks::kEntry) {
    open_ = OpenLine::kEntry;
    entry_prompt_ = rows;
    entry_text_.clear();
  } else {
    open_ = OpenLine::kQuestion;
  }
}

// A review's answer stays under the cursor like a question, except during the bet entry, which
// keeps its line.
void WordsFrontEnd::Answer(const words::Line& answer) {
  if (open_ == OpenLine::kEntry) {
    if (!answer.state.empty()) SayLine(answer.state);
    SayLine(answer.text);
    return;
  }
  Ask({.text = answer.text, .asks = words::Asks::kKey, .state = answer.state});
}

void WordsFrontEnd::Show(const Grid& /*grid*/) {
  if (std::optional<std::string> held = narrator_.Flush()) SayLine(*held);
}

void WordsFrontEnd::Tell(const NarrationEvent& event) {
  if (const auto* entry = std::get_if<told::Entry>(&event)) SayEntry(*entry);
  for (const words::Line& line : narrator_.Take(event)) {
    if (line.asks == words::Asks::kNothing) {
      SayLine(line.text);
    } else {
      Ask(line);
    }
  }
}

// The entry's codes as the full-screen front end draws them: what was typed never reaches the
// terminal as a control (a cent sign is code 9B, the 8-bit CSI).
std::string WordsFrontEnd::Shown(std::string_view codes) const {
  return terminal::ShownText(codes, glyphs_);
}

// The echo of the bet entry: a character typed is written, Backspace erases the last one on
// the line, and any other edit says the whole entry again on a new line.
void WordsFrontEnd::SayEntry(const told::Entry& entry) {
  if (open_ != OpenLine::kEntry) return;
  const std::string& text = entry.text;
  switch (entry.edit) {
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
      open_ = OpenLine::kNone;
      break;
  }
  entry_text_ = text;
}

// The review keys answer at once, whatever the game waits for.
bool WordsFrontEnd::Review(const KeyText& key) {
  if (key == ScanKey(kRepeatPromptScan)) {
    Answer(narrator_.Question());
  } else if (key == ScanKey(kHandsScan)) {
    Answer({narrator_.Hands()});
  } else if (key == KeyText(1, kMoneyKey)) {
    Answer({narrator_.Money()});
  } else if (key == KeyText(1, kWordingKey)) {
    const bool brief = narrator_.wording() == words::Wording::kBrief;
    narrator_.SetWording(brief ? words::Wording::kFull : words::Wording::kBrief);
    Answer({std::string(brief ? words::kBriefWordsOff : words::kBriefWordsOn)});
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

// Sleeps until input, a signal, `until` or the decoder's deadline, and answers what came.
void WordsFrontEnd::Pump(double until, TypeAhead& queue) {
  const terminal::RawInput::Woken woken = input_.Wait(until, queue);
  if (woken.ending_signal != 0) terminal::EndBySignal(*this, woken.ending_signal);
  if (woken.stopping) input_.Suspend();
  if (woken.resized) ReadWidth();  // the lines said from now on are broken to the new width
}

}  // namespace quintaro
