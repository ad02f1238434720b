// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The narration's sentences and names, to the page.
#include "platform/web/web_words.h"

#include <optional>
#include <string>
#include <vector>

#include "narration/labels.h"
#include "narration/narration_words.h"
#include "platform/web/page_calls.h"

namespace quintaro::web {
namespace {

// The review keys, the browser's own keys avoided: F4 and F9 as in the terminal's words, and F8
// for the money where the terminal has Ctrl-R, which reloads a page.
enum class Review { kQuestion, kHands, kMoney };
struct ReviewKey {
  std::string_view key_name;
  Review review;
};
constexpr ReviewKey kReviewKeys[] = {
    {"F4", Review::kQuestion},
    {"F9", Review::kHands},
    {"F8", Review::kMoney},
};

constexpr std::string_view kIntroduction =
    "Screen readers: the game takes its keys here; F4 says the question again, F9 both hands, "
    "F8 the bet and bankroll.";
constexpr std::string_view kGameOver = "The game is over. Play again starts a new game.";
constexpr std::string_view kEndedScreen = "The game's screen: empty, the game is over";

void SayKeyNames(const told::Prompt& prompt) {
  const words::KeyNames names = words::NamesOfKeys(prompt);
  std::string listed;
  for (const words::KeyName& key : names.named) listed += key.key + '\t' + key.name + '\n';
  page_key_names(listed.c_str(), names.others.c_str(), names.others_taken ? 1 : 0);
}

}  // namespace

void WebWords::PictureShown() {
  if (picture_shown_) return;
  picture_shown_ = true;
  if (introduction_held_) Introduce();
  std::size_t told = 0;
  auto shown = shown_after_.begin();
  const auto say_panels = [&] {
    for (; shown != shown_after_.end() && *shown == told; ++shown) SayHeldPanel();
  };
  for (const NarrationEvent& event : held_) {
    say_panels();
    Speak(event);
    ++told;
  }
  say_panels();
  held_.clear();
  shown_after_.clear();
}

void WebWords::Tell(const NarrationEvent& event) {
  if (picture_shown_) {
    Speak(event);
  } else {
    held_.push_back(event);
  }
}

void WebWords::Speak(const NarrationEvent& event) {
  over_ = false;
  if (const auto* entry = std::get_if<told::Entry>(&event)) {
    // The bet as it stands after each edit: the page has no line to echo it on.
    if (entry->edit == EntryEdit::kEnded) {
      entry_open_ = false;
    } else if (entry->edit != EntryEdit::kNone) {
      page_say(words::EntrySentence(entry->text).c_str());
    }
  }
  for (const words::Line& line : narrator_.Take(event)) Say(line);
  if (std::optional<std::string> label = words::ScreenLabel(event)) page_screen(label->c_str());
  if (const auto* prompt = std::get_if<told::Prompt>(&event)) {
    entry_open_ = prompt->entry;
    SayKeyNames(*prompt);
  }
  // What was said since the last wait is one step, given to the live region as one entry: a
  // screen reader speaks it whole and in order.
  if (std::holds_alternative<told::Wait>(event)) page_step_said();
}

// The live region keeps whole sentences: a question with the state of the cards it asks about.
void WebWords::Say(const words::Line& line) {
  const std::string sentence = line.state.empty() ? line.text : line.state + " " + line.text;
  page_say(sentence.c_str());
}

void WebWords::Introduce() {
  introduction_held_ = !picture_shown_;
  if (picture_shown_) page_say(std::string(kIntroduction).c_str());
}

bool WebWords::EntryOpen() {
  PictureShown();
  return entry_open_;
}

bool WebWords::Review(std::string_view key_name) {
  PictureShown();
  for (const ReviewKey& key : kReviewKeys) {
    if (key.key_name != key_name) continue;
    switch (key.review) {
      case Review::kQuestion:
        if (over_) {
          page_say(std::string(kGameOver).c_str());
        } else {
          Say(narrator_.Question());
        }
        break;
      case Review::kHands:
        page_say(narrator_.Hands().c_str());
        break;
      case Review::kMoney:
        page_say(narrator_.Money().c_str());
        break;
    }
    page_step_said();
    return true;
  }
  return false;
}

void WebWords::EndSession() {
  PictureShown();
  Flush();
  page_say(std::string(kGameOver).c_str());
  page_step_said();
  page_screen(std::string(kEndedScreen).c_str());
  page_key_names("", "", 0);
  entry_open_ = false;
  over_ = true;
}

void WebWords::Flush() {
  if (picture_shown_) {
    SayHeldPanel();
  } else {
    shown_after_.push_back(held_.size());
  }
}

void WebWords::SayHeldPanel() {
  if (std::optional<std::string> held = narrator_.Flush()) page_say(held->c_str());
}

}  // namespace quintaro::web
