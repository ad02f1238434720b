// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The player's first decision hands split hands over by the rank test: D only on a true pair,
// E on any two cards; the turn returns at once with the split code.
#include <gtest/gtest.h>

#include "display/display.h"
#include "game/hand_values.h"
#include "game_fixture.h"

namespace quintaro::test {
namespace {

TEST(PlayPlayerTurn, SplitOptionsSetTheHandModeByTheRanks) {
  struct {
    int rank1, rank2;
    std::string_view keys;
    int handMode;
  } kCases[] = {
      {8, 8, "D", kSplitPair}, {8, 8, "d", kSplitPair},  {13, 13, "D", kSplitPair},
      {1, 1, "d", kSplitPair}, {10, 13, "E", kSplitAny}, {13, 12, "e", kSplitAny},
      {8, 9, "E", kSplitAny},  {8, 9, "Dxe", kSplitAny}, {10, 13, "DxD", 0},
      {13, 12, "d", 0},        {8, 8, "E", kSplitAny},
  };
  for (const auto& c : kCases) {
    GameRun run;
    run.Play(c.keys, [&c](Game& g) {
      g.gs.boxRow = 16;
      g.gs.boxCol = 2;
      TABLE(g.con);
      INFO_BOX(g.con, g.gs.boxRow, g.gs.boxCol);
      g.gs.playerRank1 = c.rank1;
      g.gs.playerRank2 = c.rank2;
      g.gs.playerCard1 = CardValue(c.rank1);
      g.gs.playerCard2 = CardValue(c.rank2);
      g.PlayPlayerTurn();
    });
    EXPECT_EQ(run.gs().handMode, c.handMode)
        << "case " << c.rank1 << "," << c.rank2 << " " << c.keys;
    EXPECT_EQ(run.cards.dealt(), 0u) << "case " << c.rank1 << "," << c.rank2 << " " << c.keys;
  }
}

}  // namespace
}  // namespace quintaro::test
