// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Benchmarks of the terminal front end, each on a real program in a pseudo-terminal: the CPU
// used idling at a wait, the bytes and write calls of a full-screen draw and of a message-panel
// update, the game's table against the fewest bytes that could draw it, an echoed digit, the
// time from a key to the screen written and to its first byte, beside two other terminal card
// games measured in the same run, and the exit behind a terminal that stopped reading.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pty_screen.h"
#include "session_steps.h"
#include "write_counts.h"

namespace quintaro {
namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Report(const char* figure, double value, const char* unit, const char* target, int met) {
  std::printf("BENCH|%s|%.3f|%s|%s|%s\n", figure, value, unit, target,
              met < 0 ? "-" : (met ? "yes" : "no"));
  std::fflush(stdout);
}

double CpuSeconds(const rusage& usage) {
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU a program uses over `idle` seconds at a wait: a run idling that long less a run that
// ends as soon as it is ready, both from getrusage of the ended child.
double IdleCpuShare(const PtyScreen::Options& options, const char* ready_text, double idle) {
  double cpu[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    PtyScreen pty(options);
    if (!pty.WaitUntil([&] { return pty.Contains(ready_text); }, 20)) return -1;
    pty.WaitQuiet(0.3);
    if (run == 1) pty.Drain(idle);
    pty.Send("\x03");
    if (pty.WaitExit(20) < 0) return -1;
    cpu[run] = CpuSeconds(pty.usage());
  }
  return (cpu[1] - cpu[0]) / idle;
}

class Counter {
 public:
  Counter() {
    char path[] = "/tmp/quintaro-writes-XXXXXX";
    const int fd = mkstemp(path);
    path_ = path;
    WriteCounts zero{};
    if (fd >= 0 && ::write(fd, &zero, sizeof zero) == sizeof zero) {
      void* map = mmap(nullptr, sizeof(WriteCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (map != MAP_FAILED) counts_ = static_cast<WriteCounts*>(map);
    }
    if (fd >= 0) close(fd);
  }
  ~Counter() {
    if (counts_ != nullptr) munmap(counts_, sizeof(WriteCounts));
    unlink(path_.c_str());
  }
  const std::string& path() const { return path_; }
  WriteCounts Read() const {
    if (counts_ == nullptr) return {};
    return {__atomic_load_n(&counts_->writes, __ATOMIC_RELAXED),
            __atomic_load_n(&counts_->bytes, __ATOMIC_RELAXED)};
  }

 private:
  std::string path_;
  WriteCounts* counts_ = nullptr;
};

// Presses `key` once `wait_for` shows, and returns the writes and bytes until the screen is
// quiet again with `then` on it.
bool MeasureStep(PtyScreen& pty, const Counter& counter, const char* wait_for, const char* key,
                 const char* then, WriteCounts& out) {
  if (!pty.WaitUntil([&] { return pty.Contains(wait_for); }, 20)) return false;
  pty.WaitQuiet(0.3);
  const WriteCounts before = counter.Read();
  pty.Send(key);
  if (!pty.WaitUntil([&] { return pty.Contains(then); }, 20)) return false;
  pty.WaitQuiet(0.3);
  const WriteCounts after = counter.Read();
  out = {after.writes - before.writes, after.bytes - before.bytes};
  return true;
}

void Report(const char* what, const WriteCounts& counts) {
  Report((std::string("terminal: ") + what + ", bytes").c_str(), static_cast<double>(counts.bytes),
         "bytes", "-", -1);
  Report((std::string("terminal: ") + what + ", write calls").c_str(),
         static_cast<double>(counts.writes), "calls", "-", -1);
}

// One frame each: the test program's whole picture at start-up, and its message-panel update.
void FrameFigures() {
  Counter counter;
  PtyScreen::Options options;
  options.argv = {TERM_DEMO_COUNTED_PATH};
  options.env = {{"QUINTARO_WRITE_COUNTS", counter.path()}, {"TERM_DEMO_STILL", "1"}};
  PtyScreen pty(options);
  WriteCounts panel{};
  const bool ok = pty.WaitUntil([&] { return pty.Contains("KEYS 0"); }, 20) && pty.WaitQuiet(0.3);
  const WriteCounts start = counter.Read();
  if (!ok || !MeasureStep(pty, counter, "KEYS 0", "p", "PANEL LINE 5 #1", panel)) {
    Report("terminal: frame figures could not be measured", 0, "-", "-", 0);
    return;
  }
  Report("full-screen draw in one frame, start-up included", start);
  Report("message-panel update in one frame", panel);
  pty.Send("q");
  pty.WaitExit();
}

using Screen = std::vector<ScreenCell>;

Screen Snapshot(const PtyScreen& pty) {
  Screen cells;
  for (int row = 0; row < pty.rows(); ++row) {
    for (int col = 0; col < pty.cols(); ++col) cells.push_back(pty.Cell(row, col));
  }
  return cells;
}

bool SameCell(const ScreenCell& a, const ScreenCell& b) {
  return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink;
}

// The fewest bytes that take the screen from `before` to `after`: the changed cells' glyphs in
// UTF-8 and one cursor move (CSI row ; col H) to each run of changed cells in a row.
std::size_t FloorBytes(const Screen& before, const Screen& after, int rows, int cols) {
  std::size_t bytes = 0;
  for (int row = 0; row < rows; ++row) {
    bool in_run = false;
    for (int col = 0; col < cols; ++col) {
      const auto i = static_cast<std::size_t>(row * cols + col);
      if (SameCell(before[i], after[i])) {
        in_run = false;
        continue;
      }
      if (!in_run) {
        bytes += ("\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H").size();
      }
      in_run = true;
      bytes += Utf8(after[i].ch).size();
    }
  }
  return bytes;
}

// The real game's steps, each drawn in several frames with its pauses and tones between them.
void GameFigures() {
  Counter counter;
  PtyScreen::Options options;
  options.argv = {QUINTARO_SCRIPTED_COUNTED_PATH};
  options.env = {{"QUINTARO_CARDS", "10:1,7:2,10:3,8:4"},
                 {"QUINTARO_WRITE_COUNTS", counter.path()}};
  PtyScreen pty(options);
  WriteCounts table{}, panel{}, skipped{}, digit{};
  bool ok = MeasureStep(pty, counter, "P = PLAY THE GAME", "P", "T H A N K", skipped);
  ok = ok && MeasureStep(pty, counter, "T H A N K", "x", "NOVICE GAMBLERS", skipped);
  ok = ok && pty.WaitQuiet(0.3);
  const Screen before_table = Snapshot(pty);
  ok = ok && MeasureStep(pty, counter, "NOVICE GAMBLERS", "A", "ENJOY QUINTARO", table);
  const Screen after_table = Snapshot(pty);
  ok = ok && MeasureStep(pty, counter, "ENJOY QUINTARO", "x", "NOW & ENTER", panel);
  ok = ok && MeasureStep(pty, counter, "NOW & ENTER", "1", "$ 1", digit);
  if (!ok) {
    Report("terminal: game figures could not be measured", 0, "-", "-", 0);
    return;
  }
  Report("game's table screen as drawn step by step", table);
  const auto floor =
      static_cast<double>(FloorBytes(before_table, after_table, pty.rows(), pty.cols()));
  Report("terminal: game's table screen, floor (changed glyphs and moves)", floor, "bytes", "-",
         -1);
  const double ratio = static_cast<double>(table.bytes) / floor;
  Report("terminal: game's table screen, bytes against its floor", ratio, "x", "<= 1.3",
         ratio <= 1.3);
  Report("game's bet panel as drawn step by step", panel);
  Report("terminal: echoed digit at the bet prompt, bytes", static_cast<double>(digit.bytes),
         "bytes", "<= 20", digit.bytes <= 20);
  pty.Send("\x03");
  pty.WaitExit();
}

void KeyLatency() {
  PtyScreen::Options options;
  options.argv = {TERM_DEMO_PATH};
  PtyScreen pty(options);
  if (!pty.WaitUntil([&] { return pty.Contains("KEYS 0"); }, 20)) {
    Report("terminal: key to screen could not be measured", 0, "-", "-", 0);
    return;
  }
  std::vector<double> samples;
  for (int i = 1; i <= 300; ++i) {
    const std::string want = " KEYS " + std::to_string(i);
    const double start = Now();
    pty.Send("k");
    if (!pty.WaitUntil([&] { return pty.RowText(12) == want; }, 5)) break;
    samples.push_back((Now() - start) * 1000);
  }
  pty.Send("q");
  pty.WaitExit();
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  const double median = samples[samples.size() / 2];
  Report("terminal: key to screen written, median", median, "ms", "< 2", median < 2);
  Report("terminal: key to screen written, 95th percentile", samples[samples.size() * 95 / 100],
         "ms", "-", -1);
}

// An ending behind a terminal whose reader stopped behind a full buffer of the program's output:
// milliseconds from SIGTERM or Ctrl-C to the end of the process, and to the screen's restore
// read by the terminal, which reads again once the process has ended; medians of 5.
struct StalledEnding {
  double exit_ms = -1;
  double restore_ms = -1;
  bool restore_last = true;  // in every run the restore was the last thing read
};

// The restore the terminal reads last: after the CAN that cancels what was cut, the main
// screen back (xterm's rmcup, the demo's terminal).
bool RestoreRead(const PtyScreen& pty) {
  const std::size_t cancel = pty.output().rfind('\x18');
  return cancel != std::string::npos &&
         pty.output().find("\x1b[?1049l", cancel) != std::string::npos && !pty.alt_screen();
}

StalledEnding StalledEndingMs(int signo) {
  std::vector<double> exits, restores;
  StalledEnding result;
  for (int i = 0; i < 5; ++i) {
    PtyScreen::Options options;
    options.argv = {TERM_DEMO_PATH};
    PtyScreen pty(options);
    if (!pty.WaitUntil([&] { return pty.Contains("KEYS 0"); }, 20)) return {};
    for (int resize = 0; resize < 100; ++resize) {  // each a whole screen written
      pty.Resize(25 + resize % 2, 80 + resize % 2);
      usleep(5000);
    }
    usleep(300000);
    if (pty.Unread() < 4000) return {};
    const double start = Now();
    if (signo != 0) {
      kill(pty.pid(), signo);
    } else {
      pty.Send("\x03");
    }
    const bool ended = pty.EndsUnread(30);
    exits.push_back((Now() - start) * 1000);
    if (!ended || !pty.WaitUntil([&] { return RestoreRead(pty); }, 5)) return {};
    restores.push_back((Now() - start) * 1000);
    if (pty.WaitExit(5) < 0) return {};
    const std::size_t read = pty.output().size();
    pty.WaitQuiet(0.1);
    result.restore_last = result.restore_last && pty.output().size() == read;
  }
  std::sort(exits.begin(), exits.end());
  std::sort(restores.begin(), restores.end());
  result.exit_ms = exits[exits.size() / 2];
  result.restore_ms = restores[restores.size() / 2];
  return result;
}

void StalledExits() {
  const StalledEnding term = StalledEndingMs(SIGTERM);
  Report("terminal: exit after SIGTERM with the reader stalled, median of 5", term.exit_ms, "ms",
         "< 1000", term.exit_ms >= 0 && term.exit_ms < 1000);
  Report(
      "terminal: SIGTERM with the reader stalled to its restore read, the last thing read, "
      "median of 5",
      term.restore_ms, "ms", "< 300",
      term.restore_ms >= 0 && term.restore_ms < 300 && term.restore_last);
  const StalledEnding ctrl_c = StalledEndingMs(0);
  Report("terminal: exit after Ctrl-C with the reader stalled, median of 5", ctrl_c.exit_ms, "ms",
         "< 1000", ctrl_c.exit_ms >= 0 && ctrl_c.exit_ms < 1000);
}

// A program the first-byte figure times: the keys that bring it to a prompt, then keys that each
// make it write (an echo and its erasure, or a cursor step each way), sent in turn.
struct KeyedProgram {
  const char* name;
  PtyScreen::Options options;
  std::vector<std::pair<const char*, const char*>> start;  // wait for text, then send a key
  const char* ready;
  std::vector<const char*> keys;
};

// The median time from a key to the first byte the program writes in answer, for each program,
// their keys interleaved so that all are measured under the same load.
void FirstByteLatency() {
  std::vector<KeyedProgram> programs;
  {
    KeyedProgram game{"quintaro (bet prompt)", {}, {}, "NOW & ENTER: $", {"1", "\x7f"}};
    game.options.argv = {QUINTARO_SCRIPTED_PATH};
    game.options.env = {{"QUINTARO_CARDS", kAnyCards}};
    game.start = {{"P = PLAY THE GAME", "P"},
                  {"T H A N K   Y O U", "x"},
                  {"A=  $10,000  FOR  NOVICE GAMBLERS", "A"},
                  {"ENJOY QUINTARO", "x"}};
    programs.push_back(game);
  }
  if (std::filesystem::exists("/usr/games/canfield")) {
    KeyedProgram peer{"canfield (instructions prompt)", {}, {}, "y or n?", {"1", "\x7f"}};
    peer.options.argv = {"/usr/games/canfield"};
    programs.push_back(peer);
  }
  if (std::filesystem::exists("/usr/games/ttysolitaire")) {
    KeyedProgram peer{
        "ttysolitaire (cursor steps)", {}, {{"Welcome to tty-solitaire", " "}}, "", {"l", "h"}};
    peer.options.argv = {"/usr/games/ttysolitaire"};
    peer.options.rows = 30;  // it needs 28 rows
    programs.push_back(peer);
  }
  std::vector<std::unique_ptr<PtyScreen>> ptys;
  for (KeyedProgram& program : programs) {
    auto pty = std::make_unique<PtyScreen>(program.options);
    bool ok = true;
    for (const auto& step : program.start) {
      ok = ok && pty->WaitUntil([&] { return pty->Contains(step.first); }, 20);
      if (ok) pty->Send(step.second);
    }
    ok = ok && pty->WaitUntil([&] { return pty->Contains(program.ready); }, 20) &&
         pty->WaitQuiet(0.3);
    if (!ok) {
      Report((std::string("terminal: first byte of ") + program.name + " could not be measured")
                 .c_str(),
             0, "-", "-", 0);
      return;
    }
    ptys.push_back(std::move(pty));
  }
  std::vector<std::vector<double>> samples(programs.size());
  for (int i = 0; i < 200; ++i) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      PtyScreen& pty = *ptys[p];
      const std::size_t before = pty.output().size();
      const double start = Now();
      pty.Send(programs[p].keys[static_cast<std::size_t>(i) % programs[p].keys.size()]);
      if (!pty.WaitUntil([&] { return pty.output().size() > before; }, 5)) continue;
      samples[p].push_back((Now() - start) * 1000);
      pty.WaitQuiet(0.02);
    }
  }
  std::vector<double> medians;
  for (auto& times : samples) {
    std::sort(times.begin(), times.end());
    medians.push_back(times.empty() ? -1 : times[times.size() / 2]);
  }
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const bool ours = p == 0;
    const bool met = programs.size() > 1 && medians[p] >= 0 && medians[p] <= 1.1 * medians[1];
    char target[32];
    std::snprintf(target, sizeof target, "<= %.3f", programs.size() > 1 ? 1.1 * medians[1] : 0.0);
    Report((std::string("terminal: key to first byte, median, ") + programs[p].name).c_str(),
           medians[p], "ms", ours && programs.size() > 1 ? target : "-", ours ? met : -1);
  }
  for (auto& pty : ptys) kill(pty->pid(), SIGKILL);
}

}  // namespace
}  // namespace quintaro

int main() {
  using namespace quintaro;
  constexpr double kIdle = 10;
  PtyScreen::Options demo;
  demo.argv = {TERM_DEMO_PATH};
  const double blink_idle = IdleCpuShare(demo, "KEYS 0", kIdle) * 100;
  Report("terminal: CPU idling 10 s at a wait with blinking cells", blink_idle, "% core", "< 0.5",
         blink_idle >= 0 && blink_idle < 0.5);
  FrameFigures();
  GameFigures();
  KeyLatency();
  StalledExits();
  FirstByteLatency();
}
