// The narration's sentences, and what the review keys say.
#include "narration/narrator.h"

#include "console/number_format.h"
#include "narration/labels.h"
#include "narration/narration_words.h"
#include "narration/speech_text.h"

namespace quintaro::words {
namespace {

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
  const std::string who = owner == CardOwner::kPlayer && hand == 0
                              ? std::string(kYouHave)
                              : std::string(OwnerName(owner, hand)) + std::string(kHas);
  if (total <= 0) return who + CardList(cards) + ".";  // a split hand before its second card
  return who + TotalSaid(total, soft) + ": " + CardList(cards) + ".";
}

// "$250", as the score box draws money.
std::string MoneySaid(float amount) {
  return SpokenText(FormattedNumberText("$##,###", amount));
}

void Append(std::string& sentence, const std::string& part) {
  if (part.empty()) return;
  if (!sentence.empty()) sentence += ' ';
  sentence += part;
}

std::string KeySentence(const PromptKey& key) {
  const std::string name = key.key.empty() ? std::string(kAnyKey) : key.key;
  const std::string meaning = SentenceCase(SpokenText(key.meaning), Initial::kSmall);
  if (meaning.empty()) return name + ".";
  return name + ": " + meaning + ".";
}

// The question and its keys, without the hands it is about.
std::string QuestionSentence(const NarrationEvent& event) {
  std::string sentence;
  auto add = [&sentence](const std::string& part) { Append(sentence, part); };
  if (event.entry) {
    // The answer is typed after it on the same line.
    add(SentenceCase(SpokenText(event.texts.empty() ? std::string() : event.texts[0])));
    return sentence;
  }
  add(Sentence(event.texts));
  if (event.capitals_only && !event.keys.empty()) {
    std::string letters;
    for (std::size_t i = 0; i < event.keys.size(); ++i) {
      if (i > 0) letters += i + 1 == event.keys.size() ? std::string(kOr) : std::string(", ");
      letters += event.keys[i].key;
    }
    add(std::string(kCapitalsOnly) + letters + ".");
  }
  for (const PromptKey& key : event.keys) {
    if (key.key.empty() && key.meaning.empty() && !event.texts.empty()) continue;
    add(KeySentence(key));
  }
  return sentence;
}

}  // namespace

std::string EntrySentence(const std::string& typed) {
  if (typed.empty()) return std::string(kBetIsEmpty);
  return std::string(kBetSoFar) + typed + ".";
}

std::string TotalSaid(int total, bool soft) {
  return (soft ? std::string(kSoft) : std::string()) + std::to_string(total);
}

Narrator::Hand& Narrator::HandOf(CardOwner owner, int hand) {
  if (owner == CardOwner::kDealer) return dealer_;
  if (hand == 1 || hand == 2) return split_[hand - 1];
  return player_;
}

bool Narrator::HeardBefore(std::set<std::string>& heard, const std::string& sentence) {
  const bool before = !heard.insert(sentence).second;
  return before && wording_ == Wording::kBrief;
}

// Each run of lines up to a stop is one sentence; the last line ends one whatever its stop.
std::optional<std::string> Narrator::Flush() {
  std::string said;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < held_.size(); ++i) {
    lines.push_back(held_[i].text);
    if (held_[i].stop == PanelStop::kNone && i + 1 < held_.size()) continue;
    const std::string sentence = Sentence(lines);
    lines.clear();
    if (held_[i].stop == PanelStop::kExplanation && HeardBefore(explained_, sentence)) continue;
    Append(said, sentence);
  }
  held_.clear();
  if (said.empty()) return std::nullopt;
  return said;
}

std::vector<std::string> Narrator::Take(const NarrationEvent& event) {
  std::vector<std::string> out;
  if (event.kind == NarrationKind::kPanel) {
    for (std::size_t i = 0; i < event.texts.size(); ++i) {
      held_.push_back({event.texts[i], i + 1 == event.texts.size() ? event.stop : PanelStop::kNone});
    }
    return out;
  }
  if (event.kind == NarrationKind::kEntry) return out;
  if (std::optional<std::string> panel = Flush()) out.push_back(*panel);

  auto say = [&out](std::string sentence) {
    if (!sentence.empty()) out.push_back(std::move(sentence));
  };
  switch (event.kind) {
    case NarrationKind::kScreen:
      say(Sentence(event.texts));
      break;
    case NarrationKind::kCard: {
      if (event.owner == CardOwner::kPlayer && event.hand == 0 && event.number == 1) {
        // A new round: the table was cleared.
        player_ = split_[0] = split_[1] = dealer_ = Hand{};
        hole_turned_ = false;
      }
      Hand& hand = HandOf(event.owner, event.hand);
      const std::string name = CardName(event.rank, event.suit);
      hand.cards.push_back(name);
      hand.total = event.total;
      hand.soft = event.soft;
      std::string sentence = std::string(OwnerName(event.owner, event.hand)) + ": " + name + ".";
      // Once the hole card is turned, the screen shows the dealer's cards, not their total.
      if (event.owner == CardOwner::kDealer && hole_turned_) {
        Append(sentence, std::string(kDealerHasTotal) + TotalSaid(event.total, event.soft) + ".");
      }
      say(sentence);
      break;
    }
    case NarrationKind::kHoleCard: {
      const std::string name = CardName(event.rank, event.suit);
      dealer_.cards.push_back(name);
      dealer_.total = event.total;
      dealer_.soft = event.soft;
      hole_turned_ = true;
      say(std::string(kHoleTurned) + name + ".");
      break;
    }
    case NarrationKind::kHandsSplit: {
      std::string sentence = Sentence(event.texts);
      for (int h = 0; h < 2; ++h) {
        const auto k = static_cast<std::size_t>(event.kept[h] - 1);
        if (k >= player_.cards.size()) continue;
        split_[h] = Hand{{player_.cards[k]}, 0};
        sentence += (sentence.empty() ? "" : " ") +
                    std::string(OwnerName(CardOwner::kPlayer, h + 1)) + std::string(kKeeps) +
                    player_.cards[k] + ".";
      }
      say(sentence);
      break;
    }
    case NarrationKind::kBanner: {
      // A banner over one split hand's column is that hand's.
      if (event.hand == 0) {
        say(Sentence(event.texts));
      } else if (std::string sentence = Sentence(event.texts, Initial::kSmall); !sentence.empty()) {
        say(std::string(OwnerName(CardOwner::kPlayer, event.hand)) + ": " + sentence);
      }
      break;
    }
    case NarrationKind::kStake: {
      // The bankroll line is drawn again with every new table: said when it changes.
      std::string& line = event.bankroll ? bankroll_line_ : bet_line_;
      const std::string sentence = Sentence(event.texts);
      if (event.bankroll && sentence == line) break;
      line = sentence;
      say(sentence);
      break;
    }
    case NarrationKind::kResult:
      // A split hand's result is that hand's.
      if (event.hand == 0) {
        say(Sentence(event.texts));
      } else if (std::string sentence = Sentence(event.texts, Initial::kSmall); !sentence.empty()) {
        say(std::string(OwnerName(CardOwner::kPlayer, event.hand)) + ": " + sentence);
      }
      break;
    case NarrationKind::kBetCeiling: {
      const std::string bankroll = MoneySaid(event.amount);
      say(std::string(kYouHaveMoney) + bankroll + std::string(kNoMoreThan) + bankroll + ".");
      break;
    }
    case NarrationKind::kBankrollExceeded:
      say(std::string(kYouHaveMoney) + MoneySaid(event.amount) + ".");
      break;
    case NarrationKind::kPrompt: {
      const std::string question = QuestionSentence(event);
      last_prompt_ = event.about_hands ? Hands() + " " + question : question;
      const bool heard = HeardBefore(asked_, question);
      say(heard ? BriefPrompt(event) : last_prompt_);
      break;
    }
    case NarrationKind::kPanel:
    case NarrationKind::kEntry:
      break;
  }
  return out;
}

// The short form of a question heard in full: the options about the hands by their short
// names, a prompt that only asks for a key as "Any key."; every other question whole.
std::string Narrator::BriefPrompt(const NarrationEvent& event) const {
  if (AsksOnlyForAKey(event)) return std::string(kAnyKeyOnly);
  if (!event.about_hands) return last_prompt_;
  std::string options;
  for (const PromptKey& key : event.keys) {
    for (const ShortOption& option : ShortOptions()) {
      if (key.key != option.key) continue;
      if (!options.empty()) options += ", ";
      options += std::string(option.key) + " " + std::string(option.said);
    }
  }
  std::string sentence = Hands();
  Append(sentence, options + ".");
  return sentence;
}

std::string Narrator::LastPrompt() const {
  return last_prompt_.empty() ? std::string(kNothingAsked) : last_prompt_;
}

std::string Narrator::Hands() const {
  std::string sentence;
  auto add = [&sentence](const std::string& part) { Append(sentence, part); };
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
  if (!bankroll_line_.empty()) sentence += (sentence.empty() ? "" : " ") + bankroll_line_;
  return sentence.empty() ? std::string(kNoMoneyLine) : sentence;
}

}  // namespace quintaro::words
