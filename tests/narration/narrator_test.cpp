// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The narrator's sentences from events, and what the review says between them.
#include "narration/narrator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro::words {
namespace {

// Hand 0 is the player's hand before a split, and 1 and 2 are the split hands. Suits count from 1:
// hearts, clubs, diamonds, spades, so rank 11 with suit 3 is the jack of diamonds. The total is
// handed in, not added up, and `soft` stays unset: a test that needs a soft total builds its
// told::Card directly.
NarrationEvent Card(CardOwner owner, int hand, int number, int rank, int suit, int total) {
  return told::Card{.owner = owner,
                    .hand = hand,
                    .number = number,
                    .rank = static_cast<Rank>(rank),
                    .suit = static_cast<Suit>(suit),
                    .total = total};
}

// Texts and stops are lists paired by position, so this one text takes one stop. With the default
// kNone the text runs on into the next panel line; kSentence and kExplanation end a sentence
// there.
NarrationEvent Panel(std::string line, PanelStop stop = PanelStop::kNone) {
  return told::Panel{.texts = {std::move(line)}, .stops = {stop}};
}

// The `bankroll` flag, not the wording of the line, sets this apart from a bet: a Stake built
// without it stands for the bet.
NarrationEvent Bankroll(std::string line) {
  return told::Stake{.line = std::move(line), .bankroll = true};
}

const NarrationEvent kAnyKeyWait = told::Wait{.any_key = true};
const NarrationEvent kChoiceWait = told::Wait{};

// The one empty key entry stands for any key. Put beside a lettered entry, as in the case "any key
// and a letter", it is said first: "Any key. Q: quit."
NarrationEvent AnyKeyPrompt(std::string text) {
  return told::Prompt{.text = std::move(text), .keys = {{}}};
}

// The lines said, a question with its state before it.
std::vector<std::string> Say(Narrator& narrator, const std::vector<NarrationEvent>& events) {
  // The narrator comes by reference and keeps its cards, money and heard questions between calls,
  // so a test can deal in one call and ask in the next.
  std::vector<std::string> said;
  for (const NarrationEvent& event : events) {
    for (Line& line : narrator.Take(event)) {
      if (!line.state.empty()) said.push_back(std::move(line.state));
      said.push_back(std::move(line.text));
    }
  }
  // Panel text is held back because more lines may join it. Without this flush, a list of events
  // that ends on a panel would lose its last sentence. It also means that panel lines given in two
  // calls are not joined.
  if (auto held = narrator.Flush()) said.push_back(*held);
  return said;
}

// Events told to a new narrator, and the lines it says of them.
struct SayCase {
  // Printed when a case fails, as the only sign of which table entry it was.
  const char* name;
  std::vector<NarrationEvent> events;
  // A question's state is an entry of its own just before the question. An empty list means that
  // the events must give no line.
  std::vector<std::string> said;
};

TEST(Narrator, EventsGiveOneLineEach) {
  // Two rules are easiest to see by their numbers. Of three bankroll lines, 5,000, 5,000 and
  // 5,010, two are said, since a repeat is dropped, while a bet of 100 told twice is said twice.
  // Panel lines join up to a stop: "ALL BETS MUST BE", "EVEN DOLLARS" and "BETWEEN: $10 & $500"
  // carry one stop, on the last, and give one sentence. A line already ending in "!" gets no
  // second mark.
  const SayCase kCases[] = {
      {"cards by owner",
       {Card(CardOwner::kPlayer, 0, 1, 9, 1, 9), Card(CardOwner::kDealer, 0, 1, 11, 3, 10),
        Card(CardOwner::kPlayer, 2, 3, 13, 4, 20)},
       {"You: nine of hearts.", "Dealer: jack of diamonds.", "Hand 2: king of spades."}},
      {"hole card",
       {told::HoleCard{.rank = Rank::kAce, .suit = Suit::kClubs}},
       {"Dealer turns the hole card: ace of clubs."}},
      {"panel lines joined until the prompt",
       {Panel("   ARE YOU READY TO   "), Panel(" CHECK OUT YOUR CARDS "),
        AnyKeyPrompt("  (JUST HIT ANY KEY)  "), kAnyKeyWait},
       {"Are you ready to check out your cards.", "Just hit any key."}},
      {"keys and capitals",
       {told::Prompt{.keys = {{"A", "$10,000  FOR  NOVICE"}, {"B", "$20,000"}, {"C", "$30,000"}},
                     .capitals_only = true},
        kChoiceWait},
       {"Capital A, B or C. A: $10,000 for novice. B: $20,000. C: $30,000."}},
      {"any key and a letter",
       {told::Prompt{.keys = {{}, {"Q", "QUIT"}}}, kAnyKeyWait},
       {"Any key. Q: quit."}},
      {"banner of a split hand",
       {told::Banner{.texts = {"THIS HAND", "PLAYS NOW"}, .hand = 2}},
       {"Hand 2: this hand plays now."}},
      {"bankroll said when it changes",
       {told::Stake{.line = " BANKROLL IS: $ 5,000", .bankroll = true},
        told::Stake{.line = " BANKROLL IS: $ 5,000", .bankroll = true},
        told::Stake{.line = " BANKROLL IS: $ 5,010", .bankroll = true}},
       {"Bankroll is: $5,000.", "Bankroll is: $5,010."}},
      {"the same bet said in two rounds",
       {told::Stake{.line = " YOUR BET IS: $   100"}, told::Stake{.line = " YOUR BET IS: $   100"}},
       {"Your bet is: $100.", "Your bet is: $100."}},
      {"panel lines said as their sentences",
       {Panel(" READY TO PLACE A BET ", PanelStop::kSentence), Panel("   ALL BETS MUST BE   "),
        Panel("     EVEN DOLLARS     "), Panel(" BETWEEN:  $10 & $500 ", PanelStop::kExplanation),
        Panel("  PLEASE PLACE A BET  ", PanelStop::kExplanation)},
       {"Ready to place a bet. All bets must be even dollars between: $10 and $500. Please place "
        "a bet."}},
      {"a screen's texts said as their sentences",
       {told::Screen{
           .texts = {"S E T    T H E    L I M I T", "T O    B R E A K    T H E    B A N K",
                     "PLEASE MAKE YOUR SELECTION NOW"},
           .stops = {PanelStop::kNone, PanelStop::kSentence, PanelStop::kSentence}}},
       {"Set the limit to break the bank. Please make your selection now."}},
      {"a stop on a line that already ends a sentence is not doubled",
       {Panel("  THE DEALER BUSTED!  ", PanelStop::kSentence), Panel("   TO TRY ONCE MORE   ")},
       {"The dealer busted! To try once more."}},
      {"a split hand's result names its hand",
       {told::Result{.line = "   YOU WON: $  100", .hand = 2},
        told::Result{.line = "   YOU WON: $   40"}},
       {"Hand 2: you won: $100.", "You won: $40."}},
      {"the bet question at a bankroll under the highest bet",
       {Bankroll(" BANKROLL IS: $   250"), Panel("  PLEASE PLACE A BET  "),
        told::BetCeiling{.bankroll = 250}, told::Prompt{.text = "  NOW & ENTER: $ ", .entry = true},
        kChoiceWait},
       {"Bankroll is: $250.", "Please place a bet.", "You have $250, so no more than $250.",
        "Now and enter: $"}},
      {"the refusal of a bet over the bankroll",
       {Panel(" IT EXCEEDED BANKROLL ", PanelStop::kSentence),
        told::BankrollExceeded{.bankroll = 1250}, AnyKeyPrompt("  (JUST HIT ANY KEY)  "),
        kAnyKeyWait},
       {"It exceeded bankroll.", "You have $1,250.", "Just hit any key."}},
      {"entry events left to the front end",
       {told::Entry{.text = "12", .edit = EntryEdit::kTyped}},
       {}},
  };
  // Each case needs its own narrator: a bankroll or a question left from the case before would
  // change what is said in the next.
  for (const auto& c : kCases) {
    Narrator narrator;
    // The whole list is compared, so an extra sentence fails the case as much as a missing one.
    EXPECT_EQ(Say(narrator, c.events), c.said) << "case " << c.name;
  }
}

TEST(Narrator, ChoiceSaysTheHandsThenTheKeys) {
  Narrator narrator;
  // Dealt only to put cards on the table, so the lines are dropped. The later choice builds its
  // state from these three cards.
  Say(narrator, {Card(CardOwner::kPlayer, 0, 1, 9, 1, 9), Card(CardOwner::kDealer, 0, 1, 11, 3, 10),
                 Card(CardOwner::kPlayer, 0, 2, 9, 4, 18)});
  // `about_hands` is what puts the hands in front of the question. The prompt alone gives no line,
  // because something drawn after it may still have to be said first.
  const std::vector<Line> said = narrator.Take(
      told::Prompt{.keys = {{"A", "HIT THESE CARDS"}, {"B", "STAND PAT"}}, .about_hands = true});
  EXPECT_TRUE(said.empty()) << "asked before the wait";
  const Line kChoice = {
      .text = "A: hit these cards. B: stand pat.",
      .asks = Asks::kKey,
      .state = "You have 18: nine of hearts, nine of spades. Dealer shows jack of diamonds."};
  // The state travels in its own field, apart from the text, so a caller can tell the hands from
  // the keys.
  EXPECT_EQ(narrator.Take(kChoiceWait), std::vector<Line>{kChoice});
  // The question stays available after it has been said, with the same state and kind, so it can
  // be given again on request.
  EXPECT_EQ(narrator.Question(), kChoice);
}

// At every wait the last line is its question: what is drawn after the prompt is said first, a
// question is said again when anything came after it, and a wait the screen asks nothing for
// says that any key goes on.
TEST(Narrator, EveryWaitEndsWithItsQuestion) {
  const NarrationEvent kDealerHas17 = told::Result{.line = "  THE DEALER HAS: 17 "};
  const NarrationEvent kCheckItOut = told::Banner{.texts = {"  CHECK  ", " IT OUT! "}};
  const NarrationEvent kLimit =
      told::Prompt{.keys = {{"A", "$10,000"}, {"B", "$20,000"}}, .capitals_only = true};
  const NarrationEvent kEntryPrompt = told::Prompt{.text = "  NOW & ENTER: $ ", .entry = true};
  // The second case counts the repeats: four waits on one prompt give three questions, because a
  // card comes before the second and the third wait but nothing comes before the fourth. Its
  // dealer cards are said without a total, as no hole card has been turned. In the case of the
  // refused bet the entry has ended, so the next wait does not repeat "Now and enter: $" but falls
  // back on "Any key goes on."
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
       {kEntryPrompt, kChoiceWait, told::Entry{.text = "9.995", .edit = EntryEdit::kEnded},
        kAnyKeyWait},
       {"Now and enter: $", "Any key goes on."}},
      {"a prompt drawn over by another before the wait",
       {AnyKeyPrompt("  (JUST HIT ANY KEY)  "), AnyKeyPrompt("(ANY KEY TO DEAL CARD)"),
        kAnyKeyWait},
       {"Any key to deal card."}},
  };
  for (const auto& c : kCases) {
    Narrator narrator;
    EXPECT_EQ(Say(narrator, c.events), c.said) << "case " << c.name;
    // The question on request must match the last line said, even where the last wait itself said
    // nothing. This reads the last element, so no case in this table may have an empty `said`.
    EXPECT_EQ(narrator.Question().text, c.said.back()) << "F4 in case " << c.name;
  }
}

TEST(Narrator, DealerSaysHisTotalAfterTheHoleCard) {
  Narrator narrator;
  const std::vector<std::string> said =
      Say(narrator,
          {Card(CardOwner::kDealer, 0, 1, 2, 1, 2),
           told::HoleCard{.rank = Rank::kAce, .suit = Suit::kClubs, .total = 13, .soft = true},
           Card(CardOwner::kDealer, 0, 3, 3, 3, 16),
           told::Card{.owner = CardOwner::kDealer,
                      .number = 4,
                      .rank = Rank::kAce,
                      .suit = Suit::kSpades,
                      .total = 17,
                      .soft = true},
           Card(CardOwner::kDealer, 0, 5, 13, 1, 27)});
  const std::vector<std::string> kSaid = {"Dealer: two of hearts.",
                                          "Dealer turns the hole card: ace of clubs.",
                                          "Dealer: three of diamonds. The dealer has 16.",
                                          "Dealer: ace of spades. The dealer has soft 17.",
                                          "Dealer: king of hearts. The dealer has 27."};
  EXPECT_EQ(said, kSaid);
  // With the hole card turned the review changes from "shows" to "has" and gives the latest total.
  // The hole card is listed second, in the order of dealing.
  EXPECT_EQ(narrator.Hands(),
            "Dealer has 27: two of hearts, ace of clubs, three of diamonds, ace of spades, king of "
            "hearts.");
}

TEST(Narrator, SoftTotalsAreSaidSoft) {
  Narrator narrator;
  // The seven names no owner and no hand, and the defaults put it in the player's unsplit hand.
  // The review gives the total of the latest card, so the ace's plain 11 is replaced by soft 18.
  Say(narrator,
      {Card(CardOwner::kPlayer, 0, 1, 1, 1, 11), Card(CardOwner::kDealer, 0, 1, 9, 2, 9),
       told::Card{
           .number = 2, .rank = Rank::kSeven, .suit = Suit::kDiamonds, .total = 18, .soft = true}});
  EXPECT_EQ(narrator.Hands(),
            "You have soft 18: ace of hearts, seven of diamonds. Dealer shows nine of clubs.");
  // The same total of 18 is worded differently only by the flag, which the caller has to pass
  // along.
  EXPECT_EQ(TotalSaid(18, false), "18");
  EXPECT_EQ(TotalSaid(18, true), "soft 18");
}

TEST(Narrator, BetEntryIsSaidAsItStands) {
  // The narrator gives no line for a typed entry, so a front end has this function for the bet
  // typed so far. An empty entry has its own sentence, as there is no number to say.
  EXPECT_EQ(EntrySentence("15"), "Your bet so far: 15.");
  EXPECT_EQ(EntrySentence(""), "Your bet is empty.");
}

// Brief words: a fixed explanation once a session, a question heard in full in its short form;
// what changes from round to round is said every time, and F4 gives the question in full.
TEST(Narrator, BriefWordsSayAFixedExplanationOnce) {
  // One round with both kinds of stop and two different any-key questions. It is told twice to the
  // same narrator, and only the second telling can differ between the wordings.
  const std::vector<NarrationEvent> kRound = {
      Panel(" READY TO PLACE A BET ", PanelStop::kSentence),
      Panel(" BETWEEN:  $10 & $500 ", PanelStop::kExplanation),
      told::Prompt{.text = "  NOW & ENTER: $ ", .entry = true},
      kChoiceWait,
      told::Entry{.text = "100", .edit = EntryEdit::kEnded},
      Panel("  YOUR BET WAS $100", PanelStop::kSentence),
      Panel("  IN THE PLAYERS BOX  ", PanelStop::kExplanation),
      AnyKeyPrompt("  (JUST HIT ANY KEY)  "),
      kAnyKeyWait,
      AnyKeyPrompt(" (ANY KEY TURNS CARD) "),
      kAnyKeyWait};
  // "Any key turns card." is in full here even in brief words: it is a different question from
  // "Just hit any key.", and hearing one does not make the other known.
  const std::vector<std::string> kInFull = {
      "Ready to place a bet. Between: $10 and $500.", "Now and enter: $",
      "Your bet was $100. In the players box.", "Just hit any key.", "Any key turns card."};
  // In the brief repeat the text closed by kExplanation is gone, while the text closed by
  // kSentence stays, so the $100 is still heard. Both any-key questions shrink to "Any key."
  const struct {
    const char* name;
    Wording wording;
    std::vector<std::string> again;
  } kCases[] = {
      {"full words say it all every time", Wording::kFull, kInFull},
      {"brief words",
       Wording::kBrief,
       {"Ready to place a bet.", "Now and enter: $", "Your bet was $100.", "Any key.", "Any key."}},
  };
  for (const auto& c : kCases) {
    Narrator narrator(c.wording);
    // The first telling must be in full for either wording, since brief words shorten only what
    // this narrator has already said.
    EXPECT_EQ(Say(narrator, kRound), kInFull) << "case " << c.name;
    EXPECT_EQ(Say(narrator, kRound), c.again) << "case " << c.name;
    // Asked for on request, the question comes in full even though the last wait said just "Any
    // key."
    EXPECT_EQ(narrator.Question().text, "Any key turns card.") << "case " << c.name;
  }
}

TEST(Narrator, BriefWordsSayTheOptionsShortOnceHeardInFull) {
  // The labels keep the padding and the hyphen of the screen text: "STAND PAT" with its trailing
  // blanks is said as "stand pat", and "ONE CARD-DOUBLE" as "one card double".
  const NarrationEvent kOptions = told::Prompt{.text = " PLAYERS OPTIONS",
                                               .keys = {{"A", "HIT THESE CARDS"},
                                                        {"B", "STAND PAT      "},
                                                        {"C", "ONE CARD-DOUBLE"},
                                                        {"D", "SPLIT THIS PAIR"},
                                                        {"E", "SPLIT BOTH CARDS"}},
                                               .about_hands = true};
  // The letters A and B are the same as in the first prompt, but the labels differ, so this counts
  // as a question not yet heard.
  const NarrationEvent kHitOrStand =
      told::Prompt{.text = "PLAYERS  OPTIONS",
                   .keys = {{"A", "HIT ME ONCE MORE"}, {"B", "I'LL STAND PAT"}},
                   .about_hands = true};
  // The state is expected in front of every question below, in both wordings: brief words shorten
  // the keys, not the cards.
  const std::string kHands =
      "You have 13: seven of spades, six of diamonds. Dealer shows queen of diamonds.";
  const std::string kInFull =
      "Players options. A: hit these cards. B: stand pat. C: one card double. D: split this "
      "pair. E: split both cards.";
  using Said = std::vector<std::string>;
  Narrator narrator;
  Say(narrator, {Card(CardOwner::kPlayer, 0, 1, 7, 4, 7), Card(CardOwner::kDealer, 0, 1, 12, 3, 10),
                 Card(CardOwner::kPlayer, 0, 2, 6, 3, 13)});
  // Heard in full words first: switched to brief, the question is known.
  EXPECT_EQ(Say(narrator, {kOptions, kChoiceWait}), (Said{kHands, kInFull}));
  // The change is made on the same narrator, which keeps its record of what was heard. A new one
  // would say the options in full again.
  narrator.SetWording(Wording::kBrief);
  EXPECT_EQ(Say(narrator, {kOptions, kChoiceWait}),
            (Said{kHands, "A hit, B stand, C double, D split pair, E split."}));
  EXPECT_EQ(narrator.Question().text, kInFull);
  // Another question is heard in full once, then short.
  const std::string kHitOrStandInFull = "Players options. A: hit me once more. B: I'll stand pat.";
  EXPECT_EQ(Say(narrator, {kHitOrStand, kChoiceWait}), (Said{kHands, kHitOrStandInFull}));
  EXPECT_EQ(Say(narrator, {kHitOrStand, kChoiceWait}), (Said{kHands, "A hit, B stand."}));
  // Going back to full words takes effect at the next question, although its short form was the
  // last one heard.
  narrator.SetWording(Wording::kFull);
  EXPECT_EQ(Say(narrator, {kHitOrStand, kChoiceWait}), (Said{kHands, kHitOrStandInFull}));
}

// A front end says the held panel when it shows the screen, which may come before the wait:
// the question is still said after it.
TEST(Narrator, QuestionIsAskedAgainAfterAPanelSaidBeforeTheWait) {
  Narrator narrator;
  Say(narrator, {AnyKeyPrompt("  (JUST HIT ANY KEY)  "), kAnyKeyWait});
  // The panel is only held at this point, so there is no line worth keeping; the flush below
  // brings it out.
  narrator.Take(Panel(" TO CLEAR THIS SCREEN "));
  EXPECT_EQ(narrator.Flush(), "To clear this screen.");
  // No new prompt was told and nothing is held any more, so the narrator must remember that the
  // flush said something after the question. Otherwise this would look like a wait with nothing
  // new before it, and stay silent.
  EXPECT_EQ(narrator.Take(kAnyKeyWait), (std::vector<Line>{{"Just hit any key.", Asks::kKey}}));
}

TEST(Narrator, ReviewFollowsTheSplitAndForgetsACleared) {
  Narrator narrator;
  // Before any event each review call still answers with a sentence, so a listener who asks early
  // does not get silence.
  EXPECT_EQ(narrator.Hands(), "No cards are on the table.");
  EXPECT_EQ(narrator.Question().text, "Nothing is asked yet.");
  EXPECT_EQ(narrator.Money(), "No bet or bankroll is shown yet.");
  // `kept` gives, for each new hand, the number of the card it keeps. With {2, 1} hand 1 takes the
  // second card, the eight of diamonds, and hand 2 the first, the eight of hearts. The order is
  // swapped so that a narrator ignoring `kept` would fail.
  const std::vector<std::string> split = Say(
      narrator, {Card(CardOwner::kPlayer, 0, 1, 8, 1, 8), Card(CardOwner::kDealer, 0, 1, 5, 2, 5),
                 Card(CardOwner::kPlayer, 0, 2, 8, 3, 16),
                 told::HandsSplit{.texts = {"    OPTION  SELECTED    ", "     SPLIT  A  PAIR     "},
                                  .kept = {2, 1}}});
  EXPECT_EQ(split.back(),
            "Option selected split a pair. Hand 1 keeps eight of diamonds. Hand 2 keeps eight of "
            "hearts.");
  // A split hand with a single card is reviewed without a total; it gets one when its next card
  // comes.
  EXPECT_EQ(
      narrator.Hands(),
      "Hand 1 has eight of diamonds. Hand 2 has eight of hearts. Dealer shows five of clubs.");
  // The three goes to hand 1 as its card number 2, making 8 + 3 = 11, and leaves hand 2 as it was.
  // The queen brings the dealer to 5 + 10 = 15.
  Say(narrator, {Card(CardOwner::kPlayer, 1, 2, 3, 4, 11),
                 told::HoleCard{.rank = Rank::kQueen, .suit = Suit::kHearts, .total = 15},
                 told::Stake{.line = " YOUR BET IS: $   20"},
                 told::Stake{.line = " BANKROLL IS: $ 4,990", .bankroll = true}});
  EXPECT_EQ(narrator.Hands(),
            "Hand 1 has 11: eight of diamonds, three of spades. Hand 2 has eight of hearts. "
            "Dealer has 15: five of clubs, queen of hearts.");
  // The bet is given before the bankroll, and neither repeats the other's line.
  EXPECT_EQ(narrator.Money(), "Your bet is: $20. Bankroll is: $4,990.");

  // The table cleared: no cards, and only the bankroll the score box shows again.
  Say(narrator, {told::Table{}, told::Stake{.line = " BANKROLL IS: $ 4,990", .bankroll = true}});
  EXPECT_EQ(narrator.Hands(), "No cards are on the table.");
  // The bet of $20 is gone with the cleared table, while the bankroll is there because it was told
  // again after the clearing.
  EXPECT_EQ(narrator.Money(), "Bankroll is: $4,990.");
  Say(narrator, {Card(CardOwner::kPlayer, 0, 1, 2, 2, 2)});
  // "You have", not "Hand 1 has", shows that clearing the table also ended the split.
  EXPECT_EQ(narrator.Hands(), "You have 2: two of clubs.");
  // A full screen replaces the table: nothing of it is left to review.
  Say(narrator, {told::Screen{.texts = {"THE END"}}});
  EXPECT_EQ(narrator.Hands(), "No cards are on the table.");
  // No stake follows the full screen, so the bankroll is gone from the review too.
  EXPECT_EQ(narrator.Money(), "No bet or bankroll is shown yet.");
}

}  // namespace
}  // namespace quintaro::words
