// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A whole session told in words on the headless console: a refused bet, a natural for each
// side, a double down against a dealer who busts, a split played with both hands, and the quit
// to THE END, in full and in brief words; the dealer drawing to eight cards, and the bet at a
// bankroll under the highest bet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "game/game_fixture.h"
#include "narration/narrator.h"

namespace quintaro::test {
namespace {

// Suits go round hearts, clubs, diamonds, spades over the whole deck.
const std::vector<int> kDeck = {
    1, 5,  13, 9,          // the player's natural: ace and king against 5 and 9
    5, 1,  7,  12,         // the dealer's natural: ace up, queen in the hole
    5, 6,  6,  10, 9, 13,  // 11 doubled to 20; the dealer's 16 draws a king
    8, 10, 8,  7,  3, 10,  // a pair of eights split against 17: 11 and 18
};
const std::string kKeys = std::string(kToFirstBet) + "5\rx" + Bet("10") + "xxxx" + Bet("10") +
                          "xxxx" + Bet("20") + "C" + "xxxxxx" + Bet("10") + "D" + "xx" + "B" + "x" +
                          "B" + "xxxx" + "Q" + "x";

constexpr char kSharingNotice[] =
    "Veranto shareware. Please give all of your friends a copy of Quintaro. Thank you for your "
    "anticipated help.";
constexpr char kBetQuestion[] =
    "Ready to place a bet. All bets must be even dollars between: $10 and $500. Please place a "
    "bet.";
constexpr char kLimitKeys[] =
    "Capital A, B or C. A: $10,000 for novice gamblers. B: $20,000 for Las Vegas weekenders. "
    "C: $30,000 for Alantic City experts.";
constexpr char kFirstState[] =
    "You have 11: five of hearts, six of diamonds. Dealer shows six of clubs.";
constexpr char kFirstChoice[] =
    "Players options. A: hit these cards. B: stand pat. C: one card double. D: split this pair. "
    "E: split both cards.";
constexpr char kSplitState[] =
    "Hand 1 has 11: eight of hearts, three of diamonds. Hand 2 has eight of diamonds. Dealer "
    "shows ten of spades.";
constexpr char kSecondSplitState[] =
    "Hand 1 has 11: eight of hearts, three of diamonds. Hand 2 has 18: eight of diamonds, ten of "
    "spades. Dealer shows ten of spades.";
constexpr char kSplitChoice[] =
    "Players options. A: hit me once more. B: I'll stand pat. C: one card double.";

// "You: nine of hearts.", "Hand 2: ...", "Dealer: ..." (with his total after the hole card) or
// the hole card turned.
bool SaysACard(const std::string& sentence) {
  if (sentence.starts_with("Dealer turns the hole card: ")) return true;
  for (const char* owner : {"You: ", "Dealer: ", "Hand 1: ", "Hand 2: "}) {
    if (!sentence.starts_with(owner)) continue;
    std::string card = sentence.substr(std::string_view(owner).size());
    if (const std::size_t total = card.find(". The dealer has "); total != std::string::npos) {
      card.resize(total + 1);
    }
    if (card.find(" of ") != std::string::npos && std::count(card.begin(), card.end(), ' ') == 2) {
      return true;
    }
  }
  return false;
}

// Three single letters or digits in a row, one blank apart: a word spelt out ("S E T").
bool HoldsASpacedOutWord(const std::string& sentence) {
  std::istringstream words(sentence);
  int singles = 0;
  for (std::string word; words >> word;) {
    singles = word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0])) != 0
                  ? singles + 1
                  : 0;
    if (singles == 3) return true;
  }
  return false;
}

// What the narrator says of a run's events, a question's state on a line before it.
std::vector<std::string> Said(const GameRun& run, words::Wording wording) {
  words::Narrator narrator(wording);
  std::vector<std::string> said;
  for (const NarrationEvent& event : run.hc.host.narration()) {
    for (words::Line& line : narrator.Take(event)) {
      if (!line.state.empty()) said.push_back(std::move(line.state));
      said.push_back(std::move(line.text));
    }
  }
  if (std::optional<std::string> held = narrator.Flush()) said.push_back(*held);
  return said;
}

std::vector<std::string> SessionSentences(words::Wording wording = words::Wording::kFull) {
  GameRun run(Ranks(kDeck));
  EXPECT_EQ(run.Session(kKeys), RunEnd::kProgramEnded);
  return Said(run, wording);
}

// `want` said in this order, others between them; the sentence missing or out of order if not.
std::string NotSaidInOrder(const std::vector<std::string>& said,
                           const std::vector<std::string>& want) {
  auto at = said.begin();
  for (const std::string& sentence : want) {
    at = std::find(at, said.end(), sentence);
    if (at == said.end()) return sentence;
    ++at;
  }
  return {};
}

TEST(NarratedSession, SaysTheGameInOrder) {
  // Sentences the session must say, in this order (others come between them).
  const std::vector<std::string> kSaid = {
      "Quintaro. Version 1.0. Caps lock must be turned on now.",
      "P: play the game. I: read instructions.",
      kSharingNotice,
      "Set the limit to break the bank. Please make your selection now.",
      kLimitKeys,
      "At the beginning of each game you will be credited with $5000. Enjoy Quintaro.",
      "Bankroll is: $5,000.",
      kBetQuestion,
      "Now and enter: $",
      "Betting error. The bet you made does not compute. It was under $10. To try once more.",
      "Just hit any key.",
      "Now and enter: $",
      "Your bet was $10. All bets will be highlighted above your cards in the players box.",
      "Your bet is: $10.",
      "You hit 21.",
      "Dealer turns the hole card: nine of spades.",
      "Quintaro.",
      "You won: $20.",
      "Bankroll is: $5,020.",
      "Any key. Q: quit.",
      "The dealer has Quintaro. If you don't have 21 you will lose your current bet.",
      "Any key, see card.",
      "Dealer turns the hole card: queen of spades.",
      "You lost and the dealer won. Easy come, easy go.",
      "You lost: $10.",
      "Bankroll is: $5,010.",
      kFirstState,
      kFirstChoice,
      "Doubled bet: $40.",
      "Cards totaled 20.",
      "It is now time for the dealer to try to beat you. He must hit on: 16. He must stand on: 17.",
      "The dealer's cards. Total: 16. This casino dealer has less than 17. He needs to draw.",
      "Dealer: king of clubs. The dealer has 26.",
      "The dealer busted!",
      "Dealers over 21.",
      "You won: $40.",
      "Bankroll is: $5,050.",
      "Option selected split a pair. Hand 1 keeps eight of hearts. Hand 2 keeps eight of diamonds.",
      "Each hand: $10.",
      "Hand 1: this hand plays now.",
      kSplitState,
      kSplitChoice,
      "Cards totaled 11.",
      "Hand 2: this hand plays now.",
      "Cards totaled 18.",
      "The dealer has: 17.",
      "1st bet was: $10.",
      "Hand 1: you lost: $10.",
      "2nd bet was: $10.",
      "Hand 2: you won: $10.",
      "The end. Quintaro, version 1.0.",
      "Hit any key to return to DOS.",
  };
  EXPECT_EQ(NotSaidInOrder(SessionSentences(), kSaid), "") << "not said, or not in this order";
}

// The same session in brief words: each fixed explanation once, a question heard in full said
// short after, and everything that changes from round to round as in full words.
TEST(NarratedSession, BriefWordsSayTheSessionShorter) {
  const std::vector<std::string> kSaid = {
      "At the beginning of each game you will be credited with $5000. Enjoy Quintaro.",
      "Just hit any key.",
      "Bankroll is: $5,000.",
      kBetQuestion,
      "Now and enter: $",
      "Betting error. The bet you made does not compute. It was under $10. To try once more.",
      "Any key.",
      // The second time the bet is asked for: the explanation is left out.
      "Ready to place a bet.",
      "Now and enter: $",
      "Your bet was $10. All bets will be highlighted above your cards in the players box.",
      "Any key.",
      "Are you ready to check out your cards.",
      "Let's see if the the dealer has Quintaro too.",
      "The dealer didn't get the cards. You beat the dealer.",
      "To clear this screen.",
      "How about another hand of Quintaro.",
      "Any key. Q: quit.",
      "Ready to place a bet.",
      "Your bet was $10.",
      "Any key.",
      "The dealer has Quintaro. If you don't have 21 you will lose your current bet.",
      "Any key, see card.",
      "Any key. Q: quit.",
      "Your bet was $20.",
      kFirstState,
      kFirstChoice,
      "Your bet is now being doubled and you will receive only 1 more card.",
      "It is now time for the dealer to try to beat you. He must hit on: 16. He must stand on: 17.",
      "The dealer's cards. Total: 16. This casino dealer has less than 17. He needs to draw.",
      "Dealer: king of clubs. The dealer has 26.",
      "The dealer busted!",
      "Your bet was $10.",
      "You have 16: eight of diamonds, eight of hearts. Dealer shows ten of spades.",
      "A hit, B stand, C double, D split pair, E split.",
      kSplitState,
      kSplitChoice,
      kSecondSplitState,
      "A hit, B stand, C double.",
      "Hand 1: you lost: $10.",
      "Hand 2: you won: $10.",
      "The end. Quintaro, version 1.0.",
  };
  const std::vector<std::string> brief = SessionSentences(words::Wording::kBrief);
  EXPECT_EQ(NotSaidInOrder(brief, kSaid), "") << "not said, or not in this order";
  const struct {
    std::string sentence;
    long times;
  } kOnce[] = {
      {"Are you ready to check out your cards.", 1},
      {"To clear this screen.", 1},
      {"How about another hand of Quintaro.", 1},
      {"Just hit any key.", 1},
      {kFirstChoice, 1},
      {kSplitChoice, 1},
      {"Now and enter: $", 5},
  };
  for (const auto& c : kOnce) {
    EXPECT_EQ(std::count(brief.begin(), brief.end(), c.sentence), c.times) << c.sentence;
  }
  std::size_t brief_chars = 0, full_chars = 0;
  for (const std::string& sentence : brief) brief_chars += sentence.size();
  for (const std::string& sentence : SessionSentences()) full_chars += sentence.size();
  EXPECT_LT(brief_chars, full_chars);
}

// The dealer draws to eight cards: each card after the hole card says his total.
TEST(NarratedSession, DealerSaysHisTotalAtEveryDraw) {
  GameRun run(Ranks({10, 2, 10, 2, 2, 2, 2, 2, 2, 2}));
  run.Session(std::string(kToFirstBet) + Bet("10") + "B" + std::string(12, 'x'));
  const std::vector<std::string> kSaid = {
      "Dealer turns the hole card: two of spades.", "Dealer: two of hearts. The dealer has 6.",
      "Dealer: two of clubs. The dealer has 8.",    "Dealer: two of diamonds. The dealer has 10.",
      "Dealer: two of spades. The dealer has 12.",  "Dealer: two of hearts. The dealer has 14.",
      "Dealer: two of clubs. The dealer has 16.",
  };
  EXPECT_EQ(NotSaidInOrder(Said(run, words::Wording::kFull), kSaid), "")
      << "not said, or not in this order";
}

// With $250 left the bet question says what it allows, and the refusal of $500 the bankroll.
TEST(NarratedSession, BetAtABankrollUnderTheHighestBet) {
  GameRun run;
  run.gs().bankroll = 250;
  run.Play("500\rx250\rx", [](Game& game) {
    game.ShowBankrollLine();
    game.PlaceBet();
  });
  const std::vector<std::string> kSaid = {
      "Bankroll is: $250.",
      kBetQuestion,
      "You have $250, so no more than $250.",
      "Now and enter: $",
      "Betting error. The bet you made does not compute. It exceeded bankroll. To try once more.",
      "You have $250.",
      "Just hit any key.",
      kBetQuestion,
      "You have $250, so no more than $250.",
      "Now and enter: $",
      "Your bet was $250. All bets will be highlighted above your cards in the players box.",
      "Just hit any key.",
      "Your bet is: $250.",
  };
  const std::vector<std::string> said = Said(run, words::Wording::kFull);
  EXPECT_EQ(NotSaidInOrder(said, kSaid), "") << "not said, or not in this order";
  // At $500 or more the question says nothing of the bankroll.
  GameRun rich;
  rich.gs().bankroll = 500;
  rich.Play("500\rx", [](Game& game) { game.PlaceBet(); });
  for (const std::string& sentence : Said(rich, words::Wording::kFull)) {
    EXPECT_FALSE(sentence.starts_with("You have $")) << sentence;
  }
}

// What a listener last heard when the game waits is the question it asks, with its keys.
TEST(NarratedSession, EveryWaitEndsWithItsQuestion) {
  GameRun run(Ranks(kDeck));
  ASSERT_EQ(run.Session(kKeys), RunEnd::kProgramEnded);
  words::Narrator narrator;
  words::Line last;
  int waits = 0;
  for (const NarrationEvent& event : run.hc.host.narration()) {
    for (words::Line& line : narrator.Take(event)) last = std::move(line);
    if (!std::holds_alternative<told::Wait>(event)) continue;
    ++waits;
    EXPECT_NE(last.asks, words::Asks::kNothing) << "wait " << waits << " after: " << last.text;
  }
  EXPECT_GT(waits, 40);
}

// 14 stands against 2 and 3: the dealer draws 8 and 3, still under 17, then busts on a 10.
// Each draw waits for a key, and each wait says its question again, not the first one alone.
TEST(NarratedSession, EveryDrawOfTheDealerUnder17AsksForItsKey) {
  GameRun run(Ranks({9, 2, 5, 3, 8, 3, 10}));
  EXPECT_EQ(run.Session(std::string(kToFirstBet) + Bet("10") + "B" + "xxxxx" + "x" + "Qx"),
            RunEnd::kProgramEnded);
  words::Narrator narrator;
  std::vector<std::string> said;
  for (const NarrationEvent& event : run.hc.host.narration()) {
    for (words::Line& line : narrator.Take(event)) said.push_back(std::move(line.text));
  }
  auto first = std::find(said.begin(), said.end(), "Any key to deal card.");
  ASSERT_NE(first, said.end()) << "the dealer never drew";
  const std::vector<std::string> drawn(
      first + 1, first + 1 + std::min<std::ptrdiff_t>(6, said.end() - first - 1));
  const std::vector<std::string> kWant = {"Dealer: eight of hearts. The dealer has 13.",
                                          "The dealers under 17.",
                                          "Any key will deal.",
                                          "Dealer: three of clubs. The dealer has 16.",
                                          "Any key will deal.",
                                          "Dealer: ten of diamonds. The dealer has 26."};
  EXPECT_EQ(drawn, kWant);
}

TEST(NarratedSession, EveryFaceUpCardIsSaidOnceWithItsOwner) {
  const std::vector<std::string> kCards = {
      "You: ace of hearts.",
      "Dealer: five of clubs.",
      "You: king of diamonds.",
      "Dealer turns the hole card: nine of spades.",
      "You: five of hearts.",
      "Dealer: ace of clubs.",
      "You: seven of diamonds.",
      "Dealer turns the hole card: queen of spades.",
      "You: five of hearts.",
      "Dealer: six of clubs.",
      "You: six of diamonds.",
      "You: nine of hearts.",
      "Dealer turns the hole card: ten of spades.",
      "Dealer: king of clubs. The dealer has 26.",
      "You: eight of diamonds.",
      "Dealer: ten of spades.",
      "You: eight of hearts.",
      "Hand 1: three of diamonds.",
      "Hand 2: ten of spades.",
      "Dealer turns the hole card: seven of clubs.",
  };
  std::vector<std::string> cards;
  for (const std::string& sentence : SessionSentences()) {
    if (SaysACard(sentence)) cards.push_back(sentence);
  }
  EXPECT_EQ(cards, kCards);
}

TEST(NarratedSession, NoSentenceHoldsAPictureOrASpacedOutWord) {
  const std::vector<std::string> said = SessionSentences();
  ASSERT_GT(said.size(), 100u);
  for (const std::string& sentence : said) {
    for (char c : sentence) {
      const auto code = static_cast<unsigned char>(c);
      EXPECT_TRUE(code >= 32 && code < 127) << "code " << int{code} << " in \"" << sentence << "\"";
    }
    EXPECT_FALSE(HoldsASpacedOutWord(sentence)) << sentence;
    EXPECT_EQ(sentence.find("  "), std::string::npos) << sentence;
  }
}

}  // namespace
}  // namespace quintaro::test
