// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game in words on the page: the narrator's sentences for the page's live region, the
// picture's name and the key row's names, all handed across the page's contract.
#pragma once

#include <string>
#include <string_view>

#include "console/narration.h"
#include "narration/narrator.h"

namespace quintaro::web {

class WebWords final : public Narration {
 public:
  void Tell(const NarrationEvent& event) override;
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
  bool EntryOpen() const { return entry_open_; }
  // The page's setting: brief or full words, from the next sentence.
  void SetWording(words::Wording wording) { narrator_.SetWording(wording); }

 private:
  void Say(const words::Line& line);

  words::Narrator narrator_;
  bool entry_open_ = false;
  bool over_ = false;  // the session ended, and no other began yet
};

}  // namespace quintaro::web
