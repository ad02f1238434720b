// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game in words on the page: the narrator's sentences for the page's live region, the
// picture's name and the key row's names, all handed across the page's contract.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/narration.h"
#include "narration/narrator.h"

namespace quintaro::web {

// Until the page's first picture is on the screen the words are held, in order, and said once
// the page calls PictureShown: building them first would put the picture off. A key for the
// words, or a question about them, says what is held first.
class WebWords final : public Narration {
 public:
  void Tell(const NarrationEvent& event) override;
  // The page's first picture is on the screen: what was held is said, and nothing is held after.
  void PictureShown();
  // Says the panel held back, before the game waits.
  void Flush();
  // The page's first sentence: how a screen reader plays it, with the review keys.
  void Introduce();
  // A review key by KeyboardEvent.key ("F4"), answered at once and never passed to the game:
  // whether `key_name` is one.
  bool Review(std::string_view key_name);
  // The session is over: said with what the page offers next, the key row named for no prompt.
  void EndSession();
  // Whether the bet entry is open: the one place the game takes Tab.
  bool EntryOpen();
  // The page's setting: brief or full words, from the next sentence.
  void SetWording(words::Wording wording);

 private:
  // `say` now, or once the first picture is shown.
  void SayOrHold(std::function<void()> say);
  void Speak(const NarrationEvent& event);
  void Say(const words::Line& line);

  words::Narrator narrator_;
  bool entry_open_ = false;
  bool over_ = false;  // the session ended, and no other began yet
  bool picture_shown_ = false;
  std::vector<std::function<void()>> held_;
};

}  // namespace quintaro::web
