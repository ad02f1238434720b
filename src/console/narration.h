// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game told in events for a player who does not see the screen: what a sighted player
// learns from the table, reported where the game draws it, and the device that takes it.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "console/card_types.h"

namespace quintaro {

enum class CardOwner { kDealer, kPlayer };

// Where a panel line ends a sentence, kept beside the panel's texts: a line that ends a plain
// sentence, or one that ends a fixed explanation (said once a session in brief words).
enum class PanelStop { kNone, kSentence, kExplanation };

// A key a prompt takes, and what it does, as the screen says it ("A", "HIT THESE CARDS").
// An empty key stands for any key.
struct PromptKey {
  std::string key;
  std::string meaning;
  friend bool operator==(const PromptKey&, const PromptKey&) = default;
};

// What an entry key did to the bet entry, as far as an echo needs to know.
enum class EntryEdit { kNone, kTyped, kErased, kOther, kEnded };

// The kinds of event, each with only its own fields. Texts are as the screen holds them, in
// code page 437.
namespace told {

// A full screen shown: its title and texts, and where each text ends a sentence (a text
// without one runs on).
struct Screen {
  std::vector<std::string> texts = {};
  std::vector<PanelStop> stops = {};
  friend bool operator==(const Screen&, const Screen&) = default;
};

// A card dealt face up, as the dealing code knows it: whose hand it goes to (`hand` 1 or 2 for
// a hand of a split, 0 otherwise), its number in that hand from 1, and the hand's total with it.
struct Card {
  CardOwner owner = CardOwner::kPlayer;
  int hand = 0;
  int number = 1;
  Rank rank = Rank::kAce;
  Suit suit = Suit::kHearts;
  int total = 0;
  bool soft = false;  // the total counts an ace as 11
  friend bool operator==(const Card&, const Card&) = default;
};

// The dealer's hole card turned face up, and the dealer's total with it.
struct HoleCard {
  Rank rank = Rank::kAce;
  Suit suit = Suit::kHearts;
  int total = 0;
  bool soft = false;
  friend bool operator==(const HoleCard&, const HoleCard&) = default;
};

// The pair split: the panel's texts, and the number of the player's card hand 1 and hand 2 keep.
struct HandsSplit {
  std::vector<std::string> texts = {};
  std::array<int, 2> kept = {1, 2};
  friend bool operator==(const HandsSplit&, const HandsSplit&) = default;
};

// Message lines of a panel or a screen, as drawn, and where each ends a sentence.
struct Panel {
  std::vector<std::string> texts = {};
  std::vector<PanelStop> stops = {};
  friend bool operator==(const Panel&, const Panel&) = default;
};

// The two lines of a banner in the flag boxes; `hand` 1 or 2 over a split hand's column.
struct Banner {
  std::vector<std::string> texts = {};
  int hand = 0;
  friend bool operator==(const Banner&, const Banner&) = default;
};

// The bet or the bankroll line of the score box.
struct Stake {
  std::string line = {};
  bool bankroll = false;  // the bankroll line, else the bet line
  friend bool operator==(const Stake&, const Stake&) = default;
};

// A hand's result line; `hand` 1 or 2 for a hand of a split.
struct Result {
  std::string line = {};
  int hand = 0;
  friend bool operator==(const Result&, const Result&) = default;
};

// What the game asks for now (empty where the keys say it all), and the keys it takes.
struct Prompt {
  std::string text = {};
  std::vector<PromptKey> keys = {};
  bool capitals_only = false;  // takes only the capital letters
  bool entry = false;          // the answer is typed on the line, ended by Enter
  bool about_hands = false;    // a choice about the cards on the table: say the hands first
  friend bool operator==(const Prompt&, const Prompt&) = default;
};

// The bet entry as it stands after a key, and what the key did.
struct Entry {
  std::string text = {};
  EntryEdit edit = EntryEdit::kNone;
  friend bool operator==(const Entry&, const Entry&) = default;
};

// The table drawn afresh: no cards on it, the score box empty.
struct Table {
  friend bool operator==(const Table&, const Table&) = default;
};

// The game waits for a key now.
struct Wait {
  bool any_key = false;  // any key ends the wait
  friend bool operator==(const Wait&, const Wait&) = default;
};

// The bankroll, for words that say what the screen leaves to be asked: at the bet question when
// it allows less than the highest bet, and in the refusal of a bet over it.
struct BetCeiling {
  float bankroll = 0;
  friend bool operator==(const BetCeiling&, const BetCeiling&) = default;
};
struct BankrollExceeded {
  float bankroll = 0;
  friend bool operator==(const BankrollExceeded&, const BankrollExceeded&) = default;
};

}  // namespace told

using NarrationEvent =
    std::variant<told::Screen, told::Card, told::HoleCard, told::HandsSplit, told::Panel,
                 told::Banner, told::Stake, told::Result, told::Prompt, told::Entry, told::Table,
                 told::Wait, told::BetCeiling, told::BankrollExceeded>;

// The visitor of std::visit made of one lambda per kind: Overloaded{[](const told::Card&) ...}.
template <class... Kinds>
struct Overloaded : Kinds... {
  using Kinds::operator()...;
};
template <class... Kinds>
Overloaded(Kinds...) -> Overloaded<Kinds...>;

// Takes the narration, as a ToneSink takes the tones: a front end that speaks or writes it, or
// the headless log.
class Narration {
 public:
  virtual ~Narration() = default;
  virtual void Tell(const NarrationEvent& event) = 0;
};

}  // namespace quintaro
