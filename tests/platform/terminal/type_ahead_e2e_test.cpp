// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The type-ahead queue on the real game in a pseudo-terminal: a long paste at the bet prompt is
// taken in and dropped beyond what the queue holds, and Ctrl-C behind it ends the game.
#include <gtest/gtest.h>

#include <string>

#include "modes_restored.h"
#include "pty_screen.h"
#include "session_steps.h"

namespace quintaro {
namespace {

constexpr std::size_t kPasteBytes = 100000;

PtyScreen::Options GameOptions() {
  PtyScreen::Options options;
  options.argv = {QUINTARO_SCRIPTED_PATH};
  options.env = {{"QUINTARO_CARDS", kAnyCards}};
  return options;
}

TEST(TypeAheadEndToEnd, AfterAPasteAtTheBetPromptALaterKeyIsTaken) {
  PtyScreen pty(GameOptions());
  ASSERT_TRUE(ToFirstBet(pty)) << pty.RowText(21);
  ASSERT_TRUE(pty.Paste(std::string(kPasteBytes, '7')));
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("7777777777"); })) << [&] {
    std::string all;
    for (int row = 0; row < pty.rows(); ++row) all += pty.RowText(row) + "\n";
    return all;
  }();
  // Ctrl-U is typed until it finds room in the queue and erases the entry.
  bool erased = false;
  for (int attempt = 0; attempt < 40 && !erased; ++attempt) {
    pty.Send("\x15");
    erased = pty.WaitUntil([&] { return !pty.Contains("7777777777"); }, 0.5);
  }
  ASSERT_TRUE(erased) << "the entry still holds the paste: " << pty.RowText(21);
  pty.Send("10\r");
  EXPECT_TRUE(pty.WaitUntil([&] { return pty.Contains("YOUR BET WAS $ 10"); }))
      << pty.RowText(16) << " / " << pty.RowText(21);
  pty.Send("\x03");
  EXPECT_EQ(pty.WaitExit(), 130);
}

TEST(TypeAheadEndToEnd, CtrlCBehindAPasteEndsTheGame) {
  PtyScreen pty(GameOptions());
  ASSERT_TRUE(ToFirstBet(pty)) << pty.RowText(21);
  ASSERT_TRUE(pty.Paste(std::string(kPasteBytes, '7') + "\x03"));
  EXPECT_EQ(pty.WaitExit(), 130);
  ExpectModesRestored(pty);
  EXPECT_TRUE(pty.Contains("*Break*"));
}

}  // namespace
}  // namespace quintaro
