// The narration's sentences, and what the review keys say.
#include "narration/narrator.h"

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

// "Hand 1 has 15: eight of hearts, seven of spades." or "You have 18: ..."
std::string HandSentence(CardOwner owner, int hand, int total,
                         const std::vector<std::string>& cards) {
  const std::string who = owner == CardOwner::kPlayer && hand == 0
                              ? std::string(kYouHave)
                              : std::string(OwnerName(owner, hand)) + std::string(kHas);
  if (total <= 0) return who + CardList(cards) + ".";  // a split hand before its second card
  return who + std::to_string(total) + ": " + CardList(cards) + ".";
}

std::string KeySentence(const PromptKey& key) {
  const std::string name = key.key.empty() ? std::string(kAnyKey) : key.key;
  const std::string meaning = SentenceCase(SpokenText(key.meaning), Initial::kSmall);
  if (meaning.empty()) return name + ".";
  return name + ": " + meaning + ".";
}

}  // namespace

Narrator::Hand& Narrator::HandOf(CardOwner owner, int hand) {
  if (owner == CardOwner::kDealer) return dealer_;
  if (hand == 1 || hand == 2) return split_[hand - 1];
  return player_;
}

std::optional<std::string> Narrator::Flush() {
  if (held_.empty()) return std::nullopt;
  std::string sentence = Sentence(held_);
  held_.clear();
  if (sentence.empty()) return std::nullopt;
  return sentence;
}

std::vector<std::string> Narrator::Take(const NarrationEvent& event) {
  std::vector<std::string> out;
  if (event.kind == NarrationKind::kPanel) {
    held_.insert(held_.end(), event.texts.begin(), event.texts.end());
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
      say(std::string(OwnerName(event.owner, event.hand)) + ": " + name + ".");
      break;
    }
    case NarrationKind::kHoleCard: {
      const std::string name = CardName(event.rank, event.suit);
      dealer_.cards.push_back(name);
      dealer_.total = event.total;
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
        if (!sentence.empty()) sentence += ' ';
        sentence += OwnerName(CardOwner::kPlayer, h + 1);
        sentence += kKeeps;
        sentence += player_.cards[k] + ".";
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
      say(Sentence(event.texts));
      break;
    case NarrationKind::kPrompt:
      last_prompt_ = PromptSentence(event);
      say(last_prompt_);
      break;
    case NarrationKind::kPanel:
    case NarrationKind::kEntry:
      break;
  }
  return out;
}

std::string Narrator::PromptSentence(const NarrationEvent& event) const {
  std::string sentence;
  auto add = [&sentence](const std::string& part) {
    if (part.empty()) return;
    if (!sentence.empty()) sentence += ' ';
    sentence += part;
  };
  if (event.about_hands) add(Hands());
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

std::string Narrator::LastPrompt() const {
  return last_prompt_.empty() ? std::string(kNothingAsked) : last_prompt_;
}

std::string Narrator::Hands() const {
  std::string sentence;
  auto add = [&sentence](const std::string& part) {
    if (!sentence.empty()) sentence += ' ';
    sentence += part;
  };
  if (!split_[0].cards.empty() || !split_[1].cards.empty()) {
    for (int h = 0; h < 2; ++h) {
      if (split_[h].cards.empty()) continue;
      add(HandSentence(CardOwner::kPlayer, h + 1, split_[h].total, split_[h].cards));
    }
  } else if (!player_.cards.empty()) {
    add(HandSentence(CardOwner::kPlayer, 0, player_.total, player_.cards));
  }
  if (!dealer_.cards.empty()) {
    if (hole_turned_) {
      add(HandSentence(CardOwner::kDealer, 0, dealer_.total, dealer_.cards));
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
