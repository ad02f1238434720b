#include <gtest/gtest.h>
#include <iostream>
#include "../game/game_fixture.h"
#include "narration/narrator.h"
namespace quintaro::test {
namespace {
TEST(Dump, Session) {
  GameRun run(Ranks({1, 5, 13, 9, 5, 1, 7, 12, 5, 6, 6, 10, 9, 13, 8, 10, 8, 7, 3, 10}));
  const std::string keys = std::string(kToFirstBet) + Bet("10") + "xxxx" + Bet("10") + "xxxx" + Bet("20") + "Cxxxxxx" + Bet("10") + "DxxBxBxxxxQx";
  run.Session(keys);
  words::Narrator n;
  for (const auto& e : run.hc.host.narration()) for (auto& s : n.Take(e)) std::cout << s << "\n";
  std::cout << "[" << n.Hands() << "]\n[" << n.Money() << "]\n" << run.exit_status << "\n";
}
}
}
