// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The narration's sentences, and what the review keys say.
#include "narration/narrator.h"

#include <span>
#include <variant>

#include "console/number_format.h"
#include "narration/narration_words.h"
#include "narration/speech_text.h"

namespace quintaro::words {
namespace {

// Turns game events into spoken lines and remembers enough of the table to answer the review keys.
// Take sends each event to the Tell overload for its type, which updates the stored hands, money
// or question and may add a line through Say. Two things are spoken late: panel texts are held
// until an event other than a panel or an entry comes, and a prompt is kept until a Wait asks for
// its key. Hands, Money and Question only read what the events left behind, so they can be called
// between events.
std::string CardList(const std::vector<std::string>& cards) {
  std::string list;
  for (const std::string& card : cards) {
    if (!list.empty()) list += ", ";
    list += card;
  }
  return list;
}

// "Hand 1 has 15: eight of hearts, seven of spades." or "You have soft 18: ..."
std::string HandSentence(CardOwner owner, int hand, int total, bool soft,
                         const std::vector<std::string>& cards) {
  // The player's unsplit hand needs its own opening, since OwnerName with kHas would give "You
  // has".
  const std::string who = owner == CardOwner::kPlayer && hand == 0
                              ? std::string(kYouHave)
                              : std::string(OwnerName(owner, hand)) + std::string(kHas);
  // Without a total the cards follow directly: "Hand 1 has eight of hearts."
  if (total <= 0) return who + CardList(cards) + ".";  // a split hand before its second card
  return who + TotalSaid(total, soft) + ": " + CardList(cards) + ".";
}

// "$250", as the score box draws money.
std::string MoneySaid(float amount) {
  return SpokenText(FormattedNumberText("$##,###", amount));
}

void Append(std::string& sentence, const std::string& part) {
  // An empty part adds nothing, not even a space, so callers need not test for it.
  if (part.empty()) return;
  if (!sentence.empty()) sentence += ' ';
  sentence += part;
}

std::string KeySentence(const PromptKey& key) {
  // An empty key is any key. A key without a meaning is said alone, as "A."
  const std::string name = key.key.empty() ? std::string(kAnyKey) : key.key;
  const std::string meaning = SentenceCase(SpokenText(key.meaning), Initial::kSmall);
  if (meaning.empty()) return name + ".";
  return name + ": " + meaning + ".";
}

// A banner over one split hand's column, and a split hand's result, are that hand's.
std::string HandsOwn(std::span<const std::string> texts, int hand) {
  // Hand 0 means the text belongs to no split hand. Otherwise the sentence starts small, as it
  // follows "Hand 1: ".
  if (hand == 0) return Sentence(texts);
  std::string sentence = Sentence(texts, Initial::kSmall);
  if (sentence.empty()) return sentence;
  return std::string(OwnerName(CardOwner::kPlayer, hand)) + ": " + sentence;
}

}  // namespace

std::string EntrySentence(const std::string& typed) {
  if (typed.empty()) return std::string(kBetIsEmpty);
  return std::string(kBetSoFar) + typed + ".";
}

std::string TotalSaid(int total, bool soft) {
  return (soft ? std::string(kSoft) : std::string()) + std::to_string(total);
}

// Returns a reference, so what Tell writes through it stays in the narrator. Split hand 1 is at
// index 0 and hand 2 at index 1.
Narrator::Hand& Narrator::HandOf(CardOwner owner, int hand) {
  if (owner == CardOwner::kDealer) return dealer_;
  if (hand == 1 || hand == 2) return split_[hand - 1];
  return player_;
}

bool Narrator::HeardBefore(std::set<std::string>& heard, const std::string& sentence) {
  // The insert fails when the sentence is already in the set. Sentences are recorded in full
  // wording too, so after a switch to brief the ones already heard are shortened at once.
  const bool before = !heard.insert(sentence).second;
  return before && wording_ == Wording::kBrief;
}

// Each run of texts up to a stop is one sentence; the last text ends one whatever its stop.
std::string Narrator::Sentences(const std::vector<std::string>& texts,
                                const std::vector<PanelStop>& stops) {
  std::string said;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    lines.push_back(texts[i]);
    // Texts beyond the end of `stops` count as having no stop. Three texts with stops none,
    // sentence, none make two sentences: the first two joined, then the third.
    const PanelStop stop = i < stops.size() ? stops[i] : PanelStop::kNone;
    if (stop == PanelStop::kNone && i + 1 < texts.size()) continue;
    const std::string sentence = Sentence(lines);
    // Cleared before the test below, so a skipped explanation does not run into the next sentence.
    lines.clear();
    // Only explanations are looked up and recorded here; other sentences are said however often
    // they come.
    if (stop == PanelStop::kExplanation && HeardBefore(explained_, sentence)) continue;
    Append(said, sentence);
  }
  return said;
}

std::optional<std::string> Narrator::Flush() {
  std::string said = Sentences(held_, held_stops_);
  // Both lists are emptied together, because a text and its stop are paired by index.
  held_.clear();
  held_stops_.clear();
  // The held lines may all be explanations already heard; then nothing is said and the question
  // need not be asked again.
  if (said.empty()) return std::nullopt;
  asked_last_ = false;
  return said;
}

std::vector<Line> Narrator::Take(const NarrationEvent& event) {
  std::vector<Line> out;
  // A panel line is held for the sentence it ends, and the entry's echo is the front end's;
  // every other event says the held panel first.
  const bool held =
      std::holds_alternative<told::Panel>(event) || std::holds_alternative<told::Entry>(event);
  if (!held) {
    if (std::optional<std::string> panel = Flush()) Say(*panel, out);
  }
  // The overload is picked by the event's type, so a new kind of event needs a Tell of its own
  // before this compiles.
  std::visit([this, &out](const auto& told) { Tell(told, out); }, event);
  return out;
}

void Narrator::Say(std::string sentence, std::vector<Line>& out) {
  if (sentence.empty()) return;
  out.push_back({std::move(sentence)});
  // Speech has come since the question was last asked, so the next Wait asks it again.
  asked_last_ = false;
}

void Narrator::Tell(const told::Panel& panel, std::vector<Line>& /*out*/) {
  for (std::size_t i = 0; i < panel.texts.size(); ++i) {
    held_.push_back(panel.texts[i]);
    // A missing stop is stored as kNone, which keeps the two held lists the same length.
    held_stops_.push_back(i < panel.stops.size() ? panel.stops[i] : PanelStop::kNone);
  }
}

void Narrator::Tell(const told::Entry& entry, std::vector<Line>& /*out*/) {
  // The entry ended: its question is answered.
  if (entry.edit == EntryEdit::kEnded) {
    // With no question left, a later wait for any key falls back to the narration's own "Any key
    // goes on."
    question_.reset();
    asked_last_ = false;
  }
}

void Narrator::Tell(const told::Screen& screen, std::vector<Line>& out) {
  ForgetTheTable();
  // ForgetTheTable leaves the bankroll line alone, so that Money can still give it at a new table;
  // a whole new screen drops it here. `bankroll_said_` stays, so an unchanged bankroll is not
  // spoken again.
  bankroll_line_.clear();
  Say(Sentences(screen.texts, screen.stops), out);
}

void Narrator::Tell(const told::Table& /*table*/, std::vector<Line>& /*out*/) {
  ForgetTheTable();
}

void Narrator::Tell(const told::Card& card, std::vector<Line>& out) {
  Hand& hand = HandOf(card.owner, card.hand);
  const std::string name = CardName(card.rank, card.suit);
  hand.cards.push_back(name);
  // The event's total replaces the stored one; nothing is added up here.
  hand.total = card.total;
  hand.soft = card.soft;
  std::string sentence = std::string(OwnerName(card.owner, card.hand)) + ": " + name + ".";
  // Once the hole card is turned, the screen shows the dealer's cards, not their total.
  if (card.owner == CardOwner::kDealer && hole_turned_) {
    Append(sentence, std::string(kDealerHasTotal) + TotalSaid(card.total, card.soft) + ".");
  }
  Say(sentence, out);
}

void Narrator::Tell(const told::HoleCard& hole, std::vector<Line>& out) {
  const std::string name = CardName(hole.rank, hole.suit);
  dealer_.cards.push_back(name);
  dealer_.total = hole.total;
  dealer_.soft = hole.soft;
  // From here on each new dealer card is said with his total, and Hands gives that total instead
  // of "Dealer shows".
  hole_turned_ = true;
  Say(std::string(kHoleTurned) + name + ".", out);
}

void Narrator::Tell(const told::HandsSplit& split, std::vector<Line>& out) {
  std::string sentence = Sentence(split.texts);
  for (int h = 0; h < 2; ++h) {
    // `kept` counts cards from 1. With kept 2 and 1, hand 1 starts from the player's second card
    // and hand 2 from the first.
    const auto k = static_cast<std::size_t>(split.kept[static_cast<std::size_t>(h)] - 1);
    // Skips a card number the narrator has not heard of; a 0 wraps to a huge index and is skipped
    // too.
    if (k >= player_.cards.size()) continue;
    // Total 0 marks a hand still waiting for its second card, which HandSentence lists without a
    // number. `player_` keeps its cards, but Hands prefers the split hands once they exist.
    split_[h] = Hand{{player_.cards[k]}, 0};
    if (!sentence.empty()) sentence += ' ';
    sentence += OwnerName(CardOwner::kPlayer, h + 1);
    sentence += kKeeps;
    sentence += player_.cards[k] + ".";
  }
  Say(sentence, out);
}

void Narrator::Tell(const told::Banner& banner, std::vector<Line>& out) {
  Say(HandsOwn(banner.texts, banner.hand), out);
}

void Narrator::Tell(const told::Result& result, std::vector<Line>& out) {
  Say(HandsOwn(std::span(&result.line, 1), result.hand), out);
}

void Narrator::Tell(const told::Stake& stake, std::vector<Line>& out) {
  const std::string sentence = Sentence(stake.line);
  // A stake line that is not the bankroll is spoken each time, even if unchanged.
  if (!stake.bankroll) {
    bet_line_ = sentence;
    Say(sentence, out);
    return;
  }
  // Stored before the test below, so Money has the line even when it is not spoken.
  bankroll_line_ = sentence;
  if (sentence == bankroll_said_) return;
  bankroll_said_ = sentence;
  Say(sentence, out);
}

void Narrator::Tell(const told::BetCeiling& ceiling, std::vector<Line>& out) {
  const std::string bankroll = MoneySaid(ceiling.bankroll);
  Say(std::string(kYouHaveMoney) + bankroll + std::string(kNoMoreThan) + bankroll + ".", out);
}

void Narrator::Tell(const told::BankrollExceeded& exceeded, std::vector<Line>& out) {
  Say(std::string(kYouHaveMoney) + MoneySaid(exceeded.bankroll) + ".", out);
}

void Narrator::Tell(const told::Prompt& prompt, std::vector<Line>& /*out*/) {
  // Nothing is spoken yet: the next Wait does that. `question_` keeps the full form for Question,
  // while `asked_` may be the brief one.
  question_ = QuestionOf(prompt);
  // Only the text is compared, not the state, so the same options over different cards count as
  // heard.
  asked_ = HeardBefore(questions_heard_, question_->text) ? BriefQuestionOf(prompt, *question_)
                                                          : *question_;
  asked_last_ = false;
}

void Narrator::Tell(const told::Wait& wait, std::vector<Line>& out) {
  // Nothing on the screen asks for the key: the narration says what the wait takes.
  if (!question_ && wait.any_key) question_ = asked_ = Line{std::string(kAnyKeyGoesOn), Asks::kKey};
  // Several waits in a row ask once; the question returns only after something else has been said.
  if (question_ && !asked_last_) {
    out.push_back(asked_);
    asked_last_ = true;
  }
}

void Narrator::ForgetTheTable() {
  player_ = split_[0] = split_[1] = dealer_ = Hand{};
  hole_turned_ = false;
  bet_line_.clear();
  // Without this, the next wait could ask a question from the table before.
  question_.reset();
  asked_last_ = false;
}

// The short form of a question heard in full: the options about the hands by their short
// names, a prompt that takes any key and nothing else as "Any key."; every other question whole.
Line Narrator::BriefQuestionOf(const told::Prompt& prompt, const Line& in_full) const {
  // An entry prompt is excluded, as it takes typed characters and not just any key.
  const bool any_key_only = !prompt.entry && prompt.keys.size() == 1 && prompt.keys[0].key.empty();
  if (any_key_only) return Line{std::string(kAnyKeyOnly), Asks::kKey};
  if (!prompt.about_hands) return in_full;
  std::string options;
  for (const PromptKey& key : prompt.keys) {
    for (const ShortOption& option : ShortOptions()) {
      // Keys A, B and C give "A hit, B stand, C double."
      if (key.key != option.key) continue;
      if (!options.empty()) options += ", ";
      options += std::string(option.key) + " " + std::string(option.said);
    }
  }
  // The state goes along unchanged, so a brief question still carries the hands.
  return Line{options + ".", in_full.asks, in_full.state};
}

Line Narrator::QuestionOf(const told::Prompt& prompt) const {
  // The hands go into `state`, apart from the text, so the text stays the same from deal to deal
  // and can be recognised as heard.
  Line question{.text = {},
                .asks = prompt.entry ? Asks::kEntry : Asks::kKey,
                .state = prompt.about_hands ? Hands() : std::string()};
  std::string& sentence = question.text;
  auto add = [&sentence](const std::string& part) { Append(sentence, part); };
  // An entry's question is its text alone, with no list of keys.
  if (prompt.entry) {
    add(SentenceCase(SpokenText(prompt.text)));
    return question;
  }
  add(Sentence(prompt.text));
  if (prompt.capitals_only && !prompt.keys.empty()) {
    std::string letters;
    for (std::size_t i = 0; i < prompt.keys.size(); ++i) {
      // Three keys are joined as "A, B or C", two as "A or B".
      if (i > 0) letters += i + 1 == prompt.keys.size() ? std::string(kOr) : std::string(", ");
      letters += prompt.keys[i].key;
    }
    add(std::string(kCapitalsOnly) + letters + ".");
  }
  for (const PromptKey& key : prompt.keys) {
    // The prompt's own text already asks for any key; without a text, KeySentence says "Any key."
    if (key.key.empty() && key.meaning.empty() && !prompt.text.empty()) continue;
    add(KeySentence(key));
  }
  return question;
}

Line Narrator::Question() const {
  return question_ ? *question_ : Line{std::string(kNothingAsked)};
}

std::string Narrator::Hands() const {
  std::string sentence;
  auto add = [&sentence](const std::string& part) { Append(sentence, part); };
  // One split hand with cards is enough to leave out the unsplit hand, whose cards would otherwise
  // be said twice.
  if (!split_[0].cards.empty() || !split_[1].cards.empty()) {
    for (int h = 0; h < 2; ++h) {
      if (split_[h].cards.empty()) continue;
      add(HandSentence(CardOwner::kPlayer, h + 1, split_[h].total, split_[h].soft,
                       split_[h].cards));
    }
  } else if (!player_.cards.empty()) {
    add(HandSentence(CardOwner::kPlayer, 0, player_.total, player_.soft, player_.cards));
  }
  if (!dealer_.cards.empty()) {
    // Until the hole card is turned, the dealer's cards are listed without their total.
    if (hole_turned_) {
      add(HandSentence(CardOwner::kDealer, 0, dealer_.total, dealer_.soft, dealer_.cards));
    } else {
      add(std::string(kDealerShows) + CardList(dealer_.cards) + ".");
    }
  }
  return sentence.empty() ? std::string(kNoCards) : sentence;
}

std::string Narrator::Money() const {
  std::string sentence = bet_line_;
  // The space goes in only when a bet line comes first.
  if (!bankroll_line_.empty()) sentence += (sentence.empty() ? "" : " ") + bankroll_line_;
  return sentence.empty() ? std::string(kNoMoneyLine) : sentence;
}

}  // namespace quintaro::words
