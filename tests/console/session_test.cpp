// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// One session on a front end's devices: how it ends, the screen it leaves and the seed it runs on.
#include "console/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless/headless_host.h"

namespace quintaro {
namespace {

std::string ReasonOf(const char* reason) {
  return reason != nullptr ? std::string(reason) : std::string("(none)");
}

TEST(RunSession, EndsAsTheGameEnds) {
  const struct {
    const char* name;
    std::function<void(Console&)> game;
    int status;
    std::string reason;
  } kCases[] = {
      {"the game returns", [](Console&) {}, kExitNormal, "(none)"},
      {"an ending of the game", [](Console&) { EndProgram(); }, kExitNormal, "(none)"},
      {"the break", [](Console&) { EndProgram(kExitBreak); }, kExitBreak, "(none)"},
      {"an ending with its reason", [](Console&) { EndProgram(kExitCannotRun, "no display"); },
       kExitCannotRun, "no display"},
  };
  for (const auto& c : kCases) {
    HeadlessHost host;
    const SessionEnd end = RunSession(host.devices(), 1, c.game);
    EXPECT_EQ(end.status, c.status) << "case " << c.name;
    EXPECT_EQ(ReasonOf(end.reason), c.reason) << "case " << c.name;
  }
}

// The farewell is drawn with no wait after it: the display never saw it, the session's end has it.
TEST(RunSession, LeavesTheGridTheGameDrewLast) {
  HeadlessHost host;
  const SessionEnd end = RunSession(host.devices(), 1, [](Console& con) {
    con.Locate(3, 5);
    con.PrintText("BYE");
    EndProgram();
  });
  EXPECT_EQ(end.last.at(3, 5).code, 'B');
  EXPECT_EQ(end.last.at(3, 7).code, 'E');
  EXPECT_NE(host.shown().at(3, 5).code, 'B');
}

std::vector<float> Draws(Console& con) {
  std::vector<float> draws(5);
  for (float& draw : draws) draw = con.NextRandom();
  return draws;
}

TEST(RunSession, RunsOnTheSeedGiven) {
  HeadlessHost reference_host;
  Console reference(reference_host.devices());
  reference.SetRandomState(42);
  const std::vector<float> seeded = Draws(reference);
  for (const std::uint64_t seed : {42u, 43u}) {
    HeadlessHost host;
    std::vector<float> drawn;
    RunSession(host.devices(), seed, [&drawn](Console& con) { drawn = Draws(con); });
    EXPECT_EQ(drawn == seeded, seed == 42) << "seed " << seed;
  }
}

}  // namespace
}  // namespace quintaro
