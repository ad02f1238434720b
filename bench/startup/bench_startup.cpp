// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Start-up of the game against a bare C++ program that starts ncursesw the same way, with two
// other terminal card games beside them: exec to the title on the screen, the shared libraries
// mapped there, and the resident memory there. The game runs muted and with the sound on (no
// sound device: SDL's dummy driver); SDL must be mapped in neither at the title.
// QUINTARO_BENCH_GAME runs another build of the game instead (to compare).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pty_screen.h"

namespace quintaro {
namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Report(const std::string& figure, double value, const char* unit, const std::string& target,
            int met) {
  std::printf("BENCH|%s|%.3f|%s|%s|%s\n", figure.c_str(), value, unit, target.c_str(),
              met < 0 ? "-" : (met ? "yes" : "no"));
  std::fflush(stdout);
}

struct Program {
  std::string name;
  std::vector<std::string> argv;
  std::string ready;  // on the screen once its title is
  int rows = 25;
};

struct Figures {
  double ms = -1;  // exec to the title, median of 20
  int libraries = -1;
  double rss_mb = -1;
  bool maps_sdl = false;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Figures Measure(const Program& program) {
  Figures figures;
  std::vector<double> runs;
  for (int i = 0; i < 20; ++i) {
    PtyScreen::Options options;
    options.argv = program.argv;
    options.rows = program.rows;
    const double start = Now();
    PtyScreen pty(options);
    if (!pty.WaitUntil([&] { return pty.Contains(program.ready); }, 10)) return figures;
    runs.push_back((Now() - start) * 1000);
    if (i == 0) {
      pty.WaitQuiet(0.2);
      const std::string proc = "/proc/" + std::to_string(pty.pid());
      std::set<std::string> libraries;
      std::istringstream maps(ReadFile(proc + "/maps"));
      std::string line;
      while (std::getline(maps, line)) {
        const auto path = line.find('/');
        if (path == std::string::npos) continue;
        const std::string file = line.substr(path);
        if (file.find(".so") != std::string::npos) libraries.insert(file);
        figures.maps_sdl = figures.maps_sdl || file.find("libSDL2") != std::string::npos;
      }
      figures.libraries = static_cast<int>(libraries.size());
      std::istringstream status(ReadFile(proc + "/status"));
      while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) figures.rss_mb = std::stod(line.substr(6)) / 1024;
      }
    }
  }
  std::sort(runs.begin(), runs.end());
  figures.ms = runs[runs.size() / 2];
  return figures;
}

}  // namespace
}  // namespace quintaro

int main() {
  using namespace quintaro;
  const char* other = std::getenv("QUINTARO_BENCH_GAME");
  const std::string game = other != nullptr ? other : QUINTARO_PATH;
  const std::string game_title = "I = READ INSTRUCTIONS";
  const Program bare{"bare ncursesw program", {BARE_CURSES_PATH}, "BARE CURSES TITLE"};
  const Figures base = Measure(bare);
  const Program games[] = {
      {"quintaro --mute", {game, "--mute"}, game_title},
      {"quintaro, sound on", {game}, game_title},
      {"canfield", {"/usr/games/canfield"}, "y or n?"},
      {"tty-solitaire", {"/usr/games/ttysolitaire"}, "Press the space bar to play", 30},
  };
  auto report = [&](const std::string& name, const Figures& f, bool goals) {
    char target[64];
    std::snprintf(target, sizeof target, "<= %.2f", base.ms * 1.2);
    Report("start-up: exec to the title, " + name + ", median of 20", f.ms, "ms",
           goals ? target : "-", goals ? f.ms >= 0 && f.ms <= base.ms * 1.2 : -1);
    Report("start-up: libraries mapped at the title, " + name, f.libraries, "files",
           goals ? "<= " + std::to_string(base.libraries + 1) : "-",
           goals ? f.libraries >= 0 && f.libraries <= base.libraries + 1 : -1);
    std::snprintf(target, sizeof target, "<= %.2f", base.rss_mb + 1);
    Report("start-up: resident memory at the title, " + name, f.rss_mb, "MB", goals ? target : "-",
           goals ? f.rss_mb >= 0 && f.rss_mb <= base.rss_mb + 1 : -1);
  };
  report(bare.name, base, false);
  for (const Program& program : games) {
    if (program.argv[0][0] == '/' && access(program.argv[0].c_str(), X_OK) != 0) {
      Report("start-up: " + program.name + " is not installed", 0, "-", "-", -1);
      continue;
    }
    const bool ours = program.argv[0] == game;
    const Figures f = Measure(program);
    report(program.name, f, ours);
    if (ours) {
      Report("start-up: SDL2 mapped at the title, " + program.name, f.maps_sdl ? 1 : 0, "yes=1",
             "0", !f.maps_sdl);
    }
  }
}
