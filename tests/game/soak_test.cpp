// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A soak run: thousands of rounds with random cards and a random player (random choices, valid
// and invalid bets, stray keys, a new session after every ending). After every round the
// bankroll must have moved by what the referee pays for the cards dealt; every round ends
// within a bounded number of keys, and nothing is ever written outside the game's rows.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "console/number_format.h"
#include "console/program_end.h"
#include "game/round_play.h"
#include "game_fixture.h"
#include "headless/headless_host.h"
#include "referee.h"

namespace quintaro::test {
namespace {

constexpr int kRounds = 5000;
constexpr int kMostKeysInARound = 400;

// Thrown by the player to leave the game at the first round that fails its check.
struct SoakStopped {};

// Random cards from an unlimited deck, remembered for the referee.
class RecordingCards final : public CardSource {
 public:
  explicit RecordingCards(std::mt19937& rng) : rng_(rng) {}
  Card PickCard(Console&) override {
    const int rank = std::uniform_int_distribution<int>(1, 13)(rng_);
    const int suit = std::uniform_int_distribution<int>(1, 4)(rng_);
    dealt.push_back(rank);
    return {rank, suit};
  }
  std::vector<int> dealt;

 private:
  std::mt19937& rng_;
};

bool GlyphTheGamePrints(int code) {
  static const std::set<int> kGlyphs = {0,   3,   4,   5,   6,   176, 178, 179, 186, 187,
                                        188, 191, 192, 196, 200, 201, 205, 217, 218};
  return (code >= 32 && code <= 126) || kGlyphs.contains(code);
}

// The player: looks at the screen whenever the game waits for a key and presses one.
class RandomPlayer final : public Display, public KeySource {
 public:
  explicit RandomPlayer(std::mt19937& rng) : rng_(rng) {}

  // What the soak loop needs to know of the game now playing.
  Game* game = nullptr;
  RecordingCards* cards = nullptr;

  int rounds_checked = 0;
  int sessions = 0;
  std::set<std::string> kinds_seen;
  bool quit_pressed = false;

  void Show(const Grid& grid) override { shown_ = grid; }
  void Collect(TypeAhead& keys) override {
    if (!keys.empty()) return;
    if (queue_.empty()) {
      if (++empty_polls_ < 2) return;
      Press();  // a closing screen polls between its sounds
    }
    empty_polls_ = 0;
    TypeNext(keys);
  }
  void WaitForInput(double until, WakeOnKey wake, TypeAhead& keys) override {
    if (wake == WakeOnKey::kYes && until == kForever) {
      if (queue_.empty()) Press();
      TypeNext(keys);
      return;
    }
    host.WaitForInput(until, WakeOnKey::kNo, keys);
  }

  // Checks the round just settled against the referee and starts the record of the next.
  void CheckRound() {
    ASSERT_NE(game, nullptr);
    record_.ranks = cards->dealt;
    const Verdict v = Judge(record_);
    float expected = bankroll_before_ + v.payout;
    if (!v.hand_payouts.empty()) {  // split hands are paid one after the other
      expected = bankroll_before_;
      for (float paid : v.hand_payouts) expected += paid;
      ASSERT_EQ(game->gs.split1Payout, v.hand_payouts[0]) << "round " << rounds_checked;
      ASSERT_EQ(game->gs.split2Payout, v.hand_payouts[1]) << "round " << rounds_checked;
    }
    ASSERT_EQ(game->gs.bankroll, expected)
        << "round " << rounds_checked << ": stake " << record_.stake << ", cards " << Cards()
        << ", choices " << std::string(record_.choices.begin(), record_.choices.end());
    ASSERT_EQ(cards->dealt.size(), v.cards) << "round " << rounds_checked << ": cards " << Cards();
    ASSERT_TRUE(v.choices_fit) << "round " << rounds_checked << ": choices "
                               << std::string(record_.choices.begin(), record_.choices.end());
    ASSERT_LE(keys_this_round_, kMostKeysInARound) << "round " << rounds_checked;
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kCols; ++col) {
        ASSERT_TRUE(GlyphTheGamePrints(shown_.at(row, col).code)) << row << "," << col;
      }
    }
    NoteKind(v);
    ++rounds_checked;
    StartRecord();
  }

  void StartSession() {
    ++sessions;
    quit_pressed = false;
    StartRecord();
    bankroll_before_ = 5000;
  }

  HeadlessHost host;

 private:
  std::string Cards() const {
    std::string s;
    for (int r : cards->dealt) s += std::to_string(r) + " ";
    return s;
  }

  void StartRecord() {
    record_ = {};
    if (game) bankroll_before_ = game->gs.bankroll;
    if (cards) cards->dealt.clear();
    keys_this_round_ = 0;
  }

  void NoteKind(const Verdict& v) {
    const auto& r = cards->dealt;
    if (referee::Natural(r[1], r[3])) {
      kinds_seen.insert("dealer natural");
    } else if (referee::Natural(r[0], r[2])) {
      kinds_seen.insert("player natural");
    } else if (!v.hand_payouts.empty()) {
      kinds_seen.insert(r[0] == r[2] ? "split pair" : "split any");
    } else if (!record_.choices.empty() && record_.choices[0] == 'C') {
      kinds_seen.insert("double");
    } else if (v.payout == 1.5f * record_.stake) {
      kinds_seen.insert("five cards");
    } else {
      kinds_seen.insert(v.payout > 0 ? "win" : v.payout < 0 ? "loss" : "tie");
    }
  }

  bool At(int row, int col, std::string_view text) const {
    return TextAt(shown_, row, col, static_cast<int>(text.size())) == text;
  }
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  char Pick(std::string_view from) {
    return from[static_cast<std::size_t>(Roll(static_cast<int>(from.size())))];
  }

  KeyText StrayKey() {
    switch (Roll(6)) {
      case 0:
        return ScanKey(Roll(2) ? scan::kUp : scan::kF1);
      case 1:
        return KeyText(1, Pick("0123456789 .,-"));
      default:
        return KeyText(1, Pick("FGHJKLMNORSTUVWXYZfghjklmnorstuvwxyz"));
    }
  }

  std::string BetText() {
    const float bankroll = game->gs.bankroll;
    const int most = static_cast<int>(std::min(500.0f, bankroll));
    const auto whole = [&](int low, int high) {
      return std::to_string(std::uniform_int_distribution<int>(low, high)(rng_));
    };
    switch (Roll(20)) {
      case 0:
        return whole(0, 9);
      case 1:
        return Roll(2) ? "9.99" : "-20";
      case 2:
        return Roll(2) ? "" : "ABC";
      case 3:
        return Roll(2) ? whole(501, 900) : "500.01";
      case 4:
        return Roll(2) ? "9.995" : "500.005";
      case 5:
        return bankroll < 500 ? whole(most + 1, 500) : "1,000";
      case 6:
        return "1,000";
      case 7:
        return whole(10, most) + "." + whole(10, 99);
      case 8:
        return "  " + whole(10, most) + "  ";
      case 9:
        return Roll(2) ? "1E2" : "2E5";
      default:
        return whole(10, most);
    }
  }

  // The bet as the player typed it is accepted when it reads as 10 to 500 within the bankroll.
  void NoteBet(const std::string& text) {
    if (text.find(',') != std::string::npos) return;  // the entry line asks again
    const float value = static_cast<float>(ParseNumber(text));
    if (value >= 10 && value <= 500 && value <= game->gs.bankroll) record_.stake = value;
  }

  void Press() {
    ++keys_this_round_;
    queue_.push_back(ChooseKey());
  }

  void TypeNext(TypeAhead& keys) {
    keys.Type(queue_.front());
    queue_.pop_front();
  }

  KeyText ChooseKey() {
    if (shown_.cursor_shown) {  // the bet entry
      if (typing_.empty()) {
        typing_ = BetText() + "\r";
        NoteBet(typing_.substr(0, typing_.size() - 1));
      }
      const char c = typing_.front();
      typing_.erase(0, 1);
      return KeyText(1, c);
    }
    for (int col = 1; col <= kCols; ++col) {
      EXPECT_EQ(shown_.at(kRows, col), Cell{}) << "row 25 written at column " << col;
    }
    if (At(22, 4, "E = SPLIT BOTH CARDS") && At(17, 7, " PLAYERS OPTIONS")) {
      return Choice("ABCDE");
    }
    if (At(17, 6, "PLAYERS  OPTIONS") && At(21, 4, "C = ONE CARD-DOUBLE")) return Choice("ABC");
    if (At(18, 6, "PLAYERS  OPTIONS") && At(20, 4, "A = HIT ME ONCE MORE")) return Choice("AB");
    if (At(22, 4, "ANY KEY     Q = QUIT ")) {
      CheckRound();
      if (::testing::Test::HasFailure()) throw SoakStopped{};
      if (Roll(40) == 0) {
        quit_pressed = true;
        return Roll(2) ? "Q" : "q";
      }
      return StrayKey();
    }
    if (At(22, 17, "   P = PLAY THE GAME")) return KeyText(1, Pick("IiPpx"));
    if (At(6, 28, "S E T    T H E    L I M I T")) return KeyText(1, Pick("ABCabx"));
    return Roll(4) ? StrayKey() : KeyText(1, Pick("QqAaBbCc"));
  }

  KeyText Choice(std::string_view letters) {
    if (Roll(10) < 3) return StrayKey();
    const char letter = Pick(letters);
    record_.choices.push_back(letter);
    return KeyText(1, Roll(2) ? letter : static_cast<char>(letter - 'A' + 'a'));
  }

  std::mt19937& rng_;
  Grid shown_{};
  std::deque<KeyText> queue_;
  std::string typing_;
  int empty_polls_ = 0;
  int keys_this_round_ = 0;
  float bankroll_before_ = 5000;
  RoundRecord record_;
};

TEST(Soak, EveryRoundPaysWhatTheRulesGiveForTheCardsDealt) {
  std::mt19937 rng(20240611);
  RandomPlayer player(rng);
  const Devices devices{player, player, player.host, player.host};
  while (player.rounds_checked < kRounds && !::testing::Test::HasFailure()) {
    Console con(devices);
    RecordingCards cards(rng);
    Game game(con, cards);
    player.game = &game;
    player.cards = &cards;
    player.StartSession();
    try {
      game.Run();
    } catch (const SoakStopped&) {
      return;
    } catch (const ProgramEnd& end) {
      ASSERT_EQ(end.status, kExitNormal);
      // The bank broken or the money gone: the last round was settled on the way out.
      if (!player.quit_pressed && !cards.dealt.empty()) player.CheckRound();
    }
  }
  EXPECT_GT(player.sessions, 1);
  for (const char* kind : {"dealer natural", "player natural", "double", "five cards", "win",
                           "loss", "tie", "split pair", "split any"}) {
    EXPECT_TRUE(player.kinds_seen.contains(kind)) << kind;
  }
}

}  // namespace
}  // namespace quintaro::test
