// The narration's sentences: one line per event of the game, the lines of one panel said as the
// sentences they are, the keys said at every choice, and the review a player asks for between
// events. Shared by every front end that says the game in words.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/narration.h"

namespace quintaro::words {

// Full words say every panel and question whole; brief words say a fixed explanation once a
// session, and a question once heard in full in its short form ("A hit, B stand, ...").
enum class Wording { kFull, kBrief };

class Narrator {
 public:
  explicit Narrator(Wording wording = Wording::kFull) : wording_(wording) {}
  Wording wording() const { return wording_; }
  // Takes effect from the next sentence; what has been heard so far counts as heard.
  void SetWording(Wording wording) { wording_ = wording; }

  // The sentences `event` gives, in order. Panel lines are held until an event that is no
  // panel line comes, or Flush, and said as their sentences, one line. Bet entry events give
  // none: how the entry is echoed is the front end's.
  std::vector<std::string> Take(const NarrationEvent& event);
  // The held panel's sentence, if any.
  std::optional<std::string> Flush();

  // The review. The last key-asking line again, in full words.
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
    bool soft = false;
  };
  struct HeldLine {
    std::string text;
    PanelStop stop;
  };
  Hand& HandOf(CardOwner owner, int hand);
  std::string BriefPrompt(const NarrationEvent& event) const;
  // Whether brief words leave out `sentence` of this kind, having said it before; notes it said.
  bool HeardBefore(std::set<std::string>& heard, const std::string& sentence);

  Wording wording_;
  std::vector<HeldLine> held_;
  std::set<std::string> explained_;  // the fixed explanations said this session
  std::set<std::string> asked_;      // the questions said in full this session
  std::string last_prompt_;
  Hand player_;
  Hand split_[2];
  Hand dealer_;
  bool hole_turned_ = false;
  std::string bet_line_;
  std::string bankroll_line_;
};

// The bet entry as it stands, for a front end with no line to echo it on: "Your bet so far: 15."
// or "Your bet is empty."
std::string EntrySentence(const std::string& typed);

// A hand's total as said: "18", or "soft 18" when an ace counts 11.
std::string TotalSaid(int total, bool soft);

}  // namespace quintaro::words
