// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The window's cost at rest and its answer to a key: frames presented and wake-ups at a still
// screen, frames and CPU while idle at a screen with blinking text, and the time from a key event
// to the frame that shows it. Runs under a private Xvfb server when one is installed, and under
// SDL's offscreen driver.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "child_process/child_process.h"
#include "console/console.h"
#include "console/wait_loop.h"
#include "display/display.h"
#include "platform/system_clock.h"
#include "platform/window/window_front_end.h"
#include "screens/screens.h"
#include "xvfb_server.h"

namespace quintaro::window {
namespace {

constexpr double kIdleSeconds = 3.0;
constexpr double kStillSeconds = 3.0;
constexpr int kKeyPresses = 40;

struct SilentTones final : ToneSink {
  void Play(int, double, double) override {}
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// How many times the main thread has gone to sleep: once more for every wake-up that found
// nothing to do.
long MainThreadSleeps() {
  const std::string pid = std::to_string(getpid());
  std::ifstream status("/proc/" + pid + "/task/" + pid + "/status");
  constexpr std::string_view kField = "voluntary_ctxt_switches:";
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(kField)) return std::stol(line.substr(kField.size()));
  }
  return -1;
}

void PushText(char c) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.text[0] = c;
  SDL_PushEvent(&event);
}

void Report(const std::string& figure, double value, const char* unit, const char* target,
            const char* met) {
  std::printf("BENCH|%s|%.3g|%s|%s|%s\n", figure.c_str(), value, unit, target, met);
}

// The game waiting for a key at the still title, nothing due: a thread beside it counts the main
// thread's sleeps once the wait has begun, then types the key that ends it. On X11 the window
// sleeps on its connection, where a key from this process does not come: the window is moved
// too, which the X server tells it.
void ReportStillWakeups(Console& con, const std::string& driver) {
  const bool x11 = driver != "offscreen";
  if (x11 && test::ShellOutput("command -v xdotool").empty()) {
    Report("window (" + driver + ") wake-ups/s at a still screen: no xdotool", 0, "-", "-", "-");
    return;
  }
  long sleeps = -1;
  std::thread watcher([&sleeps, x11] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long before = MainThreadSleeps();
    std::this_thread::sleep_for(std::chrono::duration<double>(kStillSeconds));
    if (before >= 0) sleeps = MainThreadSleeps() - before;
    PushText('x');
    if (x11) {
      test::ShellOutput("xdotool search --pid " + std::to_string(getpid()) +
                        " --name Quintaro windowmove %@ 0 0 2>&1");
    }
  });
  con.WaitAnyKey();
  watcher.join();
  const double wakeups = static_cast<double>(sleeps) / kStillSeconds;
  if (x11) {
    Report("window (" + driver + ") wake-ups/s at a still screen", wakeups, "1/s", "0",
           sleeps == 0 ? "yes" : "no");
  } else {
    Report("window (offscreen, SDL polls each ms) wake-ups/s at a still screen", wakeups, "1/s",
           "-", "-");
  }
}

void Measure(const std::string& driver) {
  SystemClock clock;
  WindowOptions options;
  options.scale = 1;
  auto opened = OpenWindow(options, clock);
  if (!opened) {
    std::printf("BENCH|window (%s) failed to open|-|-|-|no\n", driver.c_str());
    std::fprintf(stderr, "%s\n", opened.error().c_str());
    return;
  }
  const std::unique_ptr<WindowFrontEnd>& window = *opened;
  SilentTones tones;
  Console con(Devices{*window, *window, tones, clock});
  con.SetTextMode();
  FRAME_2_22X78(con);
  FRAME_2S_15X62(con);
  ShowTitle(con);

  // Idle at the title, which has nothing blinking: no frame at all after the first. The X server
  // exposes a window just mapped once more, a little after its first frame, and that exposure is
  // repainted: it is let come before the count starts.
  con.PollKey();
  TypeAhead idle_keys;
  WaitShowing(con.grid(), clock.MonotonicSeconds() + 0.5, WakeOnKey::kYes, *window, *window, clock,
              idle_keys);
  auto frames = window->frames_presented();
  WaitShowing(con.grid(), clock.MonotonicSeconds() + 1.0, WakeOnKey::kYes, *window, *window, clock,
              idle_keys);
  Report("window (" + driver + ") frames/s idle, nothing blinking",
         static_cast<double>(window->frames_presented() - frames), "1/s", "0",
         window->frames_presented() == frames ? "yes" : "no");

  ReportStillWakeups(con, driver);

  // Idle at a screen with a blinking line: one frame per blink flip.
  con.Locate(21, 17);
  con.SetColor(31, 7);
  con.PrintText("   P = PLAY THE GAME     I = READ INSTRUCTIONS");
  con.PollKey();
  frames = window->frames_presented();
  const double cpu_before = CpuSeconds(), wall_before = clock.MonotonicSeconds();
  WaitShowing(con.grid(), wall_before + kIdleSeconds, WakeOnKey::kYes, *window, *window, clock,
              idle_keys);
  const double wall = clock.MonotonicSeconds() - wall_before;
  const double fps = static_cast<double>(window->frames_presented() - frames) / wall;
  const double cpu = 100.0 * (CpuSeconds() - cpu_before) / wall;
  const double flips = 1.0 / kBlinkHalfPeriodSeconds;
  Report("window (" + driver + ") frames/s idle, blinking text", fps, "1/s", "~4.37",
         fps > flips - 0.5 && fps < flips + 0.5 ? "yes" : "no");
  // SDL's offscreen driver has no event source to sleep on: its wait polls every millisecond,
  // so only a real display server tells the idle cost.
  if (driver == "offscreen") {
    Report("window (offscreen, SDL polls each ms) CPU idle, blinking text", cpu, "% core", "-",
           "-");
  } else {
    Report("window (" + driver + ") CPU idle, blinking text", cpu, "% core", "< 0.5",
           cpu < 0.5 ? "yes" : "no");
  }

  // A key pushed from another thread, as the window system would deliver it, until the frame
  // that shows it has been presented.
  std::vector<double> latencies;
  for (int i = 0; i < kKeyPresses; ++i) {
    std::atomic<double> pushed_at{0};
    std::thread typist([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      pushed_at = clock.MonotonicSeconds();
      PushText(static_cast<char>('0' + i % 10));
    });
    const KeyText key = con.WaitAnyKey();
    con.Locate(18, 40);
    con.SetColor(15, 2);
    con.PrintText(key);
    con.PollKey();  // shows the changed grid
    latencies.push_back(clock.MonotonicSeconds() - pushed_at);
    typist.join();
  }
  std::sort(latencies.begin(), latencies.end());
  const double median_ms = 1000 * latencies[latencies.size() / 2];
  Report("window (" + driver + ") key to frame presented, median", median_ms, "ms", "< 2",
         median_ms < 2 ? "yes" : "no");
  Report("window (" + driver + ") key to frame presented, worst", 1000 * latencies.back(), "ms",
         "-", "-");
}

}  // namespace
}  // namespace quintaro::window

int main() {
  using namespace quintaro;
  using namespace quintaro::window;
  {
    // A private X server for the run, when Xvfb is installed.
    const testing::XvfbServer xvfb("1280x800x24", testing::ServerReset::kWhenLastClientLeaves);
    if (!xvfb.display().empty()) {
      setenv("DISPLAY", xvfb.display().c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      Measure("Xvfb");
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Measure("offscreen");
  return 0;
}
