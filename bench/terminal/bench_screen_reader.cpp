// What a real screen reader, fenrir, says of the game, in the default front end and in words
// mode: the characters it speaks in one round played at a steady pace, and its utterances per
// minute while the game waits under a blinking banner; and in full and brief words the same
// round played again, as a practised player hears it. Reports nothing measured (and says why)
// where fenrir is not installed: only CI installs it.
#include <cstdio>
#include <string>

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

void Report(const char* figure, double value, const char* unit, const char* target, int met) {
  std::printf("BENCH|%s|%.1f|%s|%s|%s\n", figure, value, unit, target,
              met < 0 ? "-" : (met ? "yes" : "no"));
  std::fflush(stdout);
}

}  // namespace
}  // namespace quintaro

int main() {
  using namespace quintaro;
  const std::optional<std::string> fenrir = ScreenReader::Find();
  if (!fenrir) {
    std::printf("BENCH|fenrir not installed (scripts/install-deps ci): not measured|-|-|-|-\n");
    return 0;
  }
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
