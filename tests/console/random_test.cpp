// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The card generator: fair, independent cards whatever the clock does, and never a 1.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "console/chi_square.h"
#include "headless/headless_host.h"

namespace quintaro {
namespace {

// Cards are drawn the way the game draws them, reseeding from the clock before each one, and the
// counts are put to chi-square tests. The helper ChiSquarePValue is itself checked against table
// values first. The remaining tests look at the generator alone: how its hidden state and the
// clock value together decide the results, and which values it can return. Starting states are
// fixed, so each run repeats the same draws.
struct Card {
  int rank, suit;
  friend bool operator==(const Card&, const Card&) = default;
};

// The card draw of the game: reseed from the clock, then a rank and a suit.
Card DrawCard(Console& con) {
  con.SeedRandom(static_cast<double>(con.ClockSeconds()));
  // This relies on NextRandom staying below 1: the product then stays below 13 and the cast gives
  // 0 to 12. A result of 1 would make a rank of 14.
  const int rank = static_cast<int>(con.NextRandom() * 13) + 1;
  const int suit = static_cast<int>(con.NextRandom() * 4) + 1;
  return Card{rank, suit};
}

TEST(ChiSquare, AgreesWithPublishedQuantiles) {
  // Upper quantiles of the chi-square distribution as printed in the usual statistical tables.
  struct {
    double statistic;
    int df;
    double p;
  } kCases[] = {
      {3.841, 1, 0.05},   {10.828, 1, 0.001},  {7.815, 3, 0.05},     {16.266, 3, 0.001},
      {21.026, 12, 0.05}, {32.909, 12, 0.001}, {124.342, 100, 0.05}, {149.449, 100, 0.001},
  };
  for (const auto& c : kCases) {
    // The tolerance is relative, 0.2 percent of p, because the table's quantiles are rounded to
    // three decimals. For p = 0.05 it is 0.0001.
    EXPECT_NEAR(ChiSquarePValue(c.statistic, c.df), c.p, c.p * 0.002)
        << "case " << c.statistic << " on " << c.df;
  }
}

enum class Gap { kNone, kQuarterSecond, kRandom };

TEST(Generator, CardsAreFairAndIndependentWhateverTheClockDoes) {
  constexpr int kCards = 1'000'000;
  constexpr double kMinP = 0.001;
  struct {
    const char* name;
    Gap gap;
    double time_of_day;
    std::uint64_t state;
  } kCases[] = {
      {"a clock that does not move", Gap::kNone, 10 * 3600.0, 1},
      {"cards a quarter second apart", Gap::kQuarterSecond, 10 * 3600.0, 2},
      {"cards a quarter second apart late in the day", Gap::kQuarterSecond, 22 * 3600.0 + 7, 3},
      {"random gaps of 0.3 to 2 seconds", Gap::kRandom, 15 * 3600.0, 4},
      {"random gaps of 0.3 to 2 seconds near midnight", Gap::kRandom, 86000.0, 5},
  };
  for (const auto& c : kCases) {
    HeadlessConsole t(c.time_of_day, c.state);
    // The gaps come from their own generator, so choosing them takes no draws from the console
    // under test.
    std::mt19937_64 gaps(c.state);
    std::uniform_real_distribution<double> random_gap(0.3, 2.0);
    std::vector<long> ranks(13), suits(4), rank_pairs(13 * 13), equal_pairs(2);
    Card previous{};
    for (int i = 0; i < kCards; ++i) {
      if (c.gap == Gap::kQuarterSecond) t.host.Advance(0.25);
      // The gaps average 1.15 seconds, so a million cards pass midnight about 13 times.
      if (c.gap == Gap::kRandom) t.host.Advance(random_gap(gaps));
      const Card card = DrawCard(t.con);
      ASSERT_TRUE(card.rank >= 1 && card.rank <= 13 && card.suit >= 1 && card.suit <= 4);
      const auto rank = static_cast<std::size_t>(card.rank - 1);
      ++ranks[rank];
      ++suits[static_cast<std::size_t>(card.suit - 1)];
      // Only separate pairs are counted, cards 0 and 1, then 2 and 3. Overlapping pairs would
      // share cards and break the independence the test assumes.
      if (i % 2 == 1) {
        // Rank 2 followed by rank 5 counts in cell 1 * 13 + 4 = 17 of 169, which leaves the 168
        // degrees of freedom used below.
        ++rank_pairs[static_cast<std::size_t>(previous.rank - 1) * 13 + rank];
        ++equal_pairs[card == previous];
      }
      previous = card;
    }
    EXPECT_GT(ChiSquarePValue(ChiSquareUniform(ranks), 12), kMinP) << "ranks: " << c.name;
    EXPECT_GT(ChiSquarePValue(ChiSquareUniform(suits), 3), kMinP) << "suits: " << c.name;
    EXPECT_GT(ChiSquarePValue(ChiSquareUniform(rank_pairs), 168), kMinP)
        << "pairs of ranks: " << c.name;
    // The 500,000 pairs should hold about 9,615 equal ones, one in 52.
    const double pairs = kCards / 2.0, expected_equal = pairs / 52;
    const double equal = static_cast<double>(equal_pairs[1]);
    // There are two classes, equal and different. An excess in one is the same shortfall in the
    // other, so both terms share a numerator and one degree of freedom remains.
    const double statistic =
        (equal - expected_equal) * (equal - expected_equal) / expected_equal +
        (equal - expected_equal) * (equal - expected_equal) / (pairs - expected_equal);
    EXPECT_GT(ChiSquarePValue(statistic, 1), kMinP)
        << "equal consecutive cards: " << equal / pairs * 52 << " of the fair rate, " << c.name;
  }
}

TEST(Generator, AClockThatDoesNotMoveStillGivesVaryingCards) {
  for (std::uint64_t state : {1u, 77u, 12345u}) {
    HeadlessConsole t(12 * 3600.0, state);
    std::set<std::pair<int, int>> seen;
    int longest_run = 1, run = 1;
    Card previous = DrawCard(t.con);
    for (int i = 0; i < 52 * 20; ++i) {
      const Card card = DrawCard(t.con);
      run = card == previous ? run + 1 : 1;
      longest_run = std::max(longest_run, run);
      seen.insert({card.rank, card.suit});
      previous = card;
    }
    // In 1,040 fair draws a given card is missing with a chance of about 2 in a billion, so fewer
    // than 50 different cards means the draws are stuck.
    EXPECT_GE(seen.size(), 50u) << "state " << state;
    EXPECT_LE(longest_run, 3) << "state " << state;
  }
}

TEST(Generator, SameClockGivesTheSameCardOnlyFromTheSameState) {
  HeadlessConsole a(12 * 3600.0, 9), b(12 * 3600.0, 9), other(12 * 3600.0, 10);
  // All three get the same clock value, so a difference in the results can come only from the
  // starting state.
  for (auto* con : {&a.con, &b.con, &other.con}) con->SeedRandom(43200.25);
  std::vector<float> from_a, from_b, from_other;
  for (int i = 0; i < 4; ++i) {
    from_a.push_back(a.con.NextRandom());
    from_b.push_back(b.con.NextRandom());
    from_other.push_back(other.con.NextRandom());
  }
  EXPECT_EQ(from_a, from_b);
  EXPECT_NE(from_a, from_other);
}

TEST(Generator, TheClockChangesTheVeryNextResult) {
  HeadlessConsole a(12 * 3600.0, 9), b(12 * 3600.0, 9);
  a.con.SeedRandom(43200.25);
  b.con.SeedRandom(43200.26);
  // The seeds are a hundredth of a second apart, and the change must show in the first result, not
  // some draws later.
  EXPECT_NE(a.con.NextRandom(), b.con.NextRandom());
}

TEST(Generator, ResultsAreMultiplesOfTwoToTheMinus24BelowOne) {
  HeadlessConsole t;
  float largest = 0;
  for (int i = 0; i < 200'000; ++i) {
    const float x = t.con.NextRandom();
    // 16777216 is 2 to the 24th. Scaling by a power of two is exact in a float, so a whole number
    // here proves the multiple.
    const float scaled = x * 16777216.0f;
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    ASSERT_EQ(scaled, std::floor(scaled)) << x;
    largest = std::max(largest, x);
  }
  // About 200 of the 200,000 draws should exceed 0.999, so a lower maximum means the range stops
  // short.
  EXPECT_GT(largest, 0.999f);
}

}  // namespace
}  // namespace quintaro
