// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Benchmarks of the type-ahead queue on the real game in a pseudo-terminal: how soon after a
// 100,000-byte paste at the bet prompt a later key is taken, and how soon Ctrl-C typed behind
// such a paste ends the game.
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "pty_screen.h"
#include "session_steps.h"

namespace quintaro {
namespace {

constexpr std::size_t kPasteBytes = 100000;
constexpr int kRuns = 5;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Report(const std::string& figure, double value, const char* unit, const char* target,
            int met) {
  std::printf("BENCH|%s|%.3f|%s|%s|%s\n", figure.c_str(), value, unit, target,
              met < 0 ? "-" : (met ? "yes" : "no"));
  std::fflush(stdout);
}

// Whether the process has ended (a zombie not yet reaped counts as ended).
bool Ended(pid_t pid) {
  std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (file == nullptr) return true;
  char state = '?';
  if (std::fscanf(file, "%*d (%*[^)]) %c", &state) != 1) state = '?';
  std::fclose(file);
  return state == 'Z' || state == 'X';
}

PtyScreen::Options GameOptions() {
  PtyScreen::Options options;
  options.argv = {QUINTARO_SCRIPTED_PATH};
  options.env = {{"QUINTARO_CARDS", kAnyCards}};
  return options;
}

// Seconds from the paste's last byte until Ctrl-U, typed every few milliseconds until it finds
// room, has erased the entry; negative when it could not be measured.
double LaterKeyAfterPaste() {
  PtyScreen pty(GameOptions());
  if (!ToFirstBet(pty) || !pty.Paste(std::string(kPasteBytes, '7'))) return -1;
  const double pasted = Now();
  const auto erased = [&] { return !pty.Contains("7777"); };
  while (Now() - pasted < 30) {
    pty.Send("\x15");
    if (pty.WaitUntil(erased, 0.005)) return Now() - pasted;
  }
  return -1;
}

// Seconds from the last byte of a paste ending in Ctrl-C until the game has ended.
double CtrlCBehindPaste() {
  PtyScreen pty(GameOptions());
  if (!ToFirstBet(pty) || !pty.Paste(std::string(kPasteBytes, '7') + "\x03")) return -1;
  const double pasted = Now();
  while (!Ended(pty.pid()) && Now() - pasted < 30) pty.Drain(0.0005);
  const double ended = Now();
  if (pty.WaitExit(30) != 130) return -1;
  return ended - pasted;
}

void Figures(const char* what, double (*measure)(), const char* target, double limit) {
  std::vector<double> samples;
  for (int run = 0; run < kRuns; ++run) {
    const double seconds = measure();
    if (seconds < 0) {
      Report(std::string("terminal: ") + what + " could not be measured", 0, "-", "-", 0);
      return;
    }
    samples.push_back(seconds * 1000);
  }
  std::sort(samples.begin(), samples.end());
  const double median = samples[samples.size() / 2];
  Report(std::string("terminal: ") + what + ", median", median, "ms", target, median < limit);
  Report(std::string("terminal: ") + what + ", worst", samples.back(), "ms", "-", -1);
}

}  // namespace
}  // namespace quintaro

int main() {
  using namespace quintaro;
  Figures("a later key taken after a 100,000-byte paste", LaterKeyAfterPaste, "< 500", 500);
  Figures("Ctrl-C behind a 100,000-byte paste to the exit", CtrlCBehindPaste, "< 500", 500);
}
