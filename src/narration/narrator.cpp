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
  asked_last_ = false;
  return sentence;
}

std::vector<Line> Narrator::Take(const NarrationEvent& event) {
  std::vector<Line> out;
  if (event.kind == NarrationKind::kPanel) {
    held_.insert(held_.end(), event.texts.begin(), event.texts.end());
    return out;
  }
  auto say = [this, &out](std::string sentence) {
    if (sentence.empty()) return;
    out.push_back({std::move(sentence)});
    asked_last_ = false;
  };
  if (event.kind == NarrationKind::kEntry) {
    // The entry ended: its question is answered.
    if (event.edit == EntryEdit::kEnded) {
      question_.reset();
      asked_last_ = false;
    }
    return out;
  }
  if (std::optional<std::string> panel = Flush()) say(*panel);

  switch (event.kind) {
    case NarrationKind::kScreen:
      ForgetTheTable();
      bankroll_line_.clear();
      say(Sentence(event.texts));
      break;
    case NarrationKind::kTable:
      ForgetTheTable();
      break;
    case NarrationKind::kCard: {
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
      const std::string sentence = Sentence(event.texts);
      if (!event.bankroll) {
        bet_line_ = sentence;
        say(sentence);
        break;
      }
      bankroll_line_ = sentence;
      if (sentence == bankroll_said_) break;
      bankroll_said_ = sentence;
      say(sentence);
      break;
    }
    case NarrationKind::kResult:
      say(Sentence(event.texts));
      break;
    case NarrationKind::kPrompt:
      question_ = QuestionOf(event);
      asked_last_ = false;
      break;
    case NarrationKind::kWait:
      // Nothing on the screen asks for the key: the narration says what the wait takes.
      if (!question_ && event.any_key) question_ = Line{std::string(kAnyKeyGoesOn), Asks::kKey};
      if (question_ && !asked_last_) {
        out.push_back(*question_);
        asked_last_ = true;
      }
      break;
    case NarrationKind::kPanel:
    case NarrationKind::kEntry:
      break;
  }
  return out;
}

void Narrator::ForgetTheTable() {
  player_ = split_[0] = split_[1] = dealer_ = Hand{};
  hole_turned_ = false;
  bet_line_.clear();
  question_.reset();
  asked_last_ = false;
}

Line Narrator::QuestionOf(const NarrationEvent& prompt) const {
  Line question{.text = {},
                .asks = prompt.entry ? Asks::kEntry : Asks::kKey,
                .state = prompt.about_hands ? Hands() : std::string()};
  std::string& sentence = question.text;
  auto add = [&sentence](const std::string& part) {
    if (part.empty()) return;
    if (!sentence.empty()) sentence += ' ';
    sentence += part;
  };
  if (prompt.entry) {
    add(SentenceCase(SpokenText(prompt.texts.empty() ? std::string() : prompt.texts[0])));
    return question;
  }
  add(Sentence(prompt.texts));
  if (prompt.capitals_only && !prompt.keys.empty()) {
    std::string letters;
    for (std::size_t i = 0; i < prompt.keys.size(); ++i) {
      if (i > 0) letters += i + 1 == prompt.keys.size() ? std::string(kOr) : std::string(", ");
      letters += prompt.keys[i].key;
    }
    add(std::string(kCapitalsOnly) + letters + ".");
  }
  for (const PromptKey& key : prompt.keys) {
    if (key.key.empty() && key.meaning.empty() && !prompt.texts.empty()) continue;
    add(KeySentence(key));
  }
  return question;
}

Line Narrator::Question() const {
  return question_ ? *question_ : Line{std::string(kNothingAsked)};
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
