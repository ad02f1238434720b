// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What comes in and what goes out at the game's choices, in both terminal front ends: the
// terminal's replies split by a slow link type nothing, and every character the player can
// type is echoed as a glyph or its stand-in, never as a control.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "modes_restored.h"
#include "pty_screen.h"
#include "stray_controls.h"

namespace quintaro {
namespace {

enum class FrontEnd : std::uint8_t { kFullScreen, kWords };

const char* Name(FrontEnd front_end) {
  return front_end == FrontEnd::kWords ? "words" : "full screen";
}

PtyScreen::Options Game(FrontEnd front_end, const char* lang = "C.UTF-8") {
  PtyScreen::Options options;
  options.argv = {QUINTARO_SCRIPTED_PATH};
  if (front_end == FrontEnd::kWords) options.argv.emplace_back("--words");
  options.env = {{"LANG", lang}, {"QUINTARO_CARDS", "10:1,7:2,10:3,8:4"}};
  return options;
}

// What each front end shows at the places these tests play through.
struct Place {
  const char* screen;  // on the full screen
  const char* words;   // written by words mode: a question starts its line, with no line end
};
constexpr Place kTitle = {"P = PLAY THE GAME", "P: play the game. I: read instructions."};
constexpr Place kNotice = {"T H A N K   Y O U", "Hit any key."};
constexpr Place kLimits = {"A=  $10,000  FOR  NOVICE GAMBLERS", "Capital A, B or C."};
constexpr Place kCredit = {"ENJOY QUINTARO", "Enjoy Quintaro.\r\nJust hit any key."};
constexpr Place kBet = {"NOW & ENTER: $", "Now and enter: $ "};
constexpr Place kBetOf15 = {"YOUR BET WAS $ 15", "Your bet was $15"};

// Waits until `place` is shown (on the screen, or written after the first `from` bytes).
bool Reach(PtyScreen& pty, FrontEnd front_end, const Place& place, std::size_t from = 0) {
  if (front_end == FrontEnd::kWords) {
    return pty.WaitUntil([&] { return pty.output().find(place.words, from) != std::string::npos; },
                         20);
  }
  return pty.WaitUntil([&] { return pty.Contains(place.screen); }, 20);
}

// What a failure shows: the screen's rows, or the words written.
std::string Shown(const PtyScreen& pty, FrontEnd front_end) {
  if (front_end == FrontEnd::kWords) return pty.output();
  std::string rows;
  for (int row = 0; row < pty.rows(); ++row) rows += pty.RowText(row) + "\n";
  return rows;
}

void PlayTo(PtyScreen& pty, FrontEnd front_end,
            const std::vector<std::pair<Place, const char*>>& steps) {
  for (const auto& [place, key] : steps) {
    ASSERT_TRUE(Reach(pty, front_end, place)) << "never reached " << place.screen << "\n"
                                              << Shown(pty, front_end);
    pty.Send(key);
  }
}

// A reply cut after its introducer by a slow link; all but a few of them would choose a limit
// or type into the bet if their rest were taken as keys.
struct SplitReply {
  const char* name;
  const char* first;
  const char* rest;
};
constexpr SplitReply kSplitReplies[] = {
    {"a window title", "\x1b]2;ab", "C\a"},
    {"device attributes", "\x1b[?1;", "2c"},
    {"a setting's reply", "\x1bP1$r", "0;1m\x1b\\"},
    {"an application string", "\x1b_x", "B\x1b\\"},
    {"an X10 mouse report", "\x1b[M", "CA!"},
    {"an 8-bit CSI in UTF-8", "\xC2\x9B?1;", "2c"},
    {"an 8-bit OSC",
     "\x9D"
     "0;x",
     "B\x9C"},
};

void SendSplitReplies(PtyScreen& pty) {
  for (const double pause : {0.06, 0.5}) {
    for (const SplitReply& reply : kSplitReplies) {
      pty.Send(reply.first);
      pty.Drain(pause);  // the link's pause, read meanwhile so that no output holds the game
      pty.Send(reply.rest);
    }
  }
}

// The replies at the limit screen choose nothing, and at the bet entry type nothing: the bet
// typed after them is the bet taken. A limit chosen by a reply would let the A meant for the
// limit pass the credit, and the x after it would be typed into the bet.
TEST(TypedInputEndToEnd, RepliesSplitByPausesTypeNothing) {
  for (const FrontEnd front_end : {FrontEnd::kFullScreen, FrontEnd::kWords}) {
    SCOPED_TRACE(Name(front_end));
    PtyScreen pty(Game(front_end));
    PlayTo(pty, front_end, {{kTitle, "P"}, {kNotice, "x"}});
    ASSERT_TRUE(Reach(pty, front_end, kLimits));
    SendSplitReplies(pty);
    pty.Send("A");
    PlayTo(pty, front_end, {{kCredit, "x"}});
    ASSERT_TRUE(Reach(pty, front_end, kBet));
    SendSplitReplies(pty);
    pty.Send("15\r");
    EXPECT_TRUE(Reach(pty, front_end, kBetOf15)) << Shown(pty, front_end);
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(), 130);
  }
}

// Every character of the code page that can be typed, in batches the type-ahead holds.
std::vector<std::string> TypedCodeBatches() {
  std::vector<std::string> batches(1);
  for (int code = 32; code < 256; ++code) {
    if (code == 127) continue;
    if (batches.back().size() == 8) batches.emplace_back();
    batches.back() += static_cast<char>(code);
  }
  return batches;
}

std::string AsTyped(const std::string& codes) {
  std::string typed;
  for (char c : codes) typed += Utf8(Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return typed;
}

std::string AsWritten(const std::string& codes, bool utf8) {
  std::string written;
  for (char c : codes) {
    const auto code = static_cast<std::uint8_t>(c);
    written += utf8 ? std::string(Cp437ToShownUtf8(code)) : std::string(1, Cp437ToAscii(code));
  }
  return written;
}

// The full screen shows each batch where the entry stands, then Backspace erases it.
void TypeOnTheScreen(PtyScreen& pty, const std::string& codes, bool utf8) {
  constexpr int kRow = 21, kCol = 19;  // where the bet's first character stands
  pty.Send(AsTyped(codes));
  ASSERT_TRUE(pty.WaitUntil([&] {
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const auto code = static_cast<std::uint8_t>(codes[i]);
      const char32_t want =
          utf8 ? Cp437ToShownUnicode(code) : static_cast<char32_t>(Cp437ToAscii(code));
      if (pty.Cell(kRow, kCol + static_cast<int>(i)).ch != want) return false;
    }
    return true;
  })) << "never shown: "
      << AsWritten(codes, utf8) << "; row: " << pty.RowText(kRow);
  pty.Send(std::string(codes.size(), '\x7f'));
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.cursor_col() == kCol; })) << pty.RowText(kRow);
}

// Words mode echoes each batch as it is typed.
void TypeInWords(PtyScreen& pty, const std::string& codes, bool utf8) {
  const std::size_t from = pty.output().size();
  pty.Send(AsTyped(codes));
  const std::string echo = AsWritten(codes, utf8);
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.output().find(echo, from) != std::string::npos; }))
      << "never echoed: " << echo << "\n"
      << pty.output().substr(from);
}

// On a terminal set to drop carriage returns (stty igncr) Enter still ends the bet in both front
// ends, and the terminal's modes come back as they were, the setting with them.
TEST(TypedInputEndToEnd, EnterEndsTheBetOnATerminalThatDropsCarriageReturns) {
  for (const FrontEnd front_end : {FrontEnd::kFullScreen, FrontEnd::kWords}) {
    SCOPED_TRACE(Name(front_end));
    PtyScreen::Options options = Game(front_end);
    options.input_modes = IGNCR;
    PtyScreen pty(options);
    PlayTo(pty, front_end, {{kTitle, "P"}, {kNotice, "x"}, {kLimits, "A"}, {kCredit, "x"}});
    ASSERT_TRUE(Reach(pty, front_end, kBet));
    pty.Send("15\r");
    EXPECT_TRUE(Reach(pty, front_end, kBetOf15)) << Shown(pty, front_end);
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(), 130);
    ExpectModesRestored(pty);
    EXPECT_NE(pty.Modes().c_iflag & IGNCR, 0u);
  }
}

// At the bet entry every character typed comes out as the full screen draws it: its glyph in a
// UTF-8 locale, its ASCII stand-in in any other; no control leaves either front end but those it
// means (a cent sign is code 9B, the 8-bit CSI, which would erase the screen).
TEST(TypedInputEndToEnd, EveryTypedCharacterIsEchoedAsAGlyphNeverAsAControl) {
  for (const FrontEnd front_end : {FrontEnd::kFullScreen, FrontEnd::kWords}) {
    for (const char* lang : {"C.UTF-8", "C"}) {
      SCOPED_TRACE(std::string(Name(front_end)) + " in LANG=" + lang);
      const bool utf8 = std::string(lang) != "C";
      PtyScreen pty(Game(front_end, lang));
      PlayTo(pty, front_end, {{kTitle, "P"}, {kNotice, "x"}, {kLimits, "A"}, {kCredit, "x"}});
      ASSERT_TRUE(Reach(pty, front_end, kBet));
      std::string all;
      for (const std::string& batch : TypedCodeBatches()) {
        all += batch;
        if (front_end == FrontEnd::kWords) {
          TypeInWords(pty, batch, utf8);
        } else {
          TypeOnTheScreen(pty, batch, utf8);
        }
      }
      if (front_end == FrontEnd::kWords) {
        // An edit that is no typing says the whole entry again.
        const std::size_t from = pty.output().size();
        pty.Send("\x1b[H");
        const std::string said = "Your bet so far: " + AsWritten(all, utf8);
        EXPECT_TRUE(pty.WaitUntil([&] {
          return pty.output().find(said, from) != std::string::npos;
        })) << pty.output().substr(from);
      }
      pty.Send("\x03");
      EXPECT_EQ(pty.WaitExit(), 130);
      EXPECT_EQ(StrayControl(pty.output(), utf8 ? OutputEncoding::kUtf8 : OutputEncoding::kBytes),
                "");
    }
  }
}

}  // namespace
}  // namespace quintaro
