// The narration's sentences: one line per event of the game, the lines of one panel joined into
// one, the keys said at every choice, and the review a player asks for between events. Shared
// by every front end that says the game in words.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/narration.h"

namespace quintaro::words {

class Narrator {
 public:
  // The sentences `event` gives, in order. Panel lines are held and joined into one sentence
  // until an event that is no panel line comes, or Flush. Bet entry events give none: how the
  // entry is echoed is the front end's.
  std::vector<std::string> Take(const NarrationEvent& event);
  // The held panel's sentence, if any.
  std::optional<std::string> Flush();

  // The review. The last key-asking line again.
  std::string LastPrompt() const;
  // Both hands with their cards and totals: "You have 18: nine of hearts, nine of spades.
  // Dealer shows jack of diamonds."
  std::string Hands() const;
  // The bet and bankroll lines as last shown.
  std::string Money() const;

 private:
  struct Hand {
    std::vector<std::string> cards;
    int total = 0;
  };
  Hand& HandOf(CardOwner owner, int hand);
  std::string PromptSentence(const NarrationEvent& event) const;

  std::vector<std::string> held_;
  std::string last_prompt_;
  Hand player_;
  Hand split_[2];
  Hand dealer_;
  bool hole_turned_ = false;
  std::string bet_line_;
  std::string bankroll_line_;
};

}  // namespace quintaro::words
