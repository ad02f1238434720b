// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Headless rounds per second: whole rounds with every screen drawn, every tone laid on the
// timeline and every pause taken on the virtual clock.
#include <chrono>
#include <cstdio>
#include <string>

#include "console/program_end.h"
#include "game/round_play.h"
#include "game/scripted_cards.h"
#include "game/scripted_keys.h"
#include "headless/headless_host.h"

namespace {

using quintaro::HeadlessConsole;

// Rounds of a stand on 17 against a dealer's 17, and a hit with the dealer drawing: the
// bankroll stays where it is, so the session never ends.
constexpr int kRounds = 20000;

double RoundsPerSecond() {
  HeadlessConsole hc;
  quintaro::ScriptedCards cards({{10, 1},
                                 {10, 2},
                                 {7, 3},
                                 {7, 4},  // tie on 17
                                 {10, 1},
                                 {10, 2},
                                 {4, 3},
                                 {6, 4},
                                 {3, 1},
                                 {1, 2}});  // 17 v 17
  quintaro::Game game(hc.con, cards);
  std::string keys(quintaro::kToFirstBet);
  for (int i = 0; i < kRounds / 2; ++i) {
    keys += quintaro::Bet("100") + "Bxxx";     // stand, verdict, clear, another hand
    keys += quintaro::Bet("100") + "ABxxxxx";  // hit, stand, announce, draw, verdict, clear, next
  }
  hc.host.PushChars(keys);
  const auto start = std::chrono::steady_clock::now();
  try {
    game.Run();  // never returns: the session stops when the scripted keys run out
  } catch (const quintaro::KeysExhausted&) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (game.gs.bankroll != 5000)
      std::fprintf(stderr, "bankroll moved: %g\n", static_cast<double>(game.gs.bankroll));
    return kRounds / seconds;
  } catch (const quintaro::ProgramEnd&) {
    std::fprintf(stderr, "the session ended early\n");
  }
  return 0;
}

}  // namespace

int main() {
  std::printf("BENCH|headless rounds per second, every screen drawn|%.0f|rounds/s|-|-\n",
              RoundsPerSecond());
  return 0;
}
