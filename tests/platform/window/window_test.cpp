// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The window end to end under SDL's offscreen video driver: what the window shows is read back
// and compared pixel for pixel with the rasteriser's frame of the console's grid.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "console/console.h"
#include "console/program_end.h"
#include "console/wait_loop.h"
#include "display/display.h"
#include "game/game.h"
#include "game/scripted_cards.h"
#include "headless/headless_host.h"
#include "platform/system_clock.h"
#include "platform/text_screen/font_file.h"
#include "platform/text_screen/vga_raster.h"
#include "platform/window/window_front_end.h"
#include "png_file.h"
#include "psf_fixture.h"
#include "screens/screens.h"
#include "stepped_time.h"
#include "typed_events.h"

namespace quintaro::window {

using namespace text_screen;
namespace {

struct SilentTones final : ToneSink {
  void Play(int, double, double) override {}
};

// The real clock counted from a moment the test sets, so the blink phases start there.
struct FromZeroClock final : Clock {
  double MonotonicSeconds() override { return real.MonotonicSeconds() - zero; }
  double TimeOfDaySeconds() override { return real.TimeOfDaySeconds(); }
  SystemClock real;
  double zero = real.MonotonicSeconds();
};

// A clock moved by hand, so the blink phase of every frame is known.
struct HandClock final : Clock {
  double MonotonicSeconds() override { return now; }
  double TimeOfDaySeconds() override { return now; }
  double now = 0;
};

class Window : public ::testing::Test {
 protected:
  TypeAhead idle_;  // the keys of a sleep that only redraws
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The system's console font where it is installed; otherwise a code page font of our own.
    if (LoadCodePageFont("")) return;
    font_file_ = (std::filesystem::temp_directory_path() /
                  ("quintaro_window_font_" + std::to_string(::getpid()) + ".psf"))
                     .string();
    const auto bytes = text_screen::testing::MakeCodePageFixture();
    std::ofstream(font_file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  static void TearDownTestSuite() {
    if (!font_file_.empty()) std::filesystem::remove(font_file_);
  }

  std::unique_ptr<WindowFrontEnd> Open(Clock& clock, int scale = 1) {
    WindowOptions options;
    options.font_path = font_file_;
    options.scale = scale;
    options.toggle_sound = [this] { ++sound_toggles_; };
    auto window = OpenWindow(options, clock);
    EXPECT_TRUE(window) << window.error();
    return window ? std::move(*window) : nullptr;
  }

  // The window's pixels against the rasteriser's frame of `grid`: the frame scaled by `scale`
  // and centred, black outside it. Returns the number of pixels that differ.
  static long Mismatches(WindowFrontEnd& window, const Grid& grid, BlinkPhase phase) {
    std::vector<std::uint32_t> shown;
    int width = 0, height = 0;
    EXPECT_TRUE(window.ReadWindowPixels(shown, width, height)) << SDL_GetError();
    std::vector<std::uint32_t> frame(kFramePixels);
    RasteriseGrid(grid, *LoadCodePageFont(font_file_), phase,
                  std::span<std::uint32_t, kFramePixels>(frame));
    const FramePlacement place = PlaceFrame(width, height);
    long wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int fx = (x - place.x) / place.scale, fy = (y - place.y) / place.scale;
        const bool inside = x >= place.x && y >= place.y && fx < kFrameWidth && fy < kFrameHeight;
        const std::uint32_t want =
            inside ? frame[static_cast<std::size_t>(fy * kFrameWidth + fx)] : 0xFF000000;
        wrong += shown[static_cast<std::size_t>(y * width + x)] != want;
      }
    }
    return wrong;
  }

  static void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }

  // The game's console on a window, in virtual time.
  struct WindowGame {
    testing::SteppedTime time;
    std::unique_ptr<WindowFrontEnd> window;
    SilentTones tones;
    std::unique_ptr<Console> con;
  };
  std::unique_ptr<WindowGame> OpenGame() {
    auto game = std::make_unique<WindowGame>();
    game->window = Open(game->time);
    if (!game->window) return nullptr;
    game->time.window = game->window.get();
    game->con =
        std::make_unique<Console>(Devices{*game->window, game->time, game->tones, game->time});
    return game;
  }

  static std::string font_file_;
  int sound_toggles_ = 0;
};
std::string Window::font_file_;

std::string RowText(const Grid& grid, int row, int col, std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i)
    text += static_cast<char>(grid.at(row, col + static_cast<int>(i)).code);
  return text;
}

TEST_F(Window, ShowsTheTitleScreenPixelForPixelAtEveryScale) {
  for (int scale : {1, 2}) {
    SystemClock clock;
    auto window = Open(clock, scale);
    ASSERT_TRUE(window);
    SilentTones tones;
    Console con(Devices{*window, *window, tones, clock});
    con.SetTextMode();
    FRAME_2_22X78(con);
    FRAME_2S_15X62(con);
    ShowTitle(con);
    EXPECT_EQ(con.PollKey(), "");  // the console shows the grid before it polls
    EXPECT_EQ(window->frames_presented(), 1u) << "scale " << scale;
    EXPECT_EQ(Mismatches(*window, con.grid(), {}), 0) << "scale " << scale;
    // The frame really holds the picture: the banner's green and the frame's grey are there.
    std::vector<std::uint32_t> pixels;
    int width, height;
    ASSERT_TRUE(window->ReadWindowPixels(pixels, width, height));
    EXPECT_EQ(width, 720 * scale);
    EXPECT_EQ(height, 400 * scale);
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), kVgaPalette[2]), 10000 * scale * scale);
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), kVgaPalette[7]), 10000 * scale * scale);
  }
}

TEST_F(Window, ScriptedKeysReachTheLimitScreen) {
  auto game = OpenGame();
  ASSERT_TRUE(game);
  Console& con = *game->con;
  WindowFrontEnd& window = *game->window;
  testing::PushKeyDown(SDLK_p);  // a key-down with text is not a key: only its text counts
  testing::PushText("p");
  testing::PushKeyDown(SDLK_F12);  // the window's own: the sound, never the game's
  testing::PushKeyDown(SDLK_RETURN);
  EXPECT_THROW(RunGame(con), KeysExhausted);
  EXPECT_EQ(RowText(con.grid(), 6, 28, 27), "S E T    T H E    L I M I T");
  EXPECT_EQ(sound_toggles_, 1);
  EXPECT_EQ(Mismatches(window, con.grid(), {}), 0);
}

TEST_F(Window, ClosingTheWindowEndsTheGameLikeCtrlC) {
  auto game = OpenGame();
  ASSERT_TRUE(game);
  Console& con = *game->con;
  WindowFrontEnd& window = *game->window;
  testing::PushText("P");
  PushQuit();
  testing::PushText("x");  // typed after the close: never reaches the game
  int status = -1;
  try {
    RunGame(con);
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  EXPECT_EQ(status, kExitBreak);
  EXPECT_EQ(RowText(con.grid(), con.row(), con.col() - 7, 7), "*Break*");
  TypeAhead later;
  window.Collect(later);
  EXPECT_EQ(later.stop(), Stop::kBreak) << "a closed window keeps asking for the break";
  EXPECT_TRUE(later.empty());
}

TEST_F(Window, RedrawsOnlyForAChangeABlinkFlipOrAnExposure) {
  FromZeroClock clock;
  auto window = Open(clock);
  ASSERT_TRUE(window);
  clock.zero = clock.real.MonotonicSeconds();
  Grid grid;
  window->Show(grid);
  window->Show(grid);
  EXPECT_EQ(window->frames_presented(), 1u) << "the same grid twice";
  WaitShowing(grid, clock.MonotonicSeconds() + 0.1, WakeOnKey::kNo, *window, *window, clock, idle_);
  EXPECT_EQ(window->frames_presented(), 1u) << "nothing blinks: waiting draws nothing";

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  WaitShowing(grid, clock.MonotonicSeconds() + 0.01, WakeOnKey::kNo, *window, *window, clock,
              idle_);
  EXPECT_EQ(window->frames_presented(), 2u) << "exposed";

  grid.at(10, 10) = Cell{'*', 31 - 16, 4, true};
  window->Show(grid);
  EXPECT_EQ(window->frames_presented(), 3u) << "changed";
  // Up to 0.5 s the glyph phase flips at each multiple of the half period, 0.229 s and 0.458 s
  // (the next, at 0.687 s, lies well past the deadline).
  const double from = clock.MonotonicSeconds();
  ASSERT_LT(from, kBlinkHalfPeriodSeconds) << "the test machine stalled";
  WaitShowing(grid, 0.5, WakeOnKey::kNo, *window, *window, clock, idle_);
  EXPECT_EQ(window->frames_presented(), 3u + 2u);
  EXPECT_EQ(Mismatches(*window, grid, BlinkPhaseAt(clock.MonotonicSeconds())), 0);
}

// Frames after the first paint only the cells that changed, scaled into place; after a blink
// flip, a change at the corners, a cursor move and a switch to full screen (new window pixels,
// black bars) the window must still hold exactly the whole grid's picture.
TEST_F(Window, FramesPaintedInPartsMatchAWholeRender) {
  const double cursor_half = kBlinkHalfPeriodSeconds / 2;
  for (int scale : {1, 2}) {
    HandClock clock;
    auto window = Open(clock, scale);
    ASSERT_TRUE(window);
    Grid grid;
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kCols; ++col) {
        grid.at(row, col) = Cell{static_cast<std::uint8_t>(row * 7 + col * 13),
                                 static_cast<std::uint8_t>((row + col) % 16),
                                 static_cast<std::uint8_t>(row % 8), (row * col) % 5 == 0};
      }
    }
    grid.cursor_shown = true;
    grid.cursor_row = 24;
    grid.cursor_col = 3;
    // The window takes its events and redraws for the time now, as at the end of a wait.
    const auto settle = [&] {
      window->Collect(idle_);
      window->Show(grid);
    };
    const auto check = [&](const char* step) {
      EXPECT_EQ(Mismatches(*window, grid, BlinkPhaseAt(clock.now)), 0)
          << step << ", scale " << scale;
    };
    window->Show(grid);
    check("first frame");
    const std::uint64_t first = window->frames_presented();

    clock.now = cursor_half * 1.5;
    settle();
    check("cursor off");
    clock.now = cursor_half * 2.5;
    settle();
    check("blinking glyphs off, cursor on");
    grid.at(1, 1) = Cell{0xC9, 14, 1, false};
    grid.at(1, 80) = Cell{0xBB, 14, 1, true};
    grid.at(25, 1) = Cell{0xC8, 14, 1, false};
    grid.at(25, 80) = Cell{0xBC, 14, 1, true};
    grid.at(12, 40).blink = !grid.at(12, 40).blink;
    grid.cursor_row = 2;
    grid.cursor_col = 79;
    window->Show(grid);
    check("corners changed, cursor moved");
    EXPECT_EQ(window->frames_presented(), first + 3) << "scale " << scale;

    testing::PushKeyDown(SDLK_F11);
    settle();
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(window->ReadWindowPixels(pixels, width, height)) << SDL_GetError();
    EXPECT_NE(std::pair(width, height), std::pair(720 * scale, 400 * scale))
        << "full screen has a size of its own, scale " << scale;
    check("full screen");
    clock.now = cursor_half * 3.5;
    settle();
    check("full screen, cursor off");
  }
}

// Each separate F11 press asks for a switch, and a switch can take most of a second on a real
// desktop: a flood of presses must not put off Ctrl-C.
TEST_F(Window, AFloodOfFullScreenTogglesLeavesCtrlCAtOnce) {
  struct Case {
    const char* name;
    int batches;  // waits of the game for a key, each finding this many presses
    int presses;
    double apart_seconds;  // virtual time between the batches
    std::uint64_t most_switches;
  } cases[] = {
      {"300 presses, one a wait, 10 ms apart", 300, 1, 0.01, 11},
      {"300 presses at once", 1, 300, 0, 0},
      {"3 presses at once", 1, 3, 0, 1},
      {"presses a second apart", 5, 1, 1.0, 5},
  };
  for (const Case& c : cases) {
    auto game = OpenGame();
    ASSERT_TRUE(game);
    int batches = 0;
    game->time.idle = [&] {
      if (batches++ == c.batches) return testing::PushKeyDown(SDLK_c, KMOD_LCTRL);
      for (int i = 0; i < c.presses; ++i) testing::PushKeyDown(SDLK_F11);
      game->time.now += c.apart_seconds;
    };
    int status = -1;
    try {
      RunGame(*game->con);
    } catch (const ProgramEnd& end) {
      status = end.status;
    }
    EXPECT_EQ(status, kExitBreak) << "case " << c.name;
    EXPECT_LE(game->window->full_screen_switches(), c.most_switches) << "case " << c.name;
    EXPECT_GE(game->window->full_screen_switches(), c.most_switches == 0 ? 0u : 1u)
        << "case " << c.name << ": a press still switches";
  }
}

TEST_F(Window, KeyWakesTheWaitAndArrivesOnce) {
  SystemClock clock;
  auto window = Open(clock);
  ASSERT_TRUE(window);
  const Grid grid;
  window->Show(grid);
  testing::PushKeyDown(SDLK_a);
  testing::PushText("a");
  testing::PushKeyDown(SDLK_LEFT);
  TypeAhead queue;
  WaitShowing(grid, kForever, WakeOnKey::kYes, *window, *window, clock, queue);
  window->Collect(queue);
  EXPECT_EQ(queue.Take(), "a");
  EXPECT_EQ(queue.Take(), ScanKey(scan::kLeft));
  EXPECT_EQ(queue.Take(), "");
  const double before = clock.MonotonicSeconds();
  WaitShowing(grid, before + 0.02, WakeOnKey::kYes, *window, *window, clock, queue);
  EXPECT_GE(clock.MonotonicSeconds(), before + 0.02) << "no key: sleeps to the deadline";
}

// The table in the middle of a hand. With QUINTARO_WRITE_SCREENSHOT=file.png the window's
// picture is written there: the screenshot the README shows.
TEST_F(Window, ShowsTheTableMidHand) {
  auto game = OpenGame();
  ASSERT_TRUE(game);
  Console& con = *game->con;
  WindowFrontEnd& window = *game->window;
  ScriptedCards cards({{10, 1}, {9, 3}, {6, 2}, {12, 4}});
  for (const char* key : {"P", "x", "A", "x", "1", "5", "0"}) testing::PushText(key);
  testing::PushKeyDown(SDLK_RETURN);
  testing::PushText("x");
  testing::PushText("x");
  EXPECT_THROW(RunGame(con, &cards), KeysExhausted);
  EXPECT_EQ(cards.dealt(), 4u);
  EXPECT_EQ(Mismatches(window, con.grid(), BlinkPhaseAt(game->time.MonotonicSeconds())), 0);
  if (const char* path = std::getenv("QUINTARO_WRITE_SCREENSHOT")) {
    std::vector<std::uint32_t> pixels;
    int width, height;
    ASSERT_TRUE(window.ReadWindowPixels(pixels, width, height));
    EXPECT_TRUE(testing::WritePng(path, pixels, width, height)) << path;
  }
}

}  // namespace
}  // namespace quintaro::window
