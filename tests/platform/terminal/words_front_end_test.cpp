// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The words front end's lines over a pipe pair: the events told as the game tells them and the
// keys read from the pipe, and the bytes it writes, in milliseconds and without a terminal.
#include "platform/terminal/words_front_end.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "console/type_ahead.h"

namespace quintaro {
namespace {

// Drives a WordsFrontEnd through two pipes and compares the exact bytes it writes with the text a
// case expects. The front end reads keys from one pipe and writes to the other, while the test
// holds the opposite ends; SteadyClock gives it the time. Play tells events or types bytes and
// collects them, then drains the output, so a case is judged on what was written since SetUp.
// WordWrapped is tested by itself, without a pipe.
class SteadyClock final : public Clock {
 public:
  double MonotonicSeconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  double TimeOfDaySeconds() override { return MonotonicSeconds(); }
};

const NarrationEvent kAnyKeyWait = told::Wait{.any_key = true};
const NarrationEvent kEntryWait = told::Wait{};
const NarrationEvent kAnyKeyPrompt = told::Prompt{.text = "  (JUST HIT ANY KEY)  ", .keys = {{}}};
// Told in capitals with leading spaces and an ampersand, but expected as "Now and enter: $ "; the
// trailing space stays and parts the echo from the dollar sign.
const NarrationEvent kBetPrompt = told::Prompt{.text = "  NOW & ENTER: $ ", .entry = true};
const NarrationEvent kNineOfHearts =
    told::Card{.number = 1, .rank = Rank::kNine, .suit = Suit::kHearts, .total = 9};
const NarrationEvent kSevenOfClubs = told::Card{.owner = CardOwner::kDealer,
                                                .number = 1,
                                                .rank = Rank::kSeven,
                                                .suit = Suit::kClubs,
                                                .total = 7};

// The text is the whole entry after the edit, not the key just pressed: typing 1 and then 5 is
// told as "1" and then "15".
NarrationEvent Entry(std::string text, EntryEdit edit) {
  return told::Entry{.text = std::move(text), .edit = edit};
}

// A step of a case: an event told, or bytes typed on the keyboard.
struct Step {
  NarrationEvent event = {};
  const char* typed = nullptr;
};

class WordsLines : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(keys_), 0);
    ASSERT_EQ(pipe(screen_), 0);
    fcntl(keys_[0], F_SETFL, O_NONBLOCK);
    // The write end stays open during a case, so an empty pipe never reports end of file; without
    // O_NONBLOCK the last read in Written would block.
    fcntl(screen_[0], F_SETFL, O_NONBLOCK);
    words_ = std::make_unique<WordsFrontEnd>(clock_, nullptr, keys_[0], screen_[1]);
    Written();  // the first line, with the review keys
  }
  void TearDown() override {
    // The front end goes first, so that its destructor still finds its descriptors open.
    words_.reset();
    for (int fd : {keys_[0], keys_[1], screen_[0], screen_[1]}) close(fd);
  }

  std::string Written() {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(screen_[0], buffer, sizeof buffer)) > 0;) {
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }
  std::string Play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (step.typed == nullptr) {
        words_->Tell(step.event);
        continue;
      }
      Type(step.typed);
      words_->Collect(queue_);
    }
    return Written();
  }
  void Type(const std::string& bytes) {
    EXPECT_EQ(write(keys_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  SteadyClock clock_;
  int keys_[2] = {-1, -1};
  int screen_[2] = {-1, -1};
  std::unique_ptr<WordsFrontEnd> words_;
  // Filled by Collect and, unlike the pipes and words_, not rebuilt between the cases of a table.
  TypeAhead queue_;
};

constexpr char kF4[] = "\x1bOS";
constexpr char kF9[] = "\x1b[20~";

// Whether the terminal is given back after a case's steps.
enum class Ending { kPlaying, kGivenBack };

// A question waits without its line end, which comes ahead of the next line instead. The echo
// writes just the difference: "1" and "15" leave 15, going back to "1" writes backspace, blank,
// backspace, and "10" adds only the 0. A kOther edit, as from 1 to 21, is said in full on a new
// line.
TEST_F(WordsLines, QuestionsWaitUnderTheCursorAndTheEntryKeepsItsLine) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    const char* written;
    Ending ending = Ending::kPlaying;
  } kCases[] = {
      {"the question without its line end, what follows on the next line",
       {{kAnyKeyPrompt}, {kAnyKeyWait}, {kNineOfHearts}},
       "Just hit any key.\nYou: nine of hearts.\n"},
      {"a review's answer under the cursor like the question",
       {{kAnyKeyPrompt}, {kAnyKeyWait}, {.typed = kF4}},
       "Just hit any key.\nJust hit any key."},
      {"the echo and Backspace on the entry's line",
       {{kBetPrompt},
        {kEntryWait},
        {Entry("1", EntryEdit::kTyped)},
        {Entry("15", EntryEdit::kTyped)},
        {Entry("1", EntryEdit::kErased)},
        {Entry("10", EntryEdit::kTyped)}},
       "Now and enter: $ 15\b \b0"},
      {"another edit says the entry again",
       {{kBetPrompt},
        {kEntryWait},
        {Entry("1", EntryEdit::kTyped)},
        {Entry("21", EntryEdit::kOther)}},
       "Now and enter: $ 1\nYour bet so far: 21"},
      {"a line said during the entry keeps what was typed",
       {{kNineOfHearts},
        {kBetPrompt},
        {kEntryWait},
        {Entry("2", EntryEdit::kTyped)},
        {.typed = kF9}},
       "You: nine of hearts.\nNow and enter: $ 2\nYou have 9: nine of hearts.\nNow and enter: $ 2"},
      {"the entry ended by Enter, then a line",
       {{kBetPrompt},
        {kEntryWait},
        {Entry("5", EntryEdit::kTyped)},
        {Entry("5", EntryEdit::kEnded)},
        {kNineOfHearts}},
       "Now and enter: $ 5\nYou: nine of hearts.\n"},
      {"the choice: the cards on a line, the question last",
       {{kNineOfHearts},
        {kSevenOfClubs},
        {told::Prompt{.text = "PLAYERS  OPTIONS",
                      .keys = {{"A", "HIT"}, {"B", "STAND"}},
                      .about_hands = true}},
        {kEntryWait}},
       "You: nine of hearts.\nDealer: seven of clubs.\nYou have 9: nine of hearts. Dealer shows "
       "seven of clubs.\nPlayers options. A: hit. B: stand."},
      // The open line is ended when the terminal is given back.
      {"the open entry",
       {{kBetPrompt},
        {kEntryWait},
        {Entry("1", EntryEdit::kTyped)},
        {Entry("12", EntryEdit::kTyped)}},
       "Now and enter: $ 12\n",
       Ending::kGivenBack},
      {"the open question",
       {{kAnyKeyPrompt}, {kAnyKeyWait}},
       "Just hit any key.\n",
       Ending::kGivenBack},
  };
  for (const auto& c : kCases) {
    // GoogleTest has already run SetUp once, so that set is given back before each case gets new
    // pipes and a new front end. The last set is closed by GoogleTest's own TearDown.
    TearDown();
    SetUp();
    std::string written = Play(c.steps);
    if (c.ending == Ending::kGivenBack) {
      // Play has already drained the pipe, so this second read holds just what Restore adds, such
      // as the line end after "Now and enter: $ 12".
      words_->Restore();
      written += Written();
    }
    EXPECT_EQ(written, c.written) << "case " << c.name;
  }
}

// "Players options." has 16 characters, so it fills a row of 16 exactly, while a width of 15
// breaks after "Players". The space at a break is dropped, the last row gets no line end, and an
// empty line stays empty.
TEST(WordWrapped, BreaksBetweenWordsToTheWidth) {
  const struct {
    const char* line;
    int width;
    const char* rows;
  } kCases[] = {
      {"Players options. A: hit these cards.", 80, "Players options. A: hit these cards."},
      {"Players options. A: hit these cards.", 16, "Players options.\nA: hit these\ncards."},
      {"Players options. A: hit these cards.", 15, "Players\noptions. A: hit\nthese cards."},
      {"ten of hearts", 13, "ten of hearts"},
      {"ten of hearts", 12, "ten of\nhearts"},
      {"Quintaro's", 4, "Quin\ntaro\n's"},  // only a word wider than a row is cut
      {"", 40, ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WordWrapped(c.line, c.width), c.rows) << c.line << " at " << c.width;
  }
}

}  // namespace
}  // namespace quintaro
