// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Benchmarks of the game with its sound: the time from exec to the title written (no sound
// device, through PulseAudio, muted), the CPU and wake-ups while it waits at the title with the
// sound on, its resident memory there, and the delay of the first tone after a silence, all
// through a PulseAudio server of the benchmark's own. QUINTARO_BENCH_GAME runs another build of
// the game instead (to compare), QUINTARO_BENCH_IDLE_SECONDS shortens the 60 s wait.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/sdl_audio.h"
#include "platform/audio/tone_probe.h"
#include "platform/system_clock.h"
#include "pty_screen.h"
#include "pulse_server.h"

namespace quintaro {
namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

constexpr int kRate = 48000;
constexpr const char* kTitleDone = "I = READ INSTRUCTIONS";

double Now() {
  return SystemClock().MonotonicSeconds();
}

void Report(const std::string& figure, double value, const char* unit, const char* target,
            int met) {
  std::printf("BENCH|%s|%.3f|%s|%s|%s\n", figure.c_str(), value, unit, target,
              met < 0 ? "-" : (met ? "yes" : "no"));
  std::fflush(stdout);
}

std::string Game() {
  const char* other = std::getenv("QUINTARO_BENCH_GAME");
  return other != nullptr ? other : QUINTARO_PATH;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Milliseconds from the fork that execs the game to its title on the screen, median of 20.
double StartUpMs(const Env& env, const std::vector<std::string>& args) {
  std::vector<double> runs;
  for (int i = 0; i < 20; ++i) {
    PtyScreen::Options options;
    options.argv = {Game()};
    options.argv.insert(options.argv.end(), args.begin(), args.end());
    options.env = env;
    const double start = Now();
    PtyScreen pty(options);
    if (!pty.WaitUntil([&] { return pty.Contains(kTitleDone); }, 10)) return -1;
    runs.push_back((Now() - start) * 1000);
    pty.Send("\x03");
    pty.WaitExit();
  }
  return Median(runs);
}

// The process's time on a CPU (s) and its context switches, summed over its threads.
struct Usage {
  double cpu = 0;
  double switches = 0;
};

Usage UsageOf(pid_t pid) {
  Usage usage;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return usage;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const std::string task = tasks + "/" + entry->d_name;
    std::ifstream schedstat(task + "/schedstat");
    double ns = 0;
    if (schedstat >> ns) usage.cpu += ns * 1e-9;
    std::ifstream status(task + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        usage.switches += std::stod(line.substr(line.find(':') + 1));
      }
    }
  }
  closedir(dir);
  return usage;
}

// Kilobytes of the memory summary line `name` in /proc/<pid>/smaps_rollup.
double RollupKb(const std::string& rollup, const std::string& name) {
  std::istringstream in(rollup);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1));
  }
  return 0;
}

// The game waiting at its title with the sound on through the server: CPU and wake-ups over
// `seconds`, once the tones of the start are over; and its resident memory there.
void IdleFigures(const PulseServer& server, double seconds) {
  PtyScreen::Options options;
  options.argv = {Game()};
  options.env = server.ClientEnv();
  PtyScreen pty(options);
  if (!pty.WaitUntil([&] { return pty.Contains(kTitleDone); }, 10)) {
    Report("sound: the title never came through PulseAudio", 0, "-", "-", 0);
    return;
  }
  pty.Drain(3);  // beyond the grace after the start, when the device closes
  const Usage before = UsageOf(pty.pid());
  pty.Drain(seconds);
  const Usage after = UsageOf(pty.pid());
  std::ifstream rollup_file("/proc/" + std::to_string(pty.pid()) + "/smaps_rollup");
  std::ostringstream rollup_text;
  rollup_text << rollup_file.rdbuf();
  const std::string rollup = rollup_text.str();
  pty.Send("\x03");
  pty.WaitExit();

  const double cpu = (after.cpu - before.cpu) / seconds * 100;
  const double wakes = (after.switches - before.switches) / seconds;
  const std::string wait = " waiting " + std::to_string(static_cast<int>(seconds)) +
                           " s at the title, sound on through PulseAudio";
  Report("sound: CPU" + wait, cpu, "% core", "< 0.2", cpu < 0.2);
  Report("sound: wake-ups" + wait, wakes, "per s", "< 10", wakes < 10);
  const double private_kb = RollupKb(rollup, "Private_Clean") + RollupKb(rollup, "Private_Dirty");
  const double shared_kb = RollupKb(rollup, "Shared_Clean") + RollupKb(rollup, "Shared_Dirty");
  Report("memory: resident at the title, all", RollupKb(rollup, "Rss") / 1024, "MB", "-", -1);
  Report("memory: resident at the title, private to the game", private_kb / 1024, "MB", "-", -1);
  Report("memory: resident at the title, shared with other processes", shared_kb / 1024, "MB", "-",
         -1);
  Report("memory: proportional share at the title (Pss)", RollupKb(rollup, "Pss") / 1024, "MB", "-",
         -1);
}

// When process `pid` has ended (left for its parent to collect), looked for every millisecond
// up to `timeout` seconds.
double GoneAfter(pid_t pid, double timeout) {
  const double end = Now() + timeout;
  while (Now() < end) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG) == 0 &&
        info.si_pid == pid) {
      return Now();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return Now();
}

// When the sound server is frozen for an exit measurement.
enum class Freeze { kNever, kWhileItPlays, kBeforeTheStart };

// Milliseconds from Ctrl-C, a second after the tones of the limit screen, to the end of the
// process, median of 5.
double ExitMs(const PulseServer& server, Freeze freeze) {
  std::vector<double> runs;
  for (int i = 0; i < 5; ++i) {
    if (freeze == Freeze::kBeforeTheStart) kill(server.pid(), SIGSTOP);
    PtyScreen::Options options;
    options.argv = {Game()};
    options.env = server.ClientEnv();
    PtyScreen pty(options);
    bool titled = pty.WaitUntil([&] { return pty.Contains(kTitleDone); }, 10);
    if (titled) {
      pty.Send("P");  // the limit screen, whose tones open the device
      titled = pty.WaitUntil([&] { return pty.Contains("T H A N K   Y O U"); }, 10);
      pty.Drain(1.0);
    }
    if (freeze == Freeze::kWhileItPlays) kill(server.pid(), SIGSTOP);
    const double start = Now();
    pty.Send("\x03");
    const double ms = (GoneAfter(pty.pid(), 30) - start) * 1000;
    kill(server.pid(), SIGCONT);
    const int status = pty.WaitExit(30);
    if (!titled || status != 130) return -1;
    runs.push_back(ms);
  }
  return Median(runs);
}

void ExitFigures(const PulseServer& server) {
  const double healthy = ExitMs(server, Freeze::kNever);
  Report("exit: Ctrl-C a second after a tone to the process gone, median of 5", healthy, "ms",
         "< 100", healthy >= 0 && healthy < 100);
  const double frozen = ExitMs(server, Freeze::kWhileItPlays);
  Report("exit: the same with the sound server stopped (SIGSTOP) while it plays", frozen, "ms",
         "< 1000", frozen >= 0 && frozen < 1000);
  const double before = ExitMs(server, Freeze::kBeforeTheStart);
  Report("exit: the same with the sound server stopped before the start", before, "ms", "< 1000",
         before >= 0 && before < 1000);
}

// Tones played after a silence long enough for the device to close, and again while it is
// open: from the call to the first sample that comes out of the sink's monitor.
void ToneDelays(const PulseServer& server) {
  server.UseInThisProcess();
  MonitorRecording recording(server);
  if (!recording.WaitStarted()) {
    Report("sound: the sink's monitor could not be recorded", 0, "-", "-", 0);
    return;
  }
  SystemClock clock;
  auto audio = SdlAudio::Open(clock, false);
  if (!audio->WaitForDevice()) {
    Report("sound: no device through PulseAudio", 0, "-", "-", 0);
    return;
  }
  constexpr int kTrials = 8;
  std::vector<double> calls;
  for (int i = 0; i < kTrials; ++i) {
    while (audio->device_open()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int tone = 0; tone < 2; ++tone) {
      calls.push_back(clock.MonotonicSeconds());
      audio->Play(880, calls.back(), 0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  }
  while (audio->device_open()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  recording.Stop();
  audio.reset();
  const std::vector<float> x = recording.Samples();
  const auto sounds = tone_probe::FindSounds(x, 0.02f, kRate / 100);
  if (sounds.size() != calls.size()) {
    Report("sound: tones heard, against played (" + std::to_string(calls.size()) + ")",
           static_cast<double>(sounds.size()), "tones", "-", 0);
    return;
  }
  std::vector<double> first, open;
  for (size_t i = 0; i < sounds.size(); ++i) {
    const double delay = (recording.ArrivalOf(sounds[i].begin) - calls[i]) * 1000;
    (i % 2 == 0 ? first : open).push_back(delay);
  }
  const double first_ms = Median(first);
  Report("sound: first tone after a silence, call to its first sample out of the server", first_ms,
         "ms", "< 30", first_ms < 30);
  Report("sound: tone on the open device, call to its first sample out of the server", Median(open),
         "ms", "-", -1);
}

}  // namespace
}  // namespace quintaro

int main() {
  using namespace quintaro;
  const char* idle = std::getenv("QUINTARO_BENCH_IDLE_SECONDS");
  const double idle_seconds = idle != nullptr ? std::atof(idle) : 60;
  // Without a sound device: no server to reach, no audio driver named, no sound card.
  const Env no_device = {{"SDL_AUDIODRIVER", ""}, {"PULSE_SERVER", "unix:/nonexistent/none"}};
  const double bare = StartUpMs(no_device, {});
  Report("start-up: exec to the title written, no sound device, median of 20", bare, "ms", "< 15",
         bare >= 0 && bare < 15);

  PulseServer server(kRate);
  if (!server.ok()) {
    Report("sound: PulseAudio could not be started (is it installed?)", 0, "-", "-", 0);
    return 0;
  }
  const double pulse = StartUpMs(server.ClientEnv(), {});
  Report("start-up: exec to the title written, through PulseAudio, median of 20", pulse, "ms",
         "< 15", pulse >= 0 && pulse < 15);
  const double muted = StartUpMs(server.ClientEnv(), {"--mute"});
  Report("start-up: exec to the title written, --mute, PulseAudio there, median of 20", muted, "ms",
         "< 15", muted >= 0 && muted < 15);
  ExitFigures(server);
  IdleFigures(server, idle_seconds);
  ToneDelays(server);
}
