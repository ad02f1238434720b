// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The closing screens: THE END's block cells, the last key and the cleared screen, and the tone
// loops of the two endings, which run until the first key.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/program_end.h"
#include "display/display.h"
#include "headless/headless_host.h"
#include "screens/screens.h"
#include "support/screen_check.h"

namespace quintaro {
namespace {

using test::Fill;
using test::kAnyBlank;
using test::TextRun;

constexpr int kBlock = 178;

// The block cells of THE END: for each row the columns holding a block, single or as ranges.
constexpr struct {
  int row;
  const char* columns;
} kTheEndBlocks[] = {
    {9, "12-18, 21, 27, 30-36, 46-52, 55, 61, 64-68"},
    {10, "15, 21, 27, 30, 46, 55-56, 61, 64, 69"},
    {11, "15, 21, 27, 30, 46, 55, 57, 61, 64, 70"},
    {12, "15, 21-27, 30-35, 46-51, 55, 58, 61, 64, 70"},
    {13, "15, 21, 27, 30, 46, 55, 59, 61, 64, 70"},
    {14, "15, 21, 27, 30, 46, 55, 60-61, 64, 69"},
    {15, "15, 21, 27, 30-36, 46-52, 55, 61, 64-68"},
};

const std::vector<TextRun> kFarewellTexts = {
    {18, 30, "QUINTARO  -  VERSION 1.0", 0, 2},
    {22, 27, "(HIT ANY KEY TO RETURN TO DOS)", 15, 0},
};

const std::vector<TextRun> kBankBrokenTexts = {
    {7, 17, "Y O U    J U S T    B R O K E    T H E    B A N K", 0, 2},
    {11, 26, "C O N G R A T U L A T I O N S", 31, 2},
    {15, 17, "JUST LOAD QUINTARO AGAIN FOR MORE PLAYING ACTION", 0, 2},
    {18, 23, "(HIT ANY KEY TO END THIS EXCITEMENT)", 4, 2},
};

const Fill kClearedBlack{{1, 1, 24, 80}, kAnyBlank, 15, 0};

bool Blocked(int row, int col) {
  for (const auto& line : kTheEndBlocks) {
    if (line.row != row) continue;
    std::istringstream columns(line.columns);
    for (std::string item; std::getline(columns, item, ',');) {
      int first = 0, last = 0;
      const int read = std::sscanf(item.c_str(), "%d-%d", &first, &last);
      if (read == 1) last = first;
      if (col >= first && col <= last) return true;
    }
  }
  return false;
}

class Farewell : public ::testing::Test {
 protected:
  void SetUp() override {
    BORDER_2(h.con);
    INST_BOX(h.con);
    h.con.Locate(25, 1);
    h.con.SetColor(14, 1);
    h.con.PrintText("row 25");  // the game never writes here; the farewell must not clear it
  }
  HeadlessConsole h;
};

TEST_F(Farewell, ShowsTheEndInExactlyItsBlockCellsAndWaitsForAKey) {
  // No key scripted: the farewell's wait is where the run stops.
  EXPECT_THROW(ShowTheEnd(h.con), KeysExhausted);
  const Grid& grid = h.con.grid();
  // Inside the green box every cell of the banner rows is a white block or stays green.
  for (int row = 9; row <= 15; ++row) {
    for (int col = 6; col <= 75; ++col) {
      const Cell& cell = grid.at(row, col);
      if (Blocked(row, col)) {
        EXPECT_EQ(cell, test::MakeCell(kBlock, 15, 2)) << "at " << row << ", " << col;
      } else {
        EXPECT_TRUE(cell.code == 0 || cell.code == 32) << "at " << row << ", " << col;
        EXPECT_EQ(cell.bg, 2) << "at " << row << ", " << col;
      }
    }
  }
  EXPECT_TRUE(test::Shows(grid, kFarewellTexts));
}

TEST_F(Farewell, ClearsRowsOneTo24ToBlackAfterTheKeyAndLeavesRow25) {
  h.host.PushKey("x");
  ShowTheEnd(h.con);
  EXPECT_EQ(h.host.keys_left(), 0u);
  EXPECT_TRUE(test::Filled(h.con.grid(), {kClearedBlack}));
  EXPECT_TRUE(test::Shows(h.con.grid(), {{25, 1, "row 25", 14, 1}}));
  EXPECT_EQ(h.con.row(), 1);
  EXPECT_EQ(h.con.col(), 1);
}

// Groups the tone log into rounds of `per_round` tones and checks each round against `round`.
// Returns how many rounds were played.
std::size_t CheckRounds(const std::vector<ToneRecord>& tones,
                        const std::vector<std::pair<int, double>>& round, const char* name) {
  EXPECT_EQ(tones.size() % round.size(), 0u) << name << ": a round was cut short";
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const auto [hz, ticks] = round[i % round.size()];
    EXPECT_EQ(tones[i].hz, hz) << name << " tone " << i;
    EXPECT_NEAR(tones[i].seconds, ticks * kTickSeconds, 1e-9) << name << " tone " << i;
    if (i > 0) {
      EXPECT_NEAR(tones[i].start, tones[i - 1].start + tones[i - 1].seconds, 1e-9)
          << name << " tone " << i;
    }
  }
  return tones.size() / round.size();
}

std::vector<std::pair<int, double>> SirenRound() {
  return {{390, 5}, {285, 5}};
}

std::vector<std::pair<int, double>> CelebrationSweep() {
  std::vector<std::pair<int, double>> sweep;
  for (int f = 550; f <= 1990; f += 20) sweep.push_back({f, 150.0 / f});
  return sweep;
}

// The key is tested between two rounds only: the loop stops at the first test after the key
// arrives, and a round starts only when the test before it found no key.
void ExpectStoppedAtFirstTestAfter(const std::vector<ToneRecord>& tones, std::size_t per_round,
                                   double key_at, const char* name) {
  ASSERT_GE(tones.size(), per_round) << name;
  // The test after a round comes as soon as its last tone has started.
  EXPECT_GE(tones[tones.size() - 1].start, key_at) << name;
  if (tones.size() > per_round) {
    EXPECT_LT(tones[tones.size() - 1 - per_round].start, key_at) << name;
  }
}

TEST(EndingLoops, StopAtTheFirstKeyAndDiscardIt) {
  for (double key_at : {0.3, 1.0, 2.2}) {
    HeadlessConsole h;
    h.host.PushKeyAt(key_at, "q");
    ShowBusted(h.con);
    EXPECT_EQ(h.host.keys_left(), 0u) << "key at " << key_at;
    const auto rounds = CheckRounds(h.host.tones(), SirenRound(), "siren");
    EXPECT_GE(rounds, 2u) << "key at " << key_at;
    ExpectStoppedAtFirstTestAfter(h.host.tones(), 2, key_at, "siren");
  }
  for (double key_at : {0.2, 1.3}) {
    HeadlessConsole h;
    h.host.PushKeyAt(key_at, "q");
    h.host.PushKeyAt(key_at, "f");
    EXPECT_THROW(ShowBankBroken(h.con), ProgramEnd);
    EXPECT_EQ(h.host.keys_left(), 0u) << "key at " << key_at;
    const auto sweeps = CheckRounds(h.host.tones(), CelebrationSweep(), "sweep");
    EXPECT_GE(sweeps, 1u) << "key at " << key_at;
    ExpectStoppedAtFirstTestAfter(h.host.tones(), 73, key_at, "sweep");
  }
}

// The siren and the celebration wait for any key while they sound (a front end takes a tap
// anywhere for it), and no longer once a key has ended them.
TEST(EndingLoops, WaitForAnyKeyWhileTheySound) {
  HeadlessConsole busted;
  busted.host.set_empty_poll_limit(3);
  EXPECT_THROW(ShowBusted(busted.con), KeysExhausted);
  EXPECT_TRUE(busted.con.awaits_any_key()) << "siren";
  HeadlessConsole broken;
  broken.host.set_empty_poll_limit(3);
  EXPECT_THROW(ShowBankBroken(broken.con), KeysExhausted);
  EXPECT_TRUE(broken.con.awaits_any_key()) << "celebration";

  HeadlessConsole ended;
  ended.host.PushKeyAt(0.5, "q");
  ShowBusted(ended.con);
  EXPECT_FALSE(ended.con.awaits_any_key()) << "after the key that ended the siren";
}

TEST(EndingLoops, KeysTypedBeforehandEndThemBeforeTheFirstTone) {
  HeadlessConsole busted;
  busted.host.PushChars("ab");
  ShowBusted(busted.con);
  EXPECT_TRUE(busted.host.tones().empty());
  EXPECT_EQ(busted.host.keys_left(), 1u);  // only the first key is taken

  HeadlessConsole broken;
  broken.host.PushChars("ab");
  EXPECT_THROW(ShowBankBroken(broken.con), ProgramEnd);
  EXPECT_TRUE(broken.host.tones().empty());
}

TEST(BankBroken, SweepsWhileNoKeyIsPressedOverItsFrames) {
  HeadlessConsole h;
  h.con.SetColor(5, 5);
  h.con.ClearScreen();
  h.host.set_empty_poll_limit(3);  // three empty polls, then the run stops
  EXPECT_THROW(ShowBankBroken(h.con), KeysExhausted);
  EXPECT_EQ(CheckRounds(h.host.tones(), CelebrationSweep(), "sweep"), 3u);
  const Grid& grid = h.con.grid();
  EXPECT_TRUE(test::Shows(grid, kBankBrokenTexts));
  // Its own frames: the light grey screen and the green instruction box with its shadow.
  EXPECT_TRUE(test::Filled(grid, {{{1, 1, 1, 80}, kAnyBlank, 0, 7},
                                  {{24, 1, 24, 80}, kAnyBlank, 0, 7},
                                  {{5, 6, 6, 75}, kAnyBlank, 0, 2},
                                  {{21, 6, 21, 77}, 176, 8, 0}}));
}

TEST(BankBroken, EndsTheProgramNormallyAfterTheFarewellKey) {
  HeadlessConsole h;
  h.host.PushKey("k");
  // One key ends the sweeps; the farewell then waits for a second one.
  EXPECT_THROW(ShowBankBroken(h.con), KeysExhausted);
  EXPECT_TRUE(test::Shows(h.con.grid(), kFarewellTexts));
  // The farewell stands on the black screen and a fresh green box: no congratulation is left.
  EXPECT_TRUE(test::Shows(h.con.grid(), test::Outline({4, 5, 20, 76}, test::Lines::kDouble, 0, 2)));
  EXPECT_TRUE(test::Filled(h.con.grid(), {{{1, 1, 1, 80}, kAnyBlank, 2, 0},
                                          {{5, 6, 8, 75}, kAnyBlank, 0, 2},
                                          {{18, 6, 18, 29}, kAnyBlank, 0, 2},
                                          {{5, 77, 20, 77}, 176, 8, 0},
                                          {{21, 6, 21, 77}, 176, 8, 0}}));

  HeadlessConsole both;
  both.host.PushChars("kf");
  try {
    ShowBankBroken(both.con);
    ADD_FAILURE() << "returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, kExitNormal);
  }
  EXPECT_EQ(both.host.keys_left(), 0u);
  EXPECT_TRUE(test::Filled(both.con.grid(), {kClearedBlack}));
}

}  // namespace
}  // namespace quintaro
