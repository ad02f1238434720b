// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The bet: every refusal with its panel (and the silent ones), the accepted bet with its
// confirmation and score-box line, the retry, and the entry line's own redo.
#include <gtest/gtest.h>

#include <limits>

#include "display/display.h"
#include "game_fixture.h"
#include "sound/sounds.h"
#include "support/screen_check.h"

namespace quintaro::test {
namespace {

// Types entries at the game's bet prompt on a headless console and checks what the player then
// sees and hears and what the state holds. Every case starts from a fresh run: the table is drawn,
// PlaceBet takes the queued keys, and the run stops where they give out, so the length of the key
// string picks the moment examined. Ending on the carriage return shows the answer to a bet; one
// more key dismisses it. The last tones and the cursor tell apart moments whose panels look alike.
enum class Answer { kTooLow, kTooHigh, kOverBankroll, kSilent, kAccepted };

// The table as the round loop leaves it at the bet prompt.
void AtTheTable(Game& g, float bankroll) {
  // The box position must be in the state before INFO_BOX is handed it. With 16 and 2, the inside
  // of the box is rows 17 to 22, columns 3 to 24, which the panel checks below rely on.
  g.gs.bankroll = bankroll;
  g.gs.bankLimit = 10000;
  g.gs.boxRow = 16;
  g.gs.boxCol = 2;
  TABLE(g.con);
  INFO_BOX(g.con, g.gs.boxRow, g.gs.boxCol);
  g.ClearBox();
}

// The caller keeps the run, so screen, tones and state can be examined afterwards. kWaitingForKey
// also covers PlaceBet returning normally; asserting it rules out only the program's end.
RunEnd PlaceBetWith(GameRun& run, float bankroll, std::string_view keys) {
  return run.Play(keys, [bankroll](Game& g) {
    AtTheTable(g, bankroll);
    g.PlaceBet();
  });
}

::testing::AssertionResult ShowsBetPrompt(const Grid& g) {
  // The last text is 17 cells long and stops at column 19, leaving the typed entry after it
  // unchecked. The same check therefore holds for an empty prompt and for one with an entry still
  // standing.
  return Shows(g, {{17, 3, " READY TO PLACE A BET ", 15, 4},
                   {18, 3, "   ALL BETS MUST BE   ", 15, 4},
                   {19, 3, "     EVEN DOLLARS     ", 15, 4},
                   {20, 3, " BETWEEN:  $10 & $500 ", 15, 4},
                   {21, 3, "  PLEASE PLACE A BET  ", 15, 4},
                   {22, 3, "  NOW & ENTER: $ ", 15, 4}});
}

::testing::AssertionResult ShowsBettingError(const Grid& g, std::string_view reason) {
  // Row 17 is checked in five pieces because the stars differ in colour from the cells around
  // them. Only row 20 depends on the reason, which fills all 22 columns of the box.
  return Shows(g, {{17, 3, " ", 0, 4},
                   {17, 4, "**", 16, 4},
                   {17, 6, " BETTING  ERROR ", 0, 4},
                   {17, 22, "**", 16, 4},
                   {17, 24, " ", 0, 4},
                   {18, 3, "   THE BET YOU MADE   ", 15, 4},
                   {19, 3, "   DOES NOT COMPUTE   ", 15, 4},
                   {20, 3, Text(reason), 15, 4},
                   {21, 3, "   TO TRY ONCE MORE   ", 15, 4},
                   {22, 3, "  (JUST HIT ANY KEY)  ", 0, 4}});
}

TEST(PlaceBet, ChecksTheRangeAndTheBankrollInOrder) {
  struct {
    std::string_view entry;
    float bankroll;
    Answer answer;
    // What the bet fields must hold afterwards, for refused entries as well as accepted ones.
    float value;
  } kCases[] = {
      {"9.99", 5000, Answer::kTooLow, 9.99f},
      {"10", 5000, Answer::kAccepted, 10},
      {"500", 5000, Answer::kAccepted, 500},
      {"500.01", 5000, Answer::kTooHigh, 500.01f},
      {"600", 5000, Answer::kTooHigh, 600},
      {"600", 550, Answer::kOverBankroll, 600},  // the bankroll test comes first
      {"300", 200, Answer::kOverBankroll, 300},
      {"200", 200, Answer::kAccepted, 200},
      {"9.995", 5000, Answer::kSilent, 9.995f},
      {"500.005", 5000, Answer::kSilent, 500.005f},
      {"12.75", 5000, Answer::kAccepted, 12.75f},
      {"  250  ", 5000, Answer::kAccepted, 250},
      {"", 5000, Answer::kTooLow, 0},
      {"ABC", 5000, Answer::kTooLow, 0},
      {"$500", 5000, Answer::kTooLow, 0},
      {"-50", 5000, Answer::kTooLow, -50},
      {"\"1,000\"", 5000, Answer::kTooLow, 1},  // quoted, the item reads as 1
      {"1E3", 5000, Answer::kTooHigh, 1000},
      // Beyond the single-precision range: an infinite bet, over any bankroll.
      {"1E39", 5000, Answer::kOverBankroll, std::numeric_limits<float>::infinity()},
      {"-1E39", 5000, Answer::kTooLow, -std::numeric_limits<float>::infinity()},
  };
  for (const auto& c : kCases) {
    GameRun run;
    ASSERT_EQ(PlaceBetWith(run, c.bankroll, std::string(c.entry) + "\r"), RunEnd::kWaitingForKey)
        << "case " << c.entry;
    const GameState& gs = run.gs();
    EXPECT_FLOAT_EQ(gs.bet, c.value) << "case " << c.entry;
    // Exact comparison, unlike the line above: these three must carry the very same float as the
    // bet, not a value parsed or rounded separately.
    EXPECT_EQ(gs.baseBet, gs.bet) << "case " << c.entry;
    EXPECT_EQ(gs.splitBet1, gs.bet) << "case " << c.entry;
    EXPECT_EQ(gs.splitBet2, gs.bet) << "case " << c.entry;
    const Grid& g = run.screen();
    switch (c.answer) {
      case Answer::kTooLow:
        EXPECT_TRUE(ShowsBettingError(g, "   IT WAS UNDER $10   ")) << "case " << c.entry;
        EXPECT_TRUE(LastSoundWas(run.hc.host, RingHigh)) << "case " << c.entry;
        break;
      case Answer::kTooHigh:
        EXPECT_TRUE(ShowsBettingError(g, "   IT WAS OVER $500   ")) << "case " << c.entry;
        EXPECT_TRUE(LastSoundWas(run.hc.host, RingHigh)) << "case " << c.entry;
        break;
      case Answer::kOverBankroll:
        EXPECT_TRUE(ShowsBettingError(g, " IT EXCEEDED BANKROLL ")) << "case " << c.entry;
        EXPECT_TRUE(LastSoundWas(run.hc.host, RingHigh)) << "case " << c.entry;
        break;
      case Answer::kSilent:
        // A value between 9.99 and 10, or between 500 and 500.01, is refused without an error
        // panel, so the prompt is still on screen.
        EXPECT_TRUE(ShowsBetPrompt(g)) << "case " << c.entry;
        EXPECT_TRUE(LastSoundWas(run.hc.host, HighNote)) << "case " << c.entry;
        break;
      case Answer::kAccepted:
        // Only the 16 cells before the amount are compared here, as the amount changes with the
        // case.
        EXPECT_EQ(TextAt(g, 17, 3, 16), "  YOUR BET WAS $") << "case " << c.entry;
        EXPECT_TRUE(Shows(g, {{18, 3, "   ALL BETS WILL BE   ", 15, 4},
                              {19, 3, "  HIGHLIGHTED  ABOVE  ", 15, 4},
                              {20, 3, "      YOUR CARDS      ", 15, 4},
                              {21, 3, "  IN THE PLAYERS BOX  ", 15, 4},
                              {22, 3, "  (JUST HIT ANY KEY)  ", 0, 4}}))
            << "case " << c.entry;
        EXPECT_TRUE(LastSoundWas(run.hc.host, HighNote)) << "case " << c.entry;  // no sound
        break;
    }
    // A hidden cursor means the entry is over and a single key is awaited. For the silent refusal
    // this is what shows that the prompt on screen is no longer reading.
    EXPECT_FALSE(g.cursor_shown) << "case " << c.entry;
  }
}

TEST(PlaceBet, AcceptedBetIsConfirmedThenWrittenIntoTheScoreBox) {
  struct {
    std::string_view entry;
    std::string_view confirmation;  // from row 17, column 3
    // The score box shows whole dollars, right-aligned in six places: 12.75 is confirmed as typed
    // but appears here as 13.
    std::string_view score_line;
  } kCases[] = {
      {"12.75", "  YOUR BET WAS $ 12.75 ", " YOUR BET IS: $    13"},
      {"500", "  YOUR BET WAS $ 500 ", " YOUR BET IS: $   500"},
      {"10", "  YOUR BET WAS $ 10 ", " YOUR BET IS: $    10"},
  };
  for (const auto& c : kCases) {
    GameRun run;
    ASSERT_EQ(PlaceBetWith(run, 5000, std::string(c.entry) + "\r"), RunEnd::kWaitingForKey);
    EXPECT_TRUE(Shows(run.screen(), {{17, 3, Text(c.confirmation), 15, 4}})) << "case " << c.entry;

    // A second run adds the key that dismisses the confirmation; the score line must then be
    // written and the box left blank.
    GameRun done;
    ASSERT_EQ(PlaceBetWith(done, 5000, std::string(c.entry) + "\rx"), RunEnd::kWaitingForKey);
    EXPECT_TRUE(Shows(done.screen(), {{2, 44, Text(c.score_line), 15, 4}})) << "case " << c.entry;
    EXPECT_TRUE(Filled(done.screen(), {{{17, 3, 22, 24}, kAnyBlank, 4, 4}})) << "case " << c.entry;
  }
}

TEST(PlaceBet, RefusalWaitsEmptiesTheBoxAndAsksAgain) {
  struct {
    std::string_view keys;
    float bet;
  } kCases[] = {
      {"5\rx", 5},           // too low, any key: the prompt again
      {"9.995\rx", 9.995f},  // the silent refusal also waits for its key
      {"700\rx", 700},
  };
  for (const auto& c : kCases) {
    GameRun run;
    ASSERT_EQ(PlaceBetWith(run, 5000, c.keys), RunEnd::kWaitingForKey) << "case " << c.keys;
    EXPECT_TRUE(ShowsBetPrompt(run.screen())) << "case " << c.keys;
    // After a silent refusal the prompt never left the screen, so the cursor and the prompt's own
    // two notes are the proof that it was asked anew.
    EXPECT_TRUE(run.screen().cursor_shown) << "case " << c.keys;
    EXPECT_TRUE(LastSoundWas(run.hc.host, TwoNotesSame)) << "case " << c.keys;
    // The refused text is still in the fields until the next entry.
    EXPECT_FLOAT_EQ(run.gs().bet, c.bet) << "case " << c.keys;
  }

  GameRun run;
  // 5 is too low and 600 too high, each dismissed by its x; 100 is accepted and the last x clears
  // its confirmation. Nothing of the two refusals may remain in the bet.
  ASSERT_EQ(PlaceBetWith(run, 5000, "5\rx600\rx100\rx"), RunEnd::kWaitingForKey);
  EXPECT_EQ(run.gs().bet, 100);
  EXPECT_TRUE(Shows(run.screen(), {{2, 44, " YOUR BET IS: $   100", 15, 4}}));
}

TEST(PlaceBet, KeepsTheItemTheEntryLineReadAsBetEntry) {
  struct {
    std::string_view keys;
    // Outer spaces and the quotes are dropped, but the text is kept even where it is no number:
    // ABC stays ABC although the bet reads as 0.
    std::string_view item;
  } kCases[] = {{"  250  \r", "250"}, {"\"1,000\"\r", "1,000"}, {"ABC\r", "ABC"}};
  for (const auto& c : kCases) {
    GameRun run;
    ASSERT_EQ(PlaceBetWith(run, 5000, c.keys), RunEnd::kWaitingForKey) << "case " << c.keys;
    EXPECT_EQ(run.gs().betEntry, c.item) << "case " << c.keys;
  }
}

TEST(PlaceBet, CommaInTheEntryIsRedoneByTheEntryLine) {
  GameRun run;
  ASSERT_EQ(PlaceBetWith(run, 5000, "1,000\r"), RunEnd::kWaitingForKey);
  EXPECT_TRUE(OnScreen(run.screen(), "Redo from start"));
  EXPECT_TRUE(run.screen().cursor_shown);  // still reading the same entry
  // The entry line rejects the two items itself, so PlaceBet has received nothing and the bet
  // keeps its starting 0.
  EXPECT_EQ(run.gs().bet, 0);

  GameRun again;
  // No key stands between the two entries: unlike a refused bet, the redo does not wait to be
  // dismissed and reads on at once.
  ASSERT_EQ(PlaceBetWith(again, 5000, "1,000\r250\r"), RunEnd::kWaitingForKey);
  EXPECT_EQ(again.gs().bet, 250);
  EXPECT_EQ(again.gs().betEntry, "250");
}

}  // namespace
}  // namespace quintaro::test
