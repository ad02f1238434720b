// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What a real screen reader, fenrir, says of the game, in the default front end and in words
// mode: the characters it speaks in one round played at a steady pace, its utterances per
// minute while the game waits under a blinking banner, and the waits of a whole session whose
// last utterance names no key; and in full and brief words the same round played again, as a
// practised player hears it. Reports nothing of fenrir (and says why) where it is not
// installed: only CI installs it. Without it too: the lines words mode writes wider than the
// terminal over the same session, at 80 and at 40 columns.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "named_keys.h"
#include "screen_reader.h"

namespace quintaro {
namespace {

constexpr double kSettleSeconds = 2.0;  // after every key, for the reader to speak the screen
constexpr double kBlinkSeconds = 10.0;

struct Heard {
  double round_chars = -1;
  double again_chars = -1;  // the same round played again, when asked for
  double blink_per_minute = -1;
};

enum class Again { kNo, kYes };

std::size_t Chars(const ScreenReader& reader) {
  std::size_t n = 0;
  for (const std::string& one : reader.Utterances()) n += one.size();
  return n;
}

// One round of the player's natural from the bet to the next hand's question, one key every
// kSettleSeconds; the blinking banner of the natural is listened to apart. The cards come round
// again, so a second round is the same natural.
Heard Listen(const std::string& fenrir, const char* options, Again again) {
  const std::string command = std::string(QUINTARO_SCRIPTED_PATH) + options;
  ScreenReader reader(fenrir, command, {{"QUINTARO_CARDS", "1:1,5:2,13:3,9:4"}});
  Heard heard;
  if (!reader.started()) return heard;
  auto step = [&](const char* keys) {
    reader.pty().Send(keys);
    reader.pty().Drain(kSettleSeconds);
  };
  reader.pty().Drain(kSettleSeconds);
  for (const char* keys : {"P", "x", "A", "x"}) step(keys);
  const std::size_t round_start = Chars(reader);
  for (const char* keys : {"10\r", "x", "x"}) step(keys);

  const std::size_t blink_chars = Chars(reader);
  const std::size_t blink_utterances = reader.Utterances().size();
  reader.pty().Drain(kBlinkSeconds);
  heard.blink_per_minute =
      static_cast<double>(reader.Utterances().size() - blink_utterances) * 60.0 / kBlinkSeconds;
  const std::size_t blinked = Chars(reader) - blink_chars;

  for (const char* keys : {"x", "x", "x"}) step(keys);
  heard.round_chars = static_cast<double>(Chars(reader) - round_start - blinked);
  if (again == Again::kYes) {
    step("x");  // to the next bet question, as before the first round
    const std::size_t again_start = Chars(reader);
    for (const char* keys : {"10\r", "x", "x", "x", "x", "x"}) step(keys);
    heard.again_chars = static_cast<double>(Chars(reader) - again_start);
  }
  reader.pty().Send("\x03");
  reader.pty().WaitExit(10);
  return heard;
}

// The session: nineteen against the dealer's twos, who draws to eight cards; then the quit.
constexpr char kEightCards[] = "10:1,2:2,9:3,2:4,2:1,2:2,2:3,2:4,2:1,2:2";

// The key a listener presses after `said`, the last words heard; empty once the session is over.
std::string KeyFor(const std::string& said, bool& over) {
  if (said.find("P: play the game") != std::string::npos) return "P";
  if (said.find("Capital A") != std::string::npos) return "A";
  // The bet question is the last row said; an echo of the bet said again before the next
  // question is not.
  if (LastSpokenRow(said).find("enter:") != std::string::npos) return "10\r";
  if (said.find("A: hit") != std::string::npos) return "B";
  if (said.find("Q: quit") != std::string::npos) return "Q";
  over = said.find("return to DOS") != std::string::npos;
  return "x";
}

// The session under fenrir in words mode, a key every kSettleSeconds chosen from what fenrir
// said last: the waits at which the last row of that named no key, or -1.
double WaitsNamingNoKey(const std::string& fenrir) {
  ScreenReader reader(fenrir, std::string(QUINTARO_SCRIPTED_PATH) + " --words",
                      {{"QUINTARO_CARDS", kEightCards}});
  if (!reader.started()) return -1;
  reader.pty().Drain(kSettleSeconds);
  const pid_t game = DescendantNamed(reader.pty().pid(), "quintaro_scripted");
  int unnamed = 0;
  for (int wait = 0; wait < 60; ++wait) {
    if (!reader.pty().WaitUntil([&] { return WaitsForKey(game); }, 20)) return -1;
    const std::vector<std::string> said = reader.Utterances();
    const std::string last = said.empty() ? std::string() : said.back();
    if (!NamesAKey(LastSpokenRow(last))) ++unnamed;
    bool over = false;
    reader.pty().Send(KeyFor(last, over));
    if (over) break;
    reader.pty().Drain(kSettleSeconds);
  }
  reader.pty().WaitExit(10);
  return unnamed;
}

// The same session in words mode on a terminal `cols` wide, a key at every wait: the rows of
// output wider than the terminal, or -1.
double RowsOverWidth(int cols) {
  PtyScreen::Options options;
  options.argv = {QUINTARO_SCRIPTED_PATH, "--words"};
  options.env = {{"QUINTARO_CARDS", kEightCards}};
  options.cols = cols;
  PtyScreen pty(options);
  std::size_t written = 0;
  for (int wait = 0; wait < 60; ++wait) {
    if (!pty.WaitForKeyWait(written)) return -1;
    const std::string& out = pty.output();
    const std::size_t line = out.rfind('\n', out.size() - 2);
    bool over = false;
    const std::string key = KeyFor(out.substr(line == std::string::npos ? 0 : line + 1), over);
    written = out.size();
    pty.Send(key);
    if (over) break;
  }
  pty.WaitExit(10);
  int wide = 0;
  std::size_t columns = 0;
  for (char c : pty.output()) {
    if (c == '\n') {
      wide += columns > static_cast<std::size_t>(cols) ? 1 : 0;
      columns = 0;
    } else if (c == '\b') {
      columns -= columns > 0 ? 1 : 0;
    } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++columns;
    }
  }
  return wide;
}

void Report(const char* figure, double value, const char* unit, const char* target, int met) {
  std::printf("BENCH|%s|%.1f|%s|%s|%s\n", figure, value, unit, target,
              met < 0 ? "-" : (met ? "yes" : "no"));
  std::fflush(stdout);
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

int Measure() {
  for (int cols : {80, 40}) {
    const double wide = RowsOverWidth(cols);
    char figure[96];
    std::snprintf(figure, sizeof figure,
                  "words mode lines wider than a %d-column terminal, one session", cols);
    Report(figure, wide, "lines", "0", wide == 0);
  }
  const std::optional<std::string> fenrir = ScreenReader::Find();
  if (!fenrir) {
    std::printf("BENCH|fenrir not installed (scripts/install-deps ci): not measured|-|-|-|-\n");
    return 0;
  }
  const double unnamed = WaitsNamingNoKey(*fenrir);
  Report("fenrir waits whose last utterance ends naming no key, words mode session", unnamed,
         "waits", "0", unnamed == 0);
  const Heard screen = Listen(*fenrir, "", Again::kNo);
  const Heard words = Listen(*fenrir, " --words", Again::kYes);
  const Heard brief = Listen(*fenrir, " --words=brief", Again::kYes);
  constexpr double kMostWordsChars = 760;
  auto within = [](double chars, double most) { return chars >= 0 && chars <= most; };
  Report("fenrir chars spoken per round, default front end", screen.round_chars, "chars", "-", -1);
  Report("fenrir chars spoken per round, words mode", words.round_chars, "chars", "<= 760",
         within(words.round_chars, kMostWordsChars));
  const double share = screen.round_chars > 0 ? 100.0 * words.round_chars / screen.round_chars : -1;
  Report("fenrir chars per round, words / default", share, "%", "<= 25", within(share, 25));
  Report("fenrir chars spoken per round played again, full words", words.again_chars, "chars",
         "<= 760", within(words.again_chars, kMostWordsChars));
  Report("fenrir chars spoken per round played again, brief words", brief.again_chars, "chars", "-",
         -1);
  const double brief_share = words.again_chars > 0 && brief.again_chars >= 0
                                 ? 100.0 * brief.again_chars / words.again_chars
                                 : -1;
  Report("fenrir chars per round played again, brief / full words", brief_share, "%", "<= 60",
         within(brief_share, 60));
  Report("fenrir utterances/min at a blinking banner, default", screen.blink_per_minute, "1/min",
         "-", -1);
  Report("fenrir utterances/min at a blinking banner, words", words.blink_per_minute, "1/min", "0",
         words.blink_per_minute == 0);
  return 0;
}

}  // namespace
}  // namespace quintaro

int main() {
  try {
    return quintaro::Measure();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_screen_reader: %s\n", error.what());
    return 1;
  }
}
