// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Whole split rounds from the bet prompt: options D and E, both new hands played with their
// cards, counts, result boxes and stakes, the dealer against two hands, the recap and the
// settlement of each hand, and the money endings tested once both hands are settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/cp437.h"
#include "display/display.h"
#include "game_fixture.h"
#include "sound/sounds.h"
#include "support/screen_check.h"

namespace quintaro::test {
namespace {

// What a split round is dealt. Hand 1 keeps the player's second card, hand 2 the first.
struct Deal {
  int first;
  int second;
  int up;
  int hole;
  std::vector<int> hand1;  // the new cards of hand 1, from its second card on
  std::vector<int> hand2;
  std::vector<int> draws;  // the dealer's cards after the hole card
};

std::vector<ScriptedCard> CardsOf(const Deal& d) {
  std::vector<int> ranks = {d.first, d.up, d.second, d.hole};
  ranks.insert(ranks.end(), d.hand1.begin(), d.hand1.end());
  ranks.insert(ranks.end(), d.hand2.begin(), d.hand2.end());
  ranks.insert(ranks.end(), d.draws.begin(), d.draws.end());
  return Ranks(ranks);
}

// The keys of a round up to the end of hand 2: a $10 bet, the option, the key that lays both
// backs, the notice before each hand and the keys each hand is played with.
std::string KeysThroughHands(char option, std::string_view hand1, std::string_view hand2,
                             std::string_view bet = "10") {
  return Bet(bet) + option + "xx" + std::string(hand1) + "x" + std::string(hand2);
}

// The two recap keys, the key that clears the table and the another-hand key.
constexpr std::string_view kRecapAndEnd = "xxxx";

// A split round played from the bet prompt on a freshly drawn table.
struct SplitRound {
  explicit SplitRound(const Deal& deal) : run(CardsOf(deal)) {}

  RunEnd Play(const std::string& keys, float bankroll = 5000, float limit = 10000) {
    return run.Play(keys, [&](Game& g) {
      g.gs.bankroll = bankroll;
      g.gs.bankLimit = limit;
      g.gs.boxRow = 16;
      g.gs.boxCol = 2;
      TABLE(g.con);
      next = g.BetPrompt();
      g.BetPrompt();  // waits at the next bet entry
    });
  }

  const Grid& screen() const { return run.screen(); }
  GameState& gs() { return run.gs(); }

  GameRun run;
  std::optional<Entry> next;  // set when the round came to its end
};

// The player's half of the table as two split hands fill it, typed from column 30: where each
// card's top-left corner lies, by its number in its hand (D the double-down card), and the two
// result boxes with R where the result line starts. Hand 1 lies left of the wall at columns 54
// and 55, hand 2 right of it.
constexpr int kMapLeft = 30;
struct MapRow {
  int row;
  std::u32string_view cells;
};
constexpr MapRow kSplitTableMap[] = {
    {6, U"2            1            1            2"},
    {9, U"3     D      4            3      D     4"},
    {11, U"       5                         5"},
    {20, U"╔══════════════════════╗  ╔══════════════════════╗"},
    {21, U"║  R                   ║  ║  R                   ║"},
    {22, U"║                      ║  ║                      ║"},
    {23, U"╚══════════════════════╝  ╚══════════════════════╝"},
};

bool InHalfOf(int h, int col) {
  return h == 1 ? col < 54 : col > 55;
}

// Where `mark` stands on hand h's half of the map.
Pos MarkOf(int h, char32_t mark) {
  for (const MapRow& r : kSplitTableMap) {
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
      const int col = kMapLeft + static_cast<int>(i);
      if (r.cells[i] == mark && InHalfOf(h, col)) return {r.row, col};
    }
  }
  ADD_FAILURE() << "no mark for hand " << h;
  return {0, 0};
}

// Where card k (2 to 5) of hand h lies.
Pos CardOf(int h, int k) {
  constexpr char32_t kNumbers[] = U"012345";
  return MarkOf(h, kNumbers[k]);
}

// Hand h's result box stands as the map draws it, in 15 on 4; the line inside is not stated.
::testing::AssertionResult ResultBoxShown(const Grid& g, int h) {
  for (const MapRow& r : kSplitTableMap) {
    if (r.row < 20) continue;
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
      const int col = kMapLeft + static_cast<int>(i);
      const char32_t expected = r.cells[i];
      if (!InHalfOf(h, col) || expected == U' ' || expected == U'R') continue;
      const Cell& cell = g.at(r.row, col);
      if (Cp437ToShownUnicode(cell.code) != expected || cell.fg != 15 || cell.bg != 4) {
        return ::testing::AssertionFailure() << "result box cell " << r.row << "," << col;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The flag box that says which hand plays: the left one for hand 1, the right one for hand 2.
int FlagColOf(int h) {
  return h == 1 ? 31 : 70;
}

// The counts of hand h, read by their names.
struct Counts {
  int pair = 0, count2 = 0, sum2 = 0, count3 = 0, sum3 = 0, count4 = 0, sum4 = 0, count5 = 0,
      sum5 = 0, five = 0;
  friend bool operator==(const Counts&, const Counts&) = default;
};
std::ostream& operator<<(std::ostream& os, const Counts& c) {
  return os << "{pair " << c.pair << ", 2: " << c.count2 << "/" << c.sum2 << ", 3: " << c.count3
            << "/" << c.sum3 << ", 4: " << c.count4 << "/" << c.sum4 << ", 5: " << c.count5 << "/"
            << c.sum5 << ", five " << c.five << "}";
}
Counts CountsOf(const GameState& gs, int h) {
  if (h == 1) {
    return {gs.split1PairTotal,  gs.split1SoftTotal2, gs.split1HardTotal2, gs.split1Total3,
            gs.split1HardTotal3, gs.split1Total4,     gs.split1HardTotal4, gs.split1Total5,
            gs.split1HardTotal5, gs.split1FiveCard};
  }
  return {gs.split2PairTotal,  gs.split2SoftTotal2, gs.split2HardTotal2, gs.split2Total3,
          gs.split2HardTotal3, gs.split2Total4,     gs.split2HardTotal4, gs.split2Total5,
          gs.split2HardTotal5, gs.split2FiveCard};
}

// A card face (not a back, not the bare table) has its top-left corner at `p`.
bool FaceAt(const Grid& g, Pos p) {
  return g.at(p.row, p.col).code == 218 && g.at(p.row + 1, p.col + 1).bg == 7;
}

// What a hand's result sounds like, followed by the next notice: a natural or five cards under
// 22 ring; any other count is silent after the last card's click.
void RingingResultThenNotice(Console& con) {
  ThreeShrillsShort(con);
  MediumLowHigh(con);
}
void SilentResultThenNotice(Console& con) {
  Click(con);
  MediumLowHigh(con);
}

// The banner place at (row, col) is empty: nine blank cells on red.
bool BannerBlank(const Grid& g, int row, int col) {
  for (int c = col; c < col + 9; ++c) {
    const Cell& cell = g.at(row, c);
    if ((cell.code != 0 && cell.code != ' ') || cell.bg != 4) return false;
  }
  return true;
}

// --- Handing over and laying the new hands -----------------------------------------------------

TEST(SplitHands, OptionsDAndEShowTheirPanelAndLayBothNewHandsFaceDown) {
  struct {
    int first, second;
    char option;
    int hand_mode;
    std::string_view panel;
  } kCases[] = {
      {8, 8, 'D', 44, "     SPLIT  A  PAIR     "},
      {13, 13, 'd', 44, "     SPLIT  A  PAIR     "},  // two kings are a true pair
      {10, 6, 'E', 66, "     SPLIT  2  CARDS    "},
      {13, 12, 'e', 66, "     SPLIT  2  CARDS    "},  // a king and a queen split with E
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << c.first << "," << c.second << " " << c.option);
    const Deal deal{c.first, c.second, 10, 8, {5}, {5}, {}};

    SplitRound at_deal(deal);
    at_deal.Play(Bet("10") + c.option);
    const Grid& g = at_deal.screen();
    EXPECT_EQ(at_deal.gs().handMode, c.hand_mode);
    EXPECT_EQ(at_deal.gs().bankroll, 5000);
    EXPECT_TRUE(Filled(g, {{{5, 54, 20, 55}, 178, 2, 0},
                           {{21, 30, 21, 80}, 178, 2, 0},
                           {{23, 30, 23, 80}, 178, 2, 0},
                           {{22, 54, 22, 55}, 178, 2, 0},
                           {{22, 80, 22, 80}, 178, 2, 0}}));
    EXPECT_TRUE(Shows(g, {{22, 30, "    OPTION  SELECTED    ", 0, 2},
                          {22, 56, Text(c.panel), 0, 2},
                          {2, 44, "   EACH HAND: $    10", 15, 4},
                          {17, 3, "                      ", 15, 4},
                          {18, 3, "    DEAL ALL CARDS    ", 15, 4},
                          {19, 3, "  NEEDED TO COMPLETE  ", 15, 4},
                          {20, 3, "    BOTH NEW HANDS    ", 15, 4},
                          {21, 3, "                      ", 15, 4},
                          {22, 3, "  (JUST HIT ANY KEY)  ", 0, 4}}));
    EXPECT_TRUE(LastSoundWas(at_deal.run.hc.host, TwoNotesSame));

    SplitRound at_notice(deal);
    at_notice.Play(Bet("10") + c.option + "x");
    const Grid& n = at_notice.screen();
    for (Pos back : {Pos{6, 30}, Pos{6, 69}}) {
      EXPECT_TRUE(Shows(n, {{back.row, back.col, Codes({218}), 15, 0},
                            {back.row + 1, back.col + 1, Rep(9, 178), 4, 0},
                            {back.row + 2, back.col + 1, Rep(9, 178), 8, 7}}))
          << "back at " << back.row << "," << back.col;
    }
    EXPECT_TRUE(Shows(n, {{18, 3, "  WHEN YOU ARE READY  ", 15, 4},
                          {19, 3, "   TO PLAY THE  1ST   ", 15, 4},
                          {20, 3, "       NEW HAND       ", 15, 4},
                          {22, 3, "  (JUST HIT ANY KEY)  ", 0, 4}}));
    EXPECT_TRUE(LastSoundWas(at_notice.run.hc.host, MediumLowHigh));

    SplitRound at_options(deal);
    at_options.Play(Bet("10") + c.option + "xx");
    const Grid& o = at_options.screen();
    EXPECT_TRUE(Shows(o, {{2, 31, "THIS HAND", 31, 4},
                          {3, 31, "PLAYS NOW", 31, 4},
                          {17, 6, "PLAYERS  OPTIONS", 15, 4},
                          {19, 4, "A", 15, 4},
                          {19, 6, "=", 0, 4},
                          {19, 7, " HIT ME ONCE MORE", 15, 4},
                          {21, 8, "ONE CARD-DOUBLE", 15, 4}}));
    EXPECT_TRUE(BannerBlank(o, 2, 70));
    EXPECT_TRUE(FaceAt(o, {6, 30}));
    EXPECT_EQ(at_options.gs().split1Card1, std::min(c.second, 10));
    EXPECT_EQ(at_options.gs().split1Card2, 5);
    EXPECT_EQ(at_options.gs().split2Card1, 0);  // hand 2 is not played yet
  }
}

// --- Playing one hand, in either position ------------------------------------------------------

TEST(SplitHands, EachHandPlaysToItsEndAndShowsItsCount) {
  struct {
    std::string_view name;
    int opening;
    std::vector<int> cards;
    std::string_view keys;
    std::string_view result;
    bool blinks;
    Counts counts;
    std::string_view banner1, banner2;  // empty: no banner of the hand
    bool doubled;
  } kCases[] = {
      {"stand on two",
       8,
       {3},
       "B",
       " CARDS TOTALED 11 ",
       false,
       {.pair = 11, .count2 = 11, .sum2 = 11},
       "",
       "",
       false},
      {"an ace counts 11 on a stand",
       1,
       {6},
       "b",
       " CARDS TOTALED 17 ",
       false,
       {.pair = 7, .count2 = 17, .sum2 = 7},
       "",
       "",
       false},
      {"two aces stand on 12",
       1,
       {1},
       "B",
       " CARDS TOTALED 12 ",
       false,
       {.pair = 2, .count2 = 12, .sum2 = 2},
       "",
       "",
       false},
      {"ace and king: a natural, no options",
       1,
       {13},
       "",
       " *** QUINTARO *** ",
       true,
       {.pair = 21, .count2 = 11, .sum2 = 11},
       " YOU HIT ",
       " * 2 1 * ",
       false},
      {"ten and ace: a natural",
       10,
       {1},
       "",
       " *** QUINTARO *** ",
       true,
       {.pair = 21, .count2 = 11, .sum2 = 11},
       " YOU HIT ",
       " * 2 1 * ",
       false},
      {"21 on the third card ends the hand unasked",
       8,
       {3, 10},
       "A",
       " CARDS TOTALED 21 ",
       false,
       {.count3 = 21, .sum3 = 21},
       "",
       "",
       false},
      {"a soft 21 on the third card",
       1,
       {5, 5},
       "a",
       " CARDS TOTALED 21 ",
       false,
       {.count3 = 21, .sum3 = 11},
       "",
       "",
       false},
      {"a bust on the third card",
       8,
       {8, 9},
       "A",
       "YOU BUSTED WITH 25 ",
       false,
       {.count3 = 25, .sum3 = 25},
       "",
       "",
       false},
      {"stand on three",
       8,
       {2, 3},
       "AB",
       " CARDS TOTALED 13 ",
       false,
       {.count3 = 13, .sum3 = 13},
       "",
       "",
       false},
      {"stray keys ignored, lower case taken",
       8,
       {2, 3},
       "xz1aQb",
       " CARDS TOTALED 13 ",
       false,
       {.count3 = 13, .sum3 = 13},
       "",
       "",
       false},
      {"21 on the fourth card ends the hand unasked",
       2,
       {3, 6, 10},
       "AA",
       " CARDS TOTALED 21 ",
       false,
       {.count4 = 21, .sum4 = 21},
       "",
       "",
       false},
      {"only the fourth card an ace: raised by 10",
       2,
       {2, 3, 1},
       "AAB",
       " CARDS TOTALED 18 ",
       false,
       {.count4 = 18, .sum4 = 8},
       "",
       "",
       false},
      {"five cards under 22",
       2,
       {2, 3, 3, 4},
       "AAA",
       "  5  CARD WINNER ",
       true,
       {.count5 = 14, .sum5 = 14, .five = 99},
       " 5 UNDER ",
       " BIG WIN ",
       false},
      {"five cards of exactly 21",
       2,
       {2, 3, 4, 10},
       "AAA",
       "  5  CARD WINNER ",
       true,
       {.count5 = 21, .sum5 = 21, .five = 99},
       " 5 UNDER ",
       " BIG WIN ",
       false},
      {"five cards over 21",
       2,
       {2, 3, 5, 13},
       "AAA",
       "YOU BUSTED WITH 22 ",
       false,
       {.count5 = 22, .sum5 = 22},
       "",
       "",
       false},
      {"double: one card only",
       8,
       {3, 10},
       "Cx",
       " CARDS TOTALED 21 ",
       false,
       {.count3 = 21, .sum3 = 21},
       "",
       "",
       true},
      {"a double that busts is still finished",
       8,
       {8, 9},
       "cx",
       "YOU BUSTED WITH 25 ",
       false,
       {.count3 = 25, .sum3 = 25},
       "",
       "",
       true},
  };
  for (int h = 1; h <= 2; ++h) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(testing::Message() << "hand " << h << ", case " << c.name);
      // The other hand stands on the opening card and a 5; the dealer holds 16, so the
      // dealer's announcement waits with hand 2's result on the table.
      const std::vector<int> other = {5};
      Deal deal{c.opening, c.opening, 10, 6, h == 1 ? c.cards : other, h == 2 ? c.cards : other,
                {}};
      SplitRound round(deal);
      const std::string keys =
          h == 1 ? Bet("10") + "Dxx" + std::string(c.keys) : KeysThroughHands('D', "B", c.keys);
      ASSERT_EQ(round.Play(keys), RunEnd::kWaitingForKey);
      ASSERT_EQ(round.run.hc.host.keys_left(), 0u);
      const Grid& g = round.screen();
      // Waiting at the notice before hand 2, or at the dealer's announcement after it.
      EXPECT_TRUE(Shows(g, {h == 1 ? TextRun{19, 3, "   TO PLAY THE  2ND   ", 15, 4}
                                   : TextRun{20, 3, " HE MUST HIT ON:   16 ", 15, 4}}));

      EXPECT_EQ(CountsOf(round.gs(), h), c.counts);
      EXPECT_TRUE(ResultBoxShown(g, h));
      const Pos line = MarkOf(h, U'R');
      EXPECT_TRUE(Shows(g, {{line.row, line.col, Text(c.result), c.blinks ? 16 : 15, 4}}));
      if (c.banner1.empty()) {
        EXPECT_TRUE(Shows(g, {{2, FlagColOf(h), "THIS HAND", 31, 4}}));
        EXPECT_TRUE(BannerBlank(g, 2, FlagColOf(3 - h)));
      } else {
        EXPECT_TRUE(Shows(g, {{2, 31, Text(c.banner1), 31, 4},
                              {3, 31, Text(c.banner2), 31, 4},
                              {2, 70, Text(c.banner1), 31, 4},
                              {3, 70, Text(c.banner2), 31, 4}}));
      }
      EXPECT_TRUE(LastSoundWas(round.run.hc.host,
                               c.blinks ? RingingResultThenNotice : SilentResultThenNotice));

      if (c.doubled) {
        EXPECT_TRUE(FaceAt(g, CardOf(h, 2)));
        EXPECT_TRUE(FaceAt(g, MarkOf(h, U'D')));
        EXPECT_FALSE(FaceAt(g, CardOf(h, 3)));  // not at the third-card slot
      } else {
        const int cards = static_cast<int>(c.cards.size());
        for (int k = 2; k < 2 + cards; ++k) {
          EXPECT_TRUE(FaceAt(g, CardOf(h, k))) << "card " << k;
        }
        if (cards < 4) {
          EXPECT_FALSE(FaceAt(g, CardOf(h, 2 + cards)));
        }
      }
      // The bankroll waits for the settlement.
      EXPECT_EQ(round.gs().bankroll, 5000);
    }
  }
}

// --- The stake line of the score box -----------------------------------------------------------

TEST(SplitHands, TheScoreBoxFollowsEachHandsStake) {
  // Hand 1 doubles on 8 and 3, hand 2 on 8 and 2; the dealer stands on 18.
  const Deal deal{8, 8, 10, 8, {3, 10}, {2, 9}, {}};
  const std::string through_hand1 = Bet("10") + "Dxx" + "Cx";
  struct {
    std::string_view name;
    std::string keys;
    TextRun line;
    float bet, stake1, stake2, doubled1;
  } kCases[] = {
      {"after hand 1 doubled",
       through_hand1,
       {2, 44, " DOUBLED BET: $    20", 15, 4},
       20,
       20,
       10,
       20},
      {"halved back before hand 2",
       through_hand1 + "x",
       {2, 44, " YOUR BET IS: $    10", 0, 4},
       10,
       20,
       10,
       20},
      {"after hand 2 doubled",
       through_hand1 + "xCx",
       {2, 44, " DOUBLED BET: $    20", 15, 4},
       20,
       20,
       20,
       20},
      {"the recap of hand 1",
       through_hand1 + "xCx" + "xx",
       {2, 44, " 1ST BET WAS: $    20", 0, 4},
       20,
       20,
       20,
       20},
      {"the recap of hand 2",
       through_hand1 + "xCx" + "xxx",
       {2, 44, " 2ND BET WAS: $    20", 0, 4},
       20,
       20,
       20,
       20},
  };
  for (const auto& c : kCases) {
    SplitRound round(deal);
    ASSERT_EQ(round.Play(c.keys), RunEnd::kWaitingForKey) << "case " << c.name;
    EXPECT_TRUE(Shows(round.screen(), {c.line})) << "case " << c.name;
    EXPECT_EQ(round.gs().bet, c.bet) << "case " << c.name;
    EXPECT_EQ(round.gs().splitBet1, c.stake1) << "case " << c.name;
    EXPECT_EQ(round.gs().splitBet2, c.stake2) << "case " << c.name;
    EXPECT_EQ(round.gs().split1DoubledBet, c.doubled1) << "case " << c.name;
    EXPECT_EQ(round.gs().baseBet, 10) << "case " << c.name;
  }

  // The double is announced before its card; the stake doubles after the key.
  SplitRound doubling(deal);
  ASSERT_EQ(doubling.Play(Bet("10") + "DxxC"), RunEnd::kWaitingForKey);
  EXPECT_TRUE(Shows(doubling.screen(), {{17, 3, "       YOUR BET       ", 15, 4},
                                        {18, 3, " IS NOW BEING DOUBLED ", 15, 4},
                                        {19, 3, "                      ", 15, 4},
                                        {20, 3, " AND YOU WILL RECEIVE ", 15, 4},
                                        {21, 3, "   ONLY 1 MORE CARD   ", 15, 4},
                                        {22, 3, "  (ANY KEY FOR CARD)  ", 0, 4},
                                        {2, 44, "   EACH HAND: $    10", 15, 4}}));
  EXPECT_TRUE(LastSoundWas(doubling.run.hc.host, HighNote));
  EXPECT_EQ(doubling.gs().splitBet1, 10);

  // Hand 1 not doubled: no halving, the each-hand line stays in white.
  SplitRound plain(deal);
  ASSERT_EQ(plain.Play(Bet("10") + "DxxBx"), RunEnd::kWaitingForKey);
  EXPECT_TRUE(Shows(plain.screen(), {{2, 44, "   EACH HAND: $    10", 15, 4}}));

  // The doubled hands settle for 20 each: 11+10 = 21 and 8+2+9 = 19 against 18.
  SplitRound whole(deal);
  whole.Play(through_hand1 + "xCx" + "x" + std::string(kRecapAndEnd));
  ASSERT_TRUE(whole.next.has_value());
  EXPECT_EQ(whole.gs().bankroll, 5040);
}

// --- The dealer against two hands --------------------------------------------------------------

TEST(SplitHands, TheDealerDrawsOnlyWhileAHandIsLeftToBeat) {
  struct {
    std::string_view name;
    Deal deal;
    std::string_view hand1, hand2, dealer_keys;
    int dealer_card3;
    bool verdict;
  } kCases[] = {
      {"both hands busted: the hole card turns, nothing drawn",
       {8, 8, 10, 6, {8, 9}, {9, 10}, {5}},
       "A",
       "A",
       "",
       0,
       false},
      {"both five-card hands under 22 against 16: announced, nothing drawn",
       {2, 2, 10, 6, {2, 2, 2, 2}, {3, 2, 2, 2}, {5}},
       "AAA",
       "AAA",
       "x",
       0,
       false},
      {"both five-card hands under 22 against 18: the verdict still shows",
       {2, 2, 10, 8, {2, 2, 2, 2}, {3, 2, 2, 2}, {5}},
       "AAA",
       "AAA",
       "x",
       0,
       true},
      {"one hand busted, one standing: the dealer draws",
       {8, 8, 10, 6, {8, 9}, {2}, {5}},
       "A",
       "B",
       "xxx",
       5,
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << c.name);
    SplitRound round(c.deal);
    ASSERT_EQ(round.Play(KeysThroughHands('D', c.hand1, c.hand2) + std::string(c.dealer_keys)),
              RunEnd::kWaitingForKey);
    ASSERT_EQ(round.run.hc.host.keys_left(), 0u);
    const Grid& g = round.screen();
    // Waiting at the first recap, in the two-line box.
    EXPECT_TRUE(Shows(
        g, {{21, 3, "TO SEE: 1ST HAND RECAP", 15, 4}, {22, 3, "  (JUST HIT ANY KEY)  ", 0, 4}}));
    EXPECT_TRUE(Filled(g, {{{17, 2, 19, 25}, kAnyBlank, 2, 2}}));  // the two-line box
    EXPECT_TRUE(FaceAt(g, {6, 2}));                                // the hole card turned
    EXPECT_EQ(round.gs().dealerCard3, c.dealer_card3);
    EXPECT_EQ(round.gs().dealerFinalTotal != 0, c.verdict);
    for (BannerPlace b : kBannerPlaces) EXPECT_TRUE(BannerBlank(g, b.row, b.col));
  }
}

// The words hear each card from the dealing code: whose hand it goes to, its number there and
// the total it brings, the hole card on its own.
TEST(SplitHands, EveryCardIsToldWithItsHandAndItsNumberThere) {
  SplitRound round({8, 8, 10, 6, {8, 9}, {2}, {5}});
  ASSERT_EQ(round.Play(KeysThroughHands('D', "A", "B") + "xxx"), RunEnd::kWaitingForKey);
  using enum CardOwner;
  const std::vector<NarrationEvent> kCards = {
      told::Card{kPlayer, 0, 1, Rank::kEight, Suit::kHearts, 8, false},
      told::Card{kDealer, 0, 1, Rank::kTen, Suit::kClubs, 10, false},
      told::Card{kPlayer, 0, 2, Rank::kEight, Suit::kDiamonds, 16, false},
      // Hand 1 keeps the second card, hand 2 the first.
      told::Card{kPlayer, 1, 2, Rank::kEight, Suit::kHearts, 16, false},
      told::Card{kPlayer, 1, 3, Rank::kNine, Suit::kClubs, 25, false},
      told::Card{kPlayer, 2, 2, Rank::kTwo, Suit::kDiamonds, 10, false},
      told::HoleCard{Rank::kSix, Suit::kSpades, 16, false},
      told::Card{kDealer, 0, 3, Rank::kFive, Suit::kSpades, 21, false},
  };
  std::vector<NarrationEvent> told;
  for (const NarrationEvent& event : round.run.hc.host.narration()) {
    if (std::holds_alternative<told::Card>(event) ||
        std::holds_alternative<told::HoleCard>(event)) {
      told.push_back(event);
    }
  }
  ASSERT_EQ(told.size(), std::size(kCards));
  for (std::size_t i = 0; i < told.size(); ++i)
    EXPECT_TRUE(told[i] == kCards[i]) << "card " << i + 1;
}

// --- Recap and settlement ----------------------------------------------------------------------

TEST(SplitHands, EachHandSettlesForItsOwnStake) {
  struct {
    std::string_view name;
    Deal deal;
    std::string_view hand1, hand2, dealer_keys;
    float payout1, payout2;
    std::string_view line1, line2;
    void (*sound1)(Console&);
    void (*sound2)(Console&);
    bool two_big;
  } kCases[] = {
      {"a natural against 20 pays double; a stand on 20 ties",
       {9, 1, 10, 10, {13}, {1}, {}},
       "",
       "B",
       "x",
       20,
       0,
       "   YOU WON:  $   20",
       " YOU TIED THE DEALER!",
       WinCall,
       LowHighLow,
       false},
      {"a natural against a drawn 21 ties",
       {1, 1, 10, 6, {13}, {7}, {5}},
       "",
       "B",
       "xxx",
       0,
       -10,
       " YOU TIED THE DEALER!",
       "   YOU LOST: $   10",
       LowHighLow,
       FogHorn,
       false},
      {"a natural against a dealer bust wins its stake",
       {1, 1, 10, 6, {13}, {7}, {10}},
       "",
       "B",
       "xxx",
       10,
       10,
       "   YOU WON:  $   10",
       "   YOU WON:  $   10",
       WinCall,
       WinCall,
       true},
      {"five cards pay one and a half whatever the dealer holds",
       {2, 2, 10, 10, {2, 2, 2, 2}, {10}, {}},
       "AAA",
       "B",
       "x",
       15,
       -10,
       "   YOU WON:  $   15",
       "   YOU LOST: $   10",
       WinCall,
       FogHorn,
       false},
      {"a busted hand loses against a busted dealer too",
       {8, 8, 10, 6, {8, 9}, {2}, {10}},
       "A",
       "B",
       "xxx",
       -10,
       10,
       "   YOU LOST: $   10",
       "   YOU WON:  $   10",
       FogHorn,
       WinCall,
       false},
      {"both hands beat the dealer",
       {10, 10, 10, 8, {9}, {10}, {}},
       "B",
       "B",
       "x",
       10,
       10,
       "   YOU WON:  $   10",
       "   YOU WON:  $   10",
       WinCall,
       WinCall,
       true},
      {"a win and a tie: no banner",
       {10, 10, 10, 8, {9}, {8}, {}},
       "B",
       "B",
       "x",
       10,
       0,
       "   YOU WON:  $   10",
       " YOU TIED THE DEALER!",
       WinCall,
       LowHighLow,
       false},
      {"five cards of exactly 21 against a dealer's 21",
       {2, 2, 10, 6, {2, 3, 4, 10}, {10}, {5}},
       "AAA",
       "B",
       "xxx",
       15,
       -10,
       "   YOU WON:  $   15",
       "   YOU LOST: $   10",
       WinCall,
       FogHorn,
       false},
      {"both hands busted lose without a dealer's draw",
       {8, 8, 10, 6, {8, 9}, {9, 10}, {}},
       "A",
       "A",
       "",
       -10,
       -10,
       "   YOU LOST: $   10",
       "   YOU LOST: $   10",
       FogHorn,
       FogHorn,
       false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << c.name);
    const std::string to_recap =
        KeysThroughHands('E', c.hand1, c.hand2) + std::string(c.dealer_keys);

    SplitRound recap2(c.deal);
    ASSERT_EQ(recap2.Play(to_recap + "x"), RunEnd::kWaitingForKey);
    ASSERT_EQ(recap2.run.hc.host.keys_left(), 0u);
    EXPECT_TRUE(Shows(recap2.screen(), {{22, 31, Text(c.line1), 15, 4},
                                        {3, 44, " BANKROLL IS: $", 15, 4},
                                        {2, 44, " 1ST BET WAS: $    10", 0, 4},
                                        {21, 3, "TO SEE: 2ND HAND RECAP", 15, 4}}));
    EXPECT_EQ(recap2.gs().bankroll, 5000 + c.payout1);
    // The recap prompt plays nothing after the settlement's own sound.
    EXPECT_TRUE(LastSoundWas(recap2.run.hc.host, c.sound1));

    SplitRound settled(c.deal);
    ASSERT_EQ(settled.Play(to_recap + "xx"), RunEnd::kWaitingForKey);
    const Grid& g = settled.screen();
    EXPECT_EQ(settled.gs().split1Payout, c.payout1);
    EXPECT_EQ(settled.gs().split2Payout, c.payout2);
    EXPECT_EQ(settled.gs().split1Won, c.payout1 > 0 ? 88 : 0);
    EXPECT_EQ(settled.gs().split2Won, c.payout2 > 0 ? 88 : 0);
    EXPECT_EQ(settled.gs().bankroll, 5000 + c.payout1 + c.payout2);
    EXPECT_TRUE(Shows(g, {{22, 31, Text(c.line1), 15, 4}, {22, 57, Text(c.line2), 15, 4}}));
    EXPECT_TRUE(LastSoundWas(settled.run.hc.host, c.sound2));
    if (c.two_big) {
      EXPECT_TRUE(Shows(g, {{2, 31, "  2 BIG  ", 31, 4},
                            {3, 31, "  HANDS  ", 31, 4},
                            {2, 70, "  2 BIG  ", 31, 4},
                            {3, 70, "  HANDS  ", 31, 4}}));
    } else {
      for (BannerPlace b : kBannerPlaces) EXPECT_TRUE(BannerBlank(g, b.row, b.col));
    }
  }
}

TEST(SplitHands, ANaturalPaysDoubleOnlyAgainstTwentyOrLess) {
  // The natural in hand 1 (ace kept, a king dealt) against each dealer; hand 2 busts.
  struct {
    std::string_view name;
    int up, hole;
    std::vector<int> draws;
    std::string_view dealer_keys;
    float payout;
    int final_total;
  } kCases[] = {
      {"dealer 20", 10, 10, {}, "x", 20, 21},
      {"dealer 17", 10, 7, {}, "x", 20, 21},
      {"dealer 21 drawn", 10, 6, {5}, "xxx", 0, 21},
      {"dealer bust", 10, 6, {10}, "xxx", 10, 21},
  };
  for (const auto& c : kCases) {
    SplitRound round({1, 1, c.up, c.hole, {13}, {9, 10, 10}, c.draws});
    ASSERT_EQ(round.Play(KeysThroughHands('D', "", "AA") + std::string(c.dealer_keys) + "xx"),
              RunEnd::kWaitingForKey)
        << "case " << c.name;
    EXPECT_EQ(round.gs().split1Payout, c.payout) << "case " << c.name;
    EXPECT_EQ(round.gs().split1FinalTotal, c.final_total) << "case " << c.name;
    EXPECT_EQ(round.gs().split2Payout, -10) << "case " << c.name;
  }
}

// --- The endings, tested once both hands are settled -------------------------------------------

TEST(SplitHands, TheGameEndsOnlyOnWhatBothHandsLeave) {
  // Each hand stands on the opening 8 and its card against the dealer's 18: a 9 loses (17),
  // an ace wins (19).
  struct {
    std::string_view name;
    Deal deal;
    float bankroll, limit;
    float after_hand1;
    RunEnd stop;
    float final_bankroll;
  } kCases[] = {
      // 10 with a $10 split: hand 1 lost leaves 0, hand 2 won brings back 10.
      {"hand 1 lost, hand 2 won, from 10",
       {8, 8, 10, 8, {9}, {1}, {}},
       10,
       10000,
       0,
       RunEnd::kWaitingForKey,
       10},
      {"hand 1 lost leaves 5, hand 2 won",
       {8, 8, 10, 8, {9}, {1}, {}},
       15,
       10000,
       5,
       RunEnd::kWaitingForKey,
       15},
      {"both lost from 20: the money is gone",
       {8, 8, 10, 8, {9}, {9}, {}},
       20,
       10000,
       10,
       RunEnd::kProgramEnded,
       0},
      {"hand 1 reaches the limit, hand 2 loses",
       {8, 8, 10, 8, {1}, {9}, {}},
       9990,
       10000,
       10000,
       RunEnd::kWaitingForKey,
       9990},
      {"both won past the limit: the bank is broken",
       {8, 8, 10, 8, {1}, {1}, {}},
       9990,
       10000,
       10000,
       RunEnd::kProgramEnded,
       10010},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << c.name);
    const std::string to_recap = KeysThroughHands('D', "B", "B") + "x";

    SplitRound after_hand1(c.deal);
    ASSERT_EQ(after_hand1.Play(to_recap + "x", c.bankroll, c.limit), RunEnd::kWaitingForKey);
    EXPECT_EQ(after_hand1.gs().bankroll, c.after_hand1);
    EXPECT_TRUE(Shows(after_hand1.screen(), {{21, 3, "TO SEE: 2ND HAND RECAP", 15, 4}}));

    // The endings come right after hand 2 is settled, before the table is cleared: one key
    // leaves the closing screen for the farewell.
    const bool goes_on = c.stop == RunEnd::kWaitingForKey;
    SplitRound after_hand2(c.deal);
    ASSERT_EQ(after_hand2.Play(to_recap + (goes_on ? "xx" : "xxx"), c.bankroll, c.limit),
              RunEnd::kWaitingForKey);
    EXPECT_EQ(OnScreen(after_hand2.screen(), " TO CLEAR THIS SCREEN "), goes_on);
    EXPECT_EQ(OnScreen(after_hand2.screen(), "HIT ANY KEY TO RETURN TO DOS"), !goes_on);

    SplitRound whole(c.deal);
    // Enough keys for the closing screens too.
    EXPECT_EQ(whole.Play(to_recap + std::string(kRecapAndEnd) + "xxxxxxxx", c.bankroll, c.limit),
              c.stop);
    EXPECT_EQ(whole.gs().bankroll, c.final_bankroll);
    if (c.stop == RunEnd::kWaitingForKey) {
      ASSERT_TRUE(whole.next.has_value());
      EXPECT_EQ(*whole.next, Entry::kBetPrompt);
    } else {
      EXPECT_NE(whole.gs().split2Payout, 0);  // hand 2 was settled before the end
      EXPECT_FALSE(whole.next.has_value());
    }
  }
}

TEST(SplitHands, TheRoundEndsClearedAndGoesOnAtTheBetPrompt) {
  // Hand 1 wins with five cards (8 2 2 2 2), hand 2 loses on 17 against 18.
  SplitRound round({8, 8, 10, 8, {2, 2, 2, 2}, {9}, {}});
  ASSERT_EQ(round.Play(KeysThroughHands('D', "AAA", "B") + "x" + std::string(kRecapAndEnd)),
            RunEnd::kWaitingForKey);
  ASSERT_TRUE(round.next.has_value());
  EXPECT_EQ(*round.next, Entry::kBetPrompt);
  const GameState& gs = round.gs();
  EXPECT_EQ(gs.bankroll, 5005);  // 15 won, 10 lost
  const int split_fields[] = {gs.split1Card1,      gs.split1Card5,      gs.split2Card1,
                              gs.split2Card2,      gs.split1PairTotal,  gs.split2PairTotal,
                              gs.split1SoftTotal2, gs.split2HardTotal2, gs.split1Total5,
                              gs.split1HardTotal5, gs.split1FiveCard,   gs.split2FiveCard,
                              gs.split1FinalTotal, gs.split2FinalTotal, gs.split1Won,
                              gs.split2Won,        gs.handMode,         gs.dealerFinalTotal};
  for (int f : split_fields) EXPECT_EQ(f, 0);
  EXPECT_EQ(gs.split1Payout, 0);
  EXPECT_EQ(gs.split2Payout, 0);
  EXPECT_EQ(gs.split1DoubledBet, 0);
  // Waiting at the bet prompt of the next round.
  EXPECT_TRUE(Shows(round.screen(), {{17, 3, " READY TO PLACE A BET ", 15, 4}}));
}

}  // namespace
}  // namespace quintaro::test
