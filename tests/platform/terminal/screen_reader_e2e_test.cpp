// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Words mode read by a real screen reader, fenrir, in its pseudo-terminal mode: a round played
// by what it says, every card said with its owner, and silence while the game waits under a
// blinking banner. Skipped where fenrir is not installed (CI installs it).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "named_keys.h"
#include "screen_reader.h"

namespace quintaro {
namespace {

// Waits for the game under fenrir to wait for a key, and for fenrir to say what it will of it;
// the last row of what fenrir said last.
std::string LastUtteranceAtTheWait(ScreenReader& reader) {
  const pid_t game = DescendantNamed(reader.pty().pid(), "quintaro_scripted");
  EXPECT_GT(game, 0) << "the game is not running under fenrir";
  EXPECT_TRUE(reader.pty().WaitUntil([&] { return WaitsForKey(game); }, 20));
  reader.pty().Drain(1.0);
  const std::vector<std::string> said = reader.Utterances();
  return said.empty() ? std::string() : LastSpokenRow(said.back());
}

TEST(ScreenReaderEndToEnd, RoundIsPlayedByWhatFenrirSays) {
  const std::optional<std::string> fenrir = ScreenReader::Find();
  if (!fenrir) GTEST_SKIP() << "fenrir is not installed (scripts/install-deps ci installs it)";
  // The player's natural: ace and king against a five up and a nine in the hole.
  ScreenReader reader(*fenrir, std::string(QUINTARO_SCRIPTED_PATH) + " --words",
                      {{"QUINTARO_CARDS", "1:1,5:2,13:3,9:4"}});
  ASSERT_TRUE(reader.started());
  const std::pair<const char*, const char*> kToTheNatural[] = {
      {"P: play the game. I: read instructions.", "P"},
      {"Hit any key.", "x"},
      {"Capital A, B or C.", "A"},
      {"Enjoy Quintaro.", "x"},
      {"enter:", "10\r"},
      {"Your bet was", "x"},
      {"Are you ready to check out your cards.", "x"},
  };
  for (const auto& [said, keys] : kToTheNatural) {
    ASSERT_TRUE(reader.WaitForSpeech(said)) << "never said: " << said << "\n" << reader.Speech();
    const std::string last = LastUtteranceAtTheWait(reader);
    EXPECT_TRUE(NamesAKey(last)) << "at \"" << said << "\" fenrir said last: " << last;
    reader.pty().Send(keys);
  }
  ASSERT_TRUE(reader.WaitForSpeech("Any key turns card.")) << reader.Speech();

  // " YOU HIT " blinks in the flag boxes while the game waits: fenrir has nothing to say.
  const std::size_t utterances = reader.Utterances().size();
  reader.pty().Drain(5);
  EXPECT_EQ(reader.Utterances().size(), utterances) << reader.Speech();

  const std::pair<const char*, const char*> kToTheEnd[] = {
      {"Any key turns card.", "x"},   {"You beat the dealer.", "x"},
      {"To clear this screen.", "x"}, {"Q: quit.", "Q"},
      {"return to DOS.", "x"},
  };
  for (const auto& [said, keys] : kToTheEnd) {
    ASSERT_TRUE(reader.WaitForSpeech(said)) << "never said: " << said << "\n" << reader.Speech();
    const std::string last = LastUtteranceAtTheWait(reader);
    EXPECT_TRUE(NamesAKey(last)) << "at \"" << said << "\" fenrir said last: " << last;
    reader.pty().Send(keys);
  }
  EXPECT_EQ(reader.pty().WaitExit(20), 0);
  const std::string speech = reader.Speech();
  for (const char* card :
       {"You: ace of hearts.", "Dealer: five of clubs.", "You: king of diamonds.",
        "Dealer turns the hole card: nine of spades."}) {
    EXPECT_NE(speech.find(card), std::string::npos) << "not said: " << card << "\n" << speech;
  }
}

}  // namespace
}  // namespace quintaro
