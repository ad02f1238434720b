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

const NarrationEvent kAnyKeyWait = {.kind = NarrationKind::kWait, .any_key = true};
const NarrationEvent kChoiceWait = {.kind = NarrationKind::kWait};

NarrationEvent AnyKeyPrompt(std::string text) {
  return {.kind = NarrationKind::kPrompt, .texts = {std::move(text)}, .keys = {{}}};
}

// The lines said, a question with its state before it.
std::vector<std::string> Say(Narrator& narrator, const std::vector<NarrationEvent>& events) {
  std::vector<std::string> said;
  for (const NarrationEvent& event : events) {
    for (Line& line : narrator.Take(event)) {
      if (!line.state.empty()) said.push_back(std::move(line.state));
      said.push_back(std::move(line.text));
    }
  }
  if (auto held = narrator.Flush()) said.push_back(*held);
  return said;
}

// Events told to a new narrator, and the lines it says of them.
struct SayCase {
  const char* name;
  std::vector<NarrationEvent> events;
  std::vector<std::string> said;
};

TEST(Narrator, EventsGiveOneLineEach) {
  const SayCase kCases[] = {
      {"cards by owner",
       {Card(CardOwner::kPlayer, 0, 1, 9, 1, 9), Card(CardOwner::kDealer, 0, 1, 11, 3, 10),
        Card(CardOwner::kPlayer, 2, 3, 13, 4, 20)},
       {"You: nine of hearts.", "Dealer: jack of diamonds.", "Hand 2: king of spades."}},
      {"hole card",
       {{.kind = NarrationKind::kHoleCard, .owner = CardOwner::kDealer, .rank = 1, .suit = 2}},
       {"Dealer turns the hole card: ace of clubs."}},
      {"panel lines joined until the prompt",
       {Panel("   ARE YOU READY TO   "), Panel(" CHECK OUT YOUR CARDS "),
        AnyKeyPrompt("  (JUST HIT ANY KEY)  "), kAnyKeyWait},
       {"Are you ready to check out your cards.", "Just hit any key."}},
      {"keys and capitals",
       {{.kind = NarrationKind::kPrompt,
         .keys = {{"A", "$10,000  FOR  NOVICE"}, {"B", "$20,000"}, {"C", "$30,000"}},
         .capitals_only = true},
        kChoiceWait},
       {"Capital A, B or C. A: $10,000 for novice. B: $20,000. C: $30,000."}},
      {"any key and a letter",
       {{.kind = NarrationKind::kPrompt, .keys = {{}, {"Q", "QUIT"}}}, kAnyKeyWait},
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
  const std::vector<Line> said =
      narrator.Take({.kind = NarrationKind::kPrompt,
                     .keys = {{"A", "HIT THESE CARDS"}, {"B", "STAND PAT"}},
                     .about_hands = true});
  EXPECT_TRUE(said.empty()) << "asked before the wait";
  const Line kChoice = {
      .text = "A: hit these cards. B: stand pat.",
      .asks = Asks::kKey,
      .state = "You have 18: nine of hearts, nine of spades. Dealer shows jack of diamonds."};
  EXPECT_EQ(narrator.Take(kChoiceWait), std::vector<Line>{kChoice});
  EXPECT_EQ(narrator.Question(), kChoice);
}

// At every wait the last line is its question: what is drawn after the prompt is said first, a
// question is said again when anything came after it, and a wait the screen asks nothing for
// says that any key goes on.
TEST(Narrator, EveryWaitEndsWithItsQuestion) {
  const NarrationEvent kDealerHas17 = {
      .kind = NarrationKind::kResult, .texts = {"  THE DEALER HAS: 17 "}, .amount = 17};
  const NarrationEvent kCheckItOut = {.kind = NarrationKind::kBanner,
                                      .texts = {"  CHECK  ", " IT OUT! "}};
  const NarrationEvent kLimit = {.kind = NarrationKind::kPrompt,
                                 .keys = {{"A", "$10,000"}, {"B", "$20,000"}},
                                 .capitals_only = true};
  const NarrationEvent kEntryPrompt = {
      .kind = NarrationKind::kPrompt, .texts = {"  NOW & ENTER: $ "}, .entry = true};
  const SayCase kCases[] = {
      {"a verdict: the banner before the prompt",
       {kDealerHas17, AnyKeyPrompt("  (JUST HIT ANY KEY)  "), kCheckItOut, kAnyKeyWait},
       {"The dealer has: 17.", "Check it out!", "Just hit any key."}},
      {"a wait again after a card, the prompt still shown",
       {AnyKeyPrompt(" (ANY KEY  WILL DEAL) "), kAnyKeyWait,
        Card(CardOwner::kDealer, 0, 4, 2, 3, 14), kAnyKeyWait,
        Card(CardOwner::kDealer, 0, 5, 2, 1, 16), kAnyKeyWait, kAnyKeyWait},
       {"Any key will deal.", "Dealer: two of diamonds.", "Any key will deal.",
        "Dealer: two of hearts.", "Any key will deal."}},
      {"the limit asked again after the caps-lock notice",
       {kLimit, kChoiceWait, kChoiceWait,
        Panel("(QUINTARO WILL NOT WORK UNLESS YOU HAVE THE CAPS LOCK TURNED ON) "), kChoiceWait},
       {"Capital A or B. A: $10,000. B: $20,000.",
        "Quintaro will not work unless you have the caps lock turned on.",
        "Capital A or B. A: $10,000. B: $20,000."}},
      {"a bet refused with nothing shown",
       {kEntryPrompt,
        kChoiceWait,
        {.kind = NarrationKind::kEntry, .texts = {"9.995"}, .edit = EntryEdit::kEnded},
        kAnyKeyWait},
       {"Now & enter: $", "Any key goes on."}},
      {"a prompt drawn over by another before the wait",
       {AnyKeyPrompt("  (JUST HIT ANY KEY)  "), AnyKeyPrompt("(ANY KEY TO DEAL CARD)"),
        kAnyKeyWait},
       {"Any key to deal card."}},
  };
  for (const auto& c : kCases) {
    Narrator narrator;
    EXPECT_EQ(Say(narrator, c.events), c.said) << "case " << c.name;
    EXPECT_EQ(narrator.Question().text, c.said.back()) << "F4 in case " << c.name;
  }
}

// A front end says the held panel when it shows the screen, which may come before the wait:
// the question is still said after it.
TEST(Narrator, QuestionIsAskedAgainAfterAPanelSaidBeforeTheWait) {
  Narrator narrator;
  Say(narrator, {AnyKeyPrompt("  (JUST HIT ANY KEY)  "), kAnyKeyWait});
  narrator.Take(Panel(" TO CLEAR THIS SCREEN "));
  EXPECT_EQ(narrator.Flush(), "To clear this screen.");
  EXPECT_EQ(narrator.Take(kAnyKeyWait), (std::vector<Line>{{"Just hit any key.", Asks::kKey}}));
}

TEST(Narrator, ReviewFollowsTheSplitAndForgetsACleared) {
  Narrator narrator;
  EXPECT_EQ(narrator.Hands(), "No cards are on the table.");
  EXPECT_EQ(narrator.Question().text, "Nothing is asked yet.");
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

  // The table cleared: no cards, and only the bankroll the score box shows again.
  Say(narrator,
      {{.kind = NarrationKind::kTable},
       {.kind = NarrationKind::kStake, .texts = {" BANKROLL IS: $ 4,990"}, .bankroll = true}});
  EXPECT_EQ(narrator.Hands(), "No cards are on the table.");
  EXPECT_EQ(narrator.Money(), "Bankroll is: $4,990.");
  Say(narrator, {Card(CardOwner::kPlayer, 0, 1, 2, 2, 2)});
  EXPECT_EQ(narrator.Hands(), "You have 2: two of clubs.");
  // A full screen replaces the table: nothing of it is left to review.
  Say(narrator, {{.kind = NarrationKind::kScreen, .texts = {"THE END"}}});
  EXPECT_EQ(narrator.Hands(), "No cards are on the table.");
  EXPECT_EQ(narrator.Money(), "No bet or bankroll is shown yet.");
}

}  // namespace
}  // namespace quintaro::words
