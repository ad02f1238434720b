// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The start of a session: title keys, the sharing notice exactly once, the limit keys with the
// caps-lock notice, the opening credit and the first bankroll line.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "sound/sounds.h"
#include "support/screen_check.h"

namespace quintaro::test {
namespace {

// Types scripted keys into a headless game and checks where it stops: the screen, the last sound
// and the game state. A session runs from the title through the sharing notice and the limit
// screen to the first bet, and the cases differ in how far their keys carry it. A new run or
// console is built for every case, so no state passes from one to the next. RunGame is also driven
// directly, with and without a card source from the caller. The last test compares the console's
// any-key flag with the screen the game waits at.
constexpr std::string_view kTitleKeyLine = "   P = PLAY THE GAME     I = READ INSTRUCTIONS";
constexpr std::string_view kSharingHeading = "V E R A N T O   S H A R E W A R E";
constexpr std::string_view kInstructionsHeading = "Q U I N T A R O     I N S T R U C T I O N S";
constexpr std::string_view kLimitHeading = "S E T    T H E    L I M I T";
constexpr std::string_view kCapsLockNotice =
    "(QUINTARO WILL NOT WORK UNLESS YOU HAVE THE CAPS LOCK TURNED ON) ";

enum class Screen { kTitle, kSharing, kInstructions, kLimit };

// Tells the screens apart by their headings in row 6, which start at different columns. The title
// is the fallback when no heading matches, so kTitle alone does not prove that the title was
// drawn; the title cases below check its key line as well.
Screen ScreenShown(const Grid& g) {
  if (TextAt(g, 6, 26, kSharingHeading.size()) == kSharingHeading) return Screen::kSharing;
  if (TextAt(g, 6, 20, kInstructionsHeading.size()) == kInstructionsHeading) {
    return Screen::kInstructions;
  }
  if (TextAt(g, 6, 28, kLimitHeading.size()) == kLimitHeading) return Screen::kLimit;
  return Screen::kTitle;
}

TEST(StartSession, TitleKeysLeadThroughTheSharingNoticeOnceToTheLimitScreen) {
  struct {
    std::string_view keys;
    Screen shown;
    bool instructions_seen;
  } kCases[] = {
      {"", Screen::kTitle, false},
      {"xZ1 q", Screen::kTitle, false},  // only I, i, P and p leave the title
      {"P", Screen::kSharing, false},
      {"p", Screen::kSharing, false},
      {"Px", Screen::kLimit, false},
      {"I", Screen::kSharing, true},
      {"i", Screen::kSharing, true},
      {"Ix", Screen::kInstructions, true},
      {"Ixx", Screen::kLimit, true},  // the notice came before the instructions: not again
      {"x7Px", Screen::kLimit, false},
  };
  for (const auto& c : kCases) {
    GameRun run;
    // An ASSERT leaves the whole test, so the cases after a failing one do not run; the EXPECTs
    // below let the loop go on.
    ASSERT_EQ(run.Session(c.keys), RunEnd::kWaitingForKey) << "case " << c.keys;
    EXPECT_EQ(ScreenShown(run.screen()), c.shown) << "case " << c.keys;
    // The flag follows the key, not the screen: after a bare "I" it is already true while the
    // sharing notice is still showing.
    EXPECT_EQ(run.gs().instructionsSeen, c.instructions_seen) << "case " << c.keys;
    if (c.shown == Screen::kTitle) {
      EXPECT_TRUE(Shows(run.screen(), {{22, 17, Text(kTitleKeyLine), 0, 7}})) << "case " << c.keys;
      // No tone at all, so the stray keys in "xZ1 q" have to be silent too.
      EXPECT_TRUE(run.hc.host.tones().empty()) << "case " << c.keys;
    } else {
      EXPECT_TRUE(LastSoundWas(run.hc.host, TwoNotesSame)) << "case " << c.keys;
    }
  }
}

TEST(StartSession, OnlyCapitalsChooseTheLimit) {
  struct {
    std::string_view keys;
    float limit;
    bool notice;
  } kCases[] = {
      {"", 0, false},      {"a", 0, true},      {"b", 0, true},      {"c", 0, true},
      {"x", 0, true},      {"abc", 0, true},    {"A", 10000, false}, {"B", 20000, false},
      {"C", 30000, false}, {"cC", 30000, true}, {"aB", 20000, true},
  };
  for (const auto& c : kCases) {
    GameRun run;
    // "Px" passes the title and the notice, so the case's own keys begin at the limit screen. Both
    // parts are made strings because the keys are a string_view, which operator+ does not join to
    // a literal.
    ASSERT_EQ(run.Session(std::string("Px") + std::string(c.keys)), RunEnd::kWaitingForKey)
        << "case " << c.keys;
    EXPECT_EQ(run.gs().bankLimit, c.limit) << "case " << c.keys;
    // A limit of 0 stands for no choice made, which means the game must still be at the limit
    // screen.
    if (c.limit == 0) {
      EXPECT_EQ(ScreenShown(run.screen()), Screen::kLimit) << "case " << c.keys;
      // Compared with the expected flag rather than just required, so the empty case also proves
      // that the notice is absent before a wrong key.
      EXPECT_EQ(static_cast<bool>(Shows(run.screen(), {{22, 9, Text(kCapsLockNotice), 4, 7}})),
                c.notice)
          << "case " << c.keys;
      // After a wrong key the ring is the last sound; with no key typed it is still the sound the
      // limit screen opened with.
      EXPECT_TRUE(LastSoundWas(run.hc.host, c.notice ? RingHigh : TwoNotesSame))
          << "case " << c.keys;
    } else {
      // The table with the opening credit; the notice is gone with the limit screen.
      EXPECT_EQ(run.gs().bankroll, 5000) << "case " << c.keys;
      EXPECT_TRUE(Shows(run.screen(), {{2, 44, " PLAYER'S  SCORE  BOX ", 15, 4},
                                       {17, 3, "   AT THE BEGINNING   ", 15, 4},
                                       {18, 3, "     OF EACH GAME     ", 15, 4},
                                       {19, 3, " YOU WILL BE CREDITED ", 15, 4},
                                       {20, 3, "      WITH $5000      ", 15, 4},
                                       {21, 3, "    ENJOY QUINTARO    ", 15, 4},
                                       {22, 3, "  (JUST HIT ANY KEY)  ", 0, 4}}))
          << "case " << c.keys;
      EXPECT_TRUE(LastSoundWas(run.hc.host, MediumLowHigh)) << "case " << c.keys;
      // The box corner lies one row above and one column left of its first text line at 17, 3.
      // SplitRound in the split tests sets the same two values by hand when it starts at the bet
      // prompt.
      EXPECT_EQ(run.gs().boxRow, 16);
      EXPECT_EQ(run.gs().boxCol, 2);
    }
  }
}

TEST(StartSession, FirstRoundOpensWithTheBankrollAndTheBetPrompt) {
  GameRun run;
  ASSERT_EQ(run.Session(kToFirstBet), RunEnd::kWaitingForKey);
  // The last line is 17 characters long against 22 in the box rows above it, so nothing is claimed
  // about the five columns after the dollar sign.
  EXPECT_TRUE(Shows(run.screen(), {{3, 44, " BANKROLL IS: $ 5,000", 15, 4},
                                   {17, 3, " READY TO PLACE A BET ", 15, 4},
                                   {18, 3, "   ALL BETS MUST BE   ", 15, 4},
                                   {19, 3, "     EVEN DOLLARS     ", 15, 4},
                                   {20, 3, " BETWEEN:  $10 & $500 ", 15, 4},
                                   {21, 3, "  PLEASE PLACE A BET  ", 15, 4},
                                   {22, 3, "  NOW & ENTER: $ ", 15, 4}}));
  // The visible cursor marks the bet entry; the random player of the soak test relies on it to
  // know when to type a bet.
  EXPECT_TRUE(run.screen().cursor_shown);
  EXPECT_TRUE(LastSoundWas(run.hc.host, TwoNotesSame));
}

}  // namespace
}  // namespace quintaro::test

namespace quintaro::test {
namespace {

TEST(RunGame, PlaysASessionWithTheCardsItIsHandedOrItsOwn) {
  for (bool own_cards : {false, true}) {
    HeadlessConsole hc;
    // Built in both passes, though handed over in one, so that its count can show whether it was
    // used. The deal alternates between player and dealer: 20 against 17, no natural on either
    // side.
    ScriptedCards cards(Ranks({10, 10, 10, 7}));
    hc.host.PushChars(std::string(kToFirstBet) + Bet("100"));
    // The exception comes out of RunGame when the typed keys run out. The console lives outside
    // the call, so its grid can still be read afterwards.
    EXPECT_THROW(RunGame(hc.con, own_cards ? nullptr : &cards), KeysExhausted);
    EXPECT_TRUE(Shows(hc.con.grid(), {{2, 44, " YOUR BET IS: $   100", 15, 4}}));
    // The script stops before an option is chosen, so just the four opening cards are taken; 0
    // shows that a null source left the script alone.
    EXPECT_EQ(cards.dealt(), own_cards ? 0u : 4u) << "case own cards " << own_cards;
  }
}

}  // namespace
}  // namespace quintaro::test

namespace quintaro::test {
namespace {

// Where the game waits for any key, and where only some keys answer (a front end takes a tap
// anywhere for a key only at the first).
TEST(Session, SaysWhereAnyKeyAnswers) {
  // The web page's session: player 10 and 10, dealer 8 and 7, the dealer's draw busts.
  const struct {
    // An owning string, because several cases join their keys at run time and a view of such a
    // temporary would dangle. The shown texts are literals and can stay views.
    std::string keys;
    std::string_view shown;  // a text of the screen the game waits at
    bool any_key;
  } kCases[] = {
      {"", "P = PLAY THE GAME", false},
      {"P", "ANY KEY", true},
      {"Px", "NOVICE GAMBLERS", false},
      {"PxA", "ENJOY QUINTARO", true},
      {std::string(kToFirstBet), "NOW & ENTER: $", false},
      {std::string(kToFirstBet) + "100\r", "YOUR BET WAS", true},
      {std::string(kToFirstBet) + Bet("100"), "B = STAND PAT", false},
      {std::string(kToFirstBet) + Bet("100") + "Bxxxx", "HOW ABOUT ANOTHER", true},
      {std::string(kToFirstBet) + Bet("100") + "BxxxxQ", "RETURN TO DOS", true},
  };
  for (const auto& c : kCases) {
    // Player and dealer are dealt in turn, giving 20 against 15; the fifth card takes the dealer
    // to 25.
    GameRun run(Ranks({10, 8, 10, 7, 10}));
    ASSERT_EQ(run.Session(c.keys), RunEnd::kWaitingForKey) << c.keys;
    std::string rows;
    // Rows count from 1, and the last one is left out. The line break after each row keeps a text
    // from matching across two rows.
    for (int row = 1; row < kRows; ++row) rows += RowText(run.screen(), row) + "\n";
    // Checked before the flag, since a right flag on the wrong screen would prove nothing.
    ASSERT_NE(rows.find(c.shown), std::string::npos) << c.keys << " shows\n" << rows;
    EXPECT_EQ(run.hc.con.awaits_any_key(), c.any_key) << c.keys << " at " << c.shown;
  }
}

}  // namespace
}  // namespace quintaro::test
