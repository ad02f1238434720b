// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The screen's texts made fit to be said: each drawn text against the words it gives.
#include "narration/speech_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro::words {
namespace {

TEST(SpeechText, DrawnTextsGiveTheirSentence) {
  const struct {
    std::string drawn;
    std::string said;
  } kCases[] = {
      {"S E T    T H E    L I M I T", "Set the limit."},
      {"Y O U    J U S T    B R O K E    T H E    B A N K", "You just broke the bank."},
      {"A = HIT THESE CARDS", "A: hit these cards."},
      {"B = I'LL STAND PAT", "B: I'll stand pat."},
      {"   P = PLAY THE GAME     I = READ INSTRUCTIONS", "P: play the game. I: read instructions."},
      {" YOUR BET IS: $   100", "Your bet is: $100."},
      {" BANKROLL IS: $ 5,000", "Bankroll is: $5,000."},
      {"  (JUST HIT ANY KEY)  ", "Just hit any key."},
      {" *** QUINTARO *** ", "Quintaro."},
      {" * 2 1 * ", "21."},
      {" ==================== ", ""},
      {"   YOU WON:  $   40", "You won: $40."},
      {" HE MUST HIT ON:   16 ", "He must hit on: 16."},
      {"  THE DEALER BUSTED!  ", "The dealer busted!"},
      {"WANT TO PLAY?  YES OR NO", "Want to play? Yes or no."},
      {" 1ST BET WAS: $   10", "1st bet was: $10."},
      {"BANK. THIS GAME IS PLAYED JUST LIKE CASINO BLACK JACK.  WHEN YOU",
       "Bank. This game is played just like casino black jack. When you."},
      // Frame and shade characters are pictures: 186 and 205 frame, 176 and 178 shade.
      {"\xba  Q U I N T A R O' S  \xba\xb2\xb0", "Quintaro's."},
      {"\xcd\xcd\xcd\xb2\xb2", ""},
      // Signs a screen reader would read aloud, drop or stop at are said as the words they
      // stand for.
      {"  NOW & ENTER: $ ", "Now and enter: $."},
      {" BETWEEN:  $10 & $500 ", "Between: $10 and $500."},
      {"C = ONE CARD-DOUBLE", "C: one card double."},
      {"C   ONE CARD-DOUBLE", "C one card double."},
      {" EASY COME -- EASY GO ", "Easy come, easy go."},
      {"QUINTARO  -  VERSION 1.0", "Quintaro, version 1.0."},
      {" (ANY KEY - SEE CARD) ", "Any key, see card."},
      // The title draws its version with a letter O, spaced out.
      {"V E R S I O N    1 . O", "Version 1.0."},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Sentence(c.drawn), c.said) << "case \"" << c.drawn << "\"";
  }
}

TEST(SpeechText, PanelLinesJoinIntoOneSentence) {
  const std::vector<std::string> panel = {"   ARE YOU READY TO   ", "                      ",
                                          " CHECK OUT YOUR CARDS "};
  EXPECT_EQ(Sentence(panel), "Are you ready to check out your cards.");
}

TEST(SpeechText, SmallInitialKeepsProperWordsAndKeyLetters) {
  EXPECT_EQ(SentenceCase("THIS HAND PLAYS NOW", Initial::kSmall), "this hand plays now");
  EXPECT_EQ(SentenceCase("I'LL PLAY QUINTARO", Initial::kSmall), "I'll play Quintaro");
  EXPECT_EQ(SentenceCase("PRESS A: NOW. THEN GO", Initial::kSmall), "press A: now. Then go");
}

}  // namespace
}  // namespace quintaro::words
