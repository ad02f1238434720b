// The game in words on the page: the narrator's sentences for the page's live region, the
// picture's name and the key row's names, all handed across the page's contract.
#pragma once

#include "console/narration.h"
#include "narration/narrator.h"

namespace quintaro::web {

class WebWords final : public Narration {
 public:
  void Tell(const NarrationEvent& event) override;
  // Says the panel held back, before the game waits.
  void Flush();
  // Whether the bet entry is open: the one place the game takes Tab.
  bool EntryOpen() const { return entry_open_; }
  // The page's setting: brief or full words, from the next sentence.
  void SetWording(words::Wording wording) { narrator_.SetWording(wording); }

 private:
  words::Narrator narrator_;
  bool entry_open_ = false;
};

}  // namespace quintaro::web
