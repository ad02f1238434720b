// The narrator's sentences from events, and what the review says between them.
#include "narration/narrator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro::words {
namespace {

NarrationEvent Card(CardOwner owner, int hand, int number, int rank, int suit, int total) {
  return {.kind = NarrationKind::kCard,
          .owner = owner,
          .hand = hand,
          .number = number,
          .rank = rank,
          .suit = suit,
          .total = total};
}

NarrationEvent Panel(std::string line) {
  return {.kind = NarrationKind::kPanel, .texts = {std::move(line)}};
}

std::vector<std::string> Say(Narrator& narrator, const std::vector<NarrationEvent>& events) {
  std::vector<std::string> said;
  for (const NarrationEvent& event : events) {
    for (std::string& line : narrator.Take(event)) said.push_back(std::move(line));
  }
  if (auto held = narrator.Flush()) said.push_back(*held);
  return said;
}

TEST(Narrator, EventsGiveOneLineEach) {
  const struct {
    const char* name;
    std::vector<NarrationEvent> events;
    std::vector<std::string> said;
  } kCases[] = {
      {"cards by owner",
       {Card(CardOwner::kPlayer, 0, 1, 9, 1, 9), Card(CardOwner::kDealer, 0, 1, 11, 3, 10),
        Card(CardOwner::kPlayer, 2, 3, 13, 4, 20)},
       {"You: nine of hearts.", "Dealer: jack of diamonds.", "Hand 2: king of spades."}},
      {"hole card",
       {{.kind = NarrationKind::kHoleCard, .owner = CardOwner::kDealer, .rank = 1, .suit = 2}},
       {"Dealer turns the hole card: ace of clubs."}},
      {"panel lines joined until the prompt",
       {Panel("   ARE YOU READY TO   "),
        Panel(" CHECK OUT YOUR CARDS "),
        {.kind = NarrationKind::kPrompt, .texts = {"  (JUST HIT ANY KEY)  "}, .keys = {{}}}},
       {"Are you ready to check out your cards.", "Just hit any key."}},
      {"keys and capitals",
       {{.kind = NarrationKind::kPrompt,
         .keys = {{"A", "$10,000  FOR  NOVICE"}, {"B", "$20,000"}, {"C", "$30,000"}},
         .capitals_only = true}},
       {"Capital A, B or C. A: $10,000 for novice. B: $20,000. C: $30,000."}},
      {"any key and a letter",
       {{.kind = NarrationKind::kPrompt, .keys = {{}, {"Q", "QUIT"}}}},
       {"Any key. Q: quit."}},
      {"banner of a split hand",
       {{.kind = NarrationKind::kBanner, .texts = {"THIS HAND", "PLAYS NOW"}, .hand = 2}},
       {"Hand 2: this hand plays now."}},
      {"bankroll said when it changes",
       {{.kind = NarrationKind::kStake, .texts = {" BANKROLL IS: $ 5,000"}, .bankroll = true},
        {.kind = NarrationKind::kStake, .texts = {" BANKROLL IS: $ 5,000"}, .bankroll = true},
        {.kind = NarrationKind::kStake, .texts = {" BANKROLL IS: $ 5,010"}, .bankroll = true}},
       {"Bankroll is: $5,000.", "Bankroll is: $5,010."}},
      {"the same bet said in two rounds",
       {{.kind = NarrationKind::kStake, .texts = {" YOUR BET IS: $   100"}},
        {.kind = NarrationKind::kStake, .texts = {" YOUR BET IS: $   100"}}},
       {"Your bet is: $100.", "Your bet is: $100."}},
      {"entry events left to the front end",
       {{.kind = NarrationKind::kEntry, .texts = {"12"}, .edit = EntryEdit::kTyped}},
       {}},
  };
  for (const auto& c : kCases) {
    Narrator narrator;
    EXPECT_EQ(Say(narrator, c.events), c.said) << "case " << c.name;
  }
}

TEST(Narrator, ChoiceSaysTheHandsThenTheKeys) {
  Narrator narrator;
  Say(narrator, {Card(CardOwner::kPlayer, 0, 1, 9, 1, 9), Card(CardOwner::kDealer, 0, 1, 11, 3, 10),
                 Card(CardOwner::kPlayer, 0, 2, 9, 4, 18)});
  const std::vector<std::string> said =
      Say(narrator, {{.kind = NarrationKind::kPrompt,
                      .keys = {{"A", "HIT THESE CARDS"}, {"B", "STAND PAT      "}},
                      .about_hands = true}});
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0],
            "You have 18: nine of hearts, nine of spades. Dealer shows jack of diamonds. "
            "A: hit these cards. B: stand pat.");
  EXPECT_EQ(narrator.LastPrompt(), said[0]);
}

TEST(Narrator, ReviewFollowsTheSplitAndANewRound) {
  Narrator narrator;
  EXPECT_EQ(narrator.Hands(), "No cards are dealt.");
  EXPECT_EQ(narrator.LastPrompt(), "Nothing is asked yet.");
  EXPECT_EQ(narrator.Money(), "No bet or bankroll is shown yet.");
  const std::vector<std::string> split =
      Say(narrator, {Card(CardOwner::kPlayer, 0, 1, 8, 1, 8),
                     Card(CardOwner::kDealer, 0, 1, 5, 2, 5),
                     Card(CardOwner::kPlayer, 0, 2, 8, 3, 16),
                     {.kind = NarrationKind::kHandsSplit,
                      .texts = {"    OPTION  SELECTED    ", "     SPLIT  A  PAIR     "},
                      .kept = {2, 1}}});
  EXPECT_EQ(split.back(),
            "Option selected split a pair. Hand 1 keeps eight of diamonds. Hand 2 keeps eight of "
            "hearts.");
  EXPECT_EQ(
      narrator.Hands(),
      "Hand 1 has eight of diamonds. Hand 2 has eight of hearts. Dealer shows five of clubs.");
  Say(narrator,
      {Card(CardOwner::kPlayer, 1, 2, 3, 4, 11),
       {.kind = NarrationKind::kHoleCard,
        .owner = CardOwner::kDealer,
        .rank = 12,
        .suit = 1,
        .total = 15},
       {.kind = NarrationKind::kStake, .texts = {" YOUR BET IS: $   20"}},
       {.kind = NarrationKind::kStake, .texts = {" BANKROLL IS: $ 4,990"}, .bankroll = true}});
  EXPECT_EQ(narrator.Hands(),
            "Hand 1 has 11: eight of diamonds, three of spades. Hand 2 has eight of hearts. "
            "Dealer has 15: five of clubs, queen of hearts.");
  EXPECT_EQ(narrator.Money(), "Your bet is: $20. Bankroll is: $4,990.");

  Say(narrator, {Card(CardOwner::kPlayer, 0, 1, 2, 2, 2)});
  EXPECT_EQ(narrator.Hands(), "You have 2: two of clubs.");
}

}  // namespace
}  // namespace quintaro::words
