// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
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

// What a line asks of the player.
enum class Asks {
  kNothing,  // a statement
  kKey,      // the question of a wait for a key
  kEntry,    // the question of the bet entry, whose answer is typed after it on its line
};

// A line to say. A question about the cards comes with the state it asks about ("You have 13:
// ... Dealer shows ..."), which a terminal writes on a line of its own before the question.
struct Line {
  std::string text;
  Asks asks = Asks::kNothing;
  std::string state = {};
  friend bool operator==(const Line&, const Line&) = default;
};

// Full words say every panel and question whole; brief words say a fixed explanation once a
// session, and a question once heard in full in its short form ("A hit, B stand, ...").
enum class Wording { kFull, kBrief };

class Narrator {
 public:
  explicit Narrator(Wording wording = Wording::kFull) : wording_(wording) {}
  Wording wording() const { return wording_; }
  // Takes effect from the next sentence; what has been heard so far counts as heard.
  void SetWording(Wording wording) { wording_ = wording; }

  // The lines `event` gives, in order. Panel lines are held until an event that is no panel
  // line comes, or Flush, and said as their sentences, one line. A prompt's question is held until
  // the game waits, so that it is said last, after what is drawn with it; at a wait it is said
  // again when anything was said after it, and a wait for any key that the screen asks nothing for
  // says that any key goes on. Bet entry events give none: how the entry is echoed is the front
  // end's.
  std::vector<Line> Take(const NarrationEvent& event);
  // The held panel's sentence, if any.
  std::optional<std::string> Flush();

  // The review. The question the game asks now, in full words.
  Line Question() const;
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
  Hand& HandOf(CardOwner owner, int hand);
  Line QuestionOf(const told::Prompt& prompt) const;
  Line BriefQuestionOf(const told::Prompt& prompt, const Line& in_full) const;
  // The lines of each kind of event after the held panel's: one overload a kind.
  void Tell(const told::Screen& screen, std::vector<Line>& out);
  void Tell(const told::Card& card, std::vector<Line>& out);
  void Tell(const told::HoleCard& hole, std::vector<Line>& out);
  void Tell(const told::HandsSplit& split, std::vector<Line>& out);
  void Tell(const told::Banner& banner, std::vector<Line>& out);
  void Tell(const told::Stake& stake, std::vector<Line>& out);
  void Tell(const told::Result& result, std::vector<Line>& out);
  void Tell(const told::Prompt& prompt, std::vector<Line>& out);
  void Tell(const told::Wait& wait, std::vector<Line>& out);
  void Tell(const told::BetCeiling& ceiling, std::vector<Line>& out);
  void Tell(const told::BankrollExceeded& exceeded, std::vector<Line>& out);
  void Tell(const told::Table& table, std::vector<Line>& out);
  void Tell(const told::Panel& panel, std::vector<Line>& out);
  void Tell(const told::Entry& entry, std::vector<Line>& out);
  void Say(std::string sentence, std::vector<Line>& out);
  void ForgetTheTable();
  // Whether brief words leave out `sentence` of this kind, having said it before; notes it said.
  bool HeardBefore(std::set<std::string>& heard, const std::string& sentence);
  // Drawn texts said as their sentences, a fixed explanation left out when brief words heard it.
  std::string Sentences(const std::vector<std::string>& texts, const std::vector<PanelStop>& stops);

  Wording wording_;
  std::vector<std::string> held_;  // the panel's lines, and where each ends a sentence
  std::vector<PanelStop> held_stops_;
  std::set<std::string> explained_;        // the fixed explanations said this session
  std::set<std::string> questions_heard_;  // the questions said in full this session
  std::optional<Line> question_;
  Line asked_;               // the question as said at its waits: in full, or short in brief words
  bool asked_last_ = false;  // nothing was said since the question
  Hand player_;
  Hand split_[2];
  Hand dealer_;
  bool hole_turned_ = false;
  std::string bet_line_;
  std::string bankroll_line_;  // as the score box shows it now
  std::string bankroll_said_;  // as last said: the line drawn again with every table is said
                               // when it changes
};

// The bet entry as it stands, for a front end with no line to echo it on: "Your bet so far: 15."
// or "Your bet is empty."
std::string EntrySentence(const std::string& typed);

// A hand's total as said: "18", or "soft 18" when an ace counts 11.
std::string TotalSaid(int total, bool soft);

}  // namespace quintaro::words
