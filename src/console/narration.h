// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game told in events for a player who does not see the screen: what a sighted player
// learns from the table, reported where the game draws it, and the device that takes it.
#pragma once

#include <string>
#include <vector>

namespace quintaro {

enum class NarrationKind {
  kScreen,      // a full screen shown: `texts` hold its title and texts
  kCard,        // a card dealt face up: owner, hand, rank, suit, and the hand's total with it
  kHoleCard,    // the dealer's hole card turned face up: rank, suit, the dealer's total
  kHandsSplit,  // the pair split: `texts` hold the panel, `kept` which player's card each keeps
  kPanel,       // message lines of a panel or a screen, as drawn
  kBanner,      // the two lines of a banner in the flag boxes
  kStake,       // the bet or bankroll line of the score box, with its amount
  kResult,      // a hand's result line, with its amount (a total, or the money won or lost)
  kPrompt,      // what the game asks for now, and the keys it takes
  kEntry,       // the bet entry as it stands after a key (`texts[0]`), and what the key did
  kTable,       // the table drawn afresh: no cards on it, the score box empty
  kWait,        // the game waits for a key now (`any_key`: any key ends the wait)
  // The bankroll, for words that say what the screen leaves to be asked: `amount`. At the bet
  // question when it allows less than the highest bet, and in the refusal of a bet over it.
  kBetCeiling,
  kBankrollExceeded,
};

// Where a panel line ends a sentence, kept beside the panel's texts: a line that ends a plain
// sentence, or one that ends a fixed explanation (said once a session in brief words).
enum class PanelStop { kNone, kSentence, kExplanation };

enum class CardOwner { kDealer, kPlayer };

// A key a prompt takes, and what it does, as the screen says it ("A", "HIT THESE CARDS").
// An empty key stands for any key.
struct PromptKey {
  std::string key;
  std::string meaning;
  friend bool operator==(const PromptKey&, const PromptKey&) = default;
};

// What an entry key did to the bet entry, as far as an echo needs to know.
enum class EntryEdit { kNone, kTyped, kErased, kOther, kEnded };

struct NarrationEvent {
  NarrationKind kind = NarrationKind::kPanel;
  std::vector<std::string> texts = {};  // as the screen holds them, code page 437
  CardOwner owner = CardOwner::kPlayer;
  int hand = 0;    // 1 or 2 for a hand of a split, 0 otherwise
  int number = 0;  // the card's number in its hand, from 1
  int rank = 0;    // 1 ace .. 13 king
  int suit = 0;    // 1 hearts, 2 clubs, 3 diamonds, 4 spades
  int total = 0;
  bool soft = false;  // kCard, kHoleCard: the total counts an ace as 11
  float amount = 0;
  int kept[2] = {0, 0};  // kHandsSplit: the number of the player's card hand 1 and hand 2 keep
  std::vector<PromptKey> keys = {};
  bool capitals_only = false;  // a prompt that takes only the capital letters
  bool entry = false;          // a prompt whose answer is typed on the line, ended by Enter
  bool about_hands = false;    // a choice about the cards on the table: say the hands first
  bool bankroll = false;       // kStake: the bankroll line, else the bet line
  bool any_key = false;        // kWait: a wait that any key ends
  EntryEdit edit = EntryEdit::kNone;
  // kPanel, kScreen: where each of `texts` ends a sentence; a text without one runs on.
  std::vector<PanelStop> stops = {};

  friend bool operator==(const NarrationEvent&, const NarrationEvent&) = default;
};

// Takes the narration, as a ToneSink takes the tones: a front end that speaks or writes it, or
// the headless log.
class Narration {
 public:
  virtual ~Narration() = default;
  virtual void Tell(const NarrationEvent& event) = 0;
};

}  // namespace quintaro
