// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game in words on the page: the narrator's sentences for the page's live region, the
// picture's name and the key row's names, all handed across the page's contract.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "console/narration.h"
#include "narration/narrator.h"

namespace quintaro::web {

// Until the page's first picture is on the screen what the game tells is held, in order, and
// said once the page calls PictureShown: building the words first would put the picture off. A
// key for the words, or a question about them, says what is held first.
class WebWords final : public Narration {
 public:
  void Tell(const NarrationEvent& event) override;
  // The page's first picture is on the screen: what was held is said, and nothing is held after.
  void PictureShown();
  // Says the panel held back, before the game waits.
  void Flush();
  // The page's first sentence, before anything told: how a screen reader plays it, with the
  // review keys.
  void Introduce();
  // A review key by KeyboardEvent.key ("F4"), answered at once and never passed to the game:
  // whether `key_name` is one.
  bool Review(std::string_view key_name);
  // The session is over: said with what the page offers next, the key row named for no prompt.
  void EndSession();
  // Whether the bet entry is open: the one place the game takes Tab.
  bool EntryOpen();
  // The page's setting: brief or full words, from the next sentence said.
  void SetWording(words::Wording wording) { narrator_.SetWording(wording); }

 private:
  void Speak(const NarrationEvent& event);
  void SayHeldPanel();
  void Say(const words::Line& line);

  words::Narrator narrator_;
  bool entry_open_ = false;
  bool over_ = false;  // the session ended, and no other began yet
  bool picture_shown_ = false;
  bool introduction_held_ = false;  // the first line, said before what was held after it
  // Until then: each event told, and after how many of them a screen was shown (and the panel
  // held back said). A list, so that each event is copied once and never moved: a vector's
  // growth would add every kind of event's moves to the module.
  std::list<NarrationEvent> held_;
  std::vector<std::size_t> shown_after_;
};

}  // namespace quintaro::web
