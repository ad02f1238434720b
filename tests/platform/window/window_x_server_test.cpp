// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The window as a real X server (Xvfb) shows it, read back from the server: the bet entry's
// cursor, the text mode's underline blinking at the entry position until the entry ends, and the
// game's last screen, presented before the window is given back.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "console/console.h"
#include "console/program_end.h"
#include "game/game.h"
#include "game/scripted_cards.h"
#include "headless/headless_host.h"
#include "platform/text_screen/font_file.h"
#include "platform/text_screen/vga_raster.h"
#include "platform/window/window_front_end.h"
#include "psf_fixture.h"
#include "stepped_time.h"
#include "typed_events.h"
#include "x_server_pixels.h"
#include "xvfb_server.h"

namespace quintaro::window {

using namespace text_screen;
namespace {

struct NoTones final : ToneSink {
  void Play(int, double, double) override {}
};

bool ScreenHolds(const Grid& grid, const std::string& text) {
  for (int row = 1; row <= kRows; ++row) {
    std::string line;
    for (int col = 1; col <= kCols; ++col) line += static_cast<char>(grid.at(row, col).code);
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

class WindowOnXServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(xvfb_.display().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", xvfb_.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const auto bytes = text_screen::testing::MakeCodePageFixture();
    std::ofstream(font_path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    FrontEndChoice choice;
    choice.kind = FrontEndKind::kWindow;
    choice.font_path = font_path_;
    auto opened = OpenFrontEnd(choice, time_, {});
    ASSERT_TRUE(opened) << opened.error();
    front_end_ = std::move(*opened);
    window_ = dynamic_cast<WindowFrontEnd*>(&front_end_->display());
    ASSERT_TRUE(window_);
    time_.window = window_;
    con_ = std::make_unique<Console>(Devices{*window_, time_, tones_, time_});
  }
  void TearDown() override { std::filesystem::remove(font_path_); }

  // The server's picture of the window against the rasteriser's frame of `grid` in `phase`.
  long Mismatches(const Grid& grid, BlinkPhase phase) {
    std::vector<std::uint32_t> shown;
    int width = 0, height = 0;
    EXPECT_TRUE(testing::ReadServerWindow(xvfb_.display(), "Quintaro", shown, width, height));
    EXPECT_EQ(width, kFrameWidth);
    EXPECT_EQ(height, kFrameHeight);
    if (width != kFrameWidth || height != kFrameHeight) return -1;
    std::vector<std::uint32_t> frame(kFramePixels);
    RasteriseGrid(grid, *LoadCodePageFont(font_path_), phase,
                  std::span<std::uint32_t, kFramePixels>(frame));
    long wrong = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) wrong += shown[i] != frame[i];
    return wrong;
  }

  // The pixels of scan lines 13 and 14 of the cell at (row, col) that hold `colour`.
  int UnderlinePixels(int row, int col, std::uint32_t colour) {
    std::vector<std::uint32_t> shown;
    int width = 0, height = 0;
    if (!testing::ReadServerWindow(xvfb_.display(), "Quintaro", shown, width, height)) return -1;
    int count = 0;
    for (int y = 13; y <= 14; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        const int px = (col - 1) * kCellWidth + x, py = (row - 1) * kCellHeight + y;
        count += shown[static_cast<std::size_t>(py * width + px)] == colour;
      }
    }
    return count;
  }

  // Moves the time into the cursor's on or off phase and lets the window redraw.
  void SettleIn(bool cursor_on) {
    const double half = kBlinkHalfPeriodSeconds / 2;
    double at = (std::floor(time_.now / half) + 1.5) * half;
    if (BlinkPhaseAt(at).cursor_on != cursor_on) at += half;
    time_.now = at;
    window_->Collect(settle_queue_);
    window_->Show(con_->grid());
  }

  testing::XvfbServer xvfb_;
  const std::string font_path_ = (std::filesystem::temp_directory_path() /
                                  ("quintaro_cursor_font_" + std::to_string(::getpid()) + ".psf"))
                                     .string();
  testing::SteppedTime time_;
  TypeAhead settle_queue_;  // the redraws between the game's waits take no keys
  NoTones tones_;
  std::unique_ptr<FrontEnd> front_end_;
  WindowFrontEnd* window_ = nullptr;
  std::unique_ptr<Console> con_;
};

TEST_F(WindowOnXServer, TheBetEntryShowsItsBlinkingCursorUntilTheEntryEnds) {
  ScriptedCards cards({{10, 1}, {9, 3}, {6, 2}, {12, 4}});
  for (const char* key : {"P", "x", "A", "x", "1", "2"}) testing::PushText(key);
  int idle_waits = 0;
  int row = 0, col = 0;
  std::uint32_t underline = 0;
  time_.idle = [&] {
    const Grid& grid = con_->grid();
    if (++idle_waits == 1) {
      // Waiting in the bet entry after "12".
      ASSERT_TRUE(grid.cursor_shown) << "the game is not waiting in the bet entry";
      row = grid.cursor_row;
      col = grid.cursor_col;
      EXPECT_EQ(grid.at(row, col - 2).code, '1');
      EXPECT_EQ(grid.at(row, col - 1).code, '2');
      // Past the typed text the cell is the panel's own, red on red: the underline must show.
      underline = kVgaPalette[grid.cursor_fg & 15u];
      ASSERT_NE(underline, kVgaPalette[grid.at(row, col).bg & 15u]) << "an unseen underline";
      for (int flip = 0; flip < 4; ++flip) {
        const bool on = flip % 2 == 0;
        SettleIn(on);
        SCOPED_TRACE(on ? "cursor on" : "cursor off");
        EXPECT_EQ(UnderlinePixels(row, col, underline), on ? 2 * kCellWidth : 0);
        EXPECT_EQ(Mismatches(grid, BlinkPhaseAt(time_.now)), 0);
      }
      testing::PushKeyDown(SDLK_RETURN);
      return;
    }
    // The bet taken: the next wait is for a key under its confirmation.
    EXPECT_TRUE(ScreenHolds(grid, "YOUR BET WAS $ 12"));
    EXPECT_FALSE(grid.cursor_shown);
    for (bool on : {true, false}) {
      SettleIn(on);
      EXPECT_EQ(UnderlinePixels(row, col, underline), 0) << "the cursor stays after the entry";
      EXPECT_EQ(Mismatches(grid, BlinkPhaseAt(time_.now)), 0);
    }
    throw KeysExhausted();
  };
  EXPECT_THROW(RunGame(*con_, &cards), KeysExhausted);
  EXPECT_EQ(idle_waits, 2);
}

// The farewell key clears the screen and the game ends at once, with no wait that would show
// that grid: the front end shows it before it is given back.
TEST_F(WindowOnXServer, TheLastScreenIsPresentedBeforeTheWindowGoes) {
  // Dealt in turn: player 10, dealer hole 8, player 10, dealer up 7, then the dealer's draw 10.
  ScriptedCards cards({{10, 1}, {7, 2}, {10, 3}, {8, 4}});
  // Typed one at a time as the game waits for them: more at once would overflow the type-ahead.
  std::deque<const char*> keys = {"P", "x", "A", "x", "1", "0", "0", "\r", "x",
                                  "x", "B", "x", "x", "x", "x", "Q", "x"};
  time_.idle = [&] {
    if (keys.empty()) throw KeysExhausted();
    if (std::strcmp(keys.front(), "\r") == 0) {
      testing::PushKeyDown(SDLK_RETURN);
    } else {
      testing::PushText(keys.front());
    }
    keys.pop_front();
  };
  int status = -1;
  try {
    RunGame(*con_, &cards);
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  EXPECT_EQ(status, kExitNormal);
  const Grid& last = con_->grid();
  EXPECT_FALSE(ScreenHolds(last, "RETURN TO DOS")) << "the game did not end past the farewell";
  EXPECT_GT(Mismatches(last, BlinkPhaseAt(time_.now)), 0) << "the farewell is still shown";
  front_end_->ShowLast(last);
  EXPECT_EQ(Mismatches(last, BlinkPhaseAt(time_.now)), 0);
  EXPECT_FALSE(front_end_->Restore()) << "the window takes its screen with it";
}

// The game's resident memory, in KiB.
long ResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

// A window made far larger than any screen (X lets a window manager or any client make one up to
// 32767 square; past 16384 SDL's own count of its pixels overflows): the picture is the one the
// screen takes, centred on black borders, and the window costs no memory past that.
TEST_F(WindowOnXServer, AWindowPastTheCapIsDrawnWithoutPixelsOfItsSize) {
  con_->SetTextMode();
  con_->SetColor(15, 1);
  con_->ClearScreen();
  con_->Locate(12, 30);
  con_->SetColor(14, 4);
  con_->PrintText("QUINTARO PAST THE CAP");
  window_->Show(con_->grid());
  std::vector<std::uint32_t> frame(kFramePixels);
  RasteriseGrid(con_->grid(), *LoadCodePageFont(font_path_), BlinkPhaseAt(time_.now),
                std::span<std::uint32_t, kFramePixels>(frame));
  const long before = ResidentKib();
  ASSERT_GT(before, 0);
  for (const int side : {16000, 32767}) {
    SCOPED_TRACE(side);
    // The screen (1024 x 768) takes the picture once: at its own size, in the middle, and the
    // window is moved so that the middle is on the screen, where the server can read it back.
    const testing::WindowArea picture{(side - kFrameWidth) / 2, (side - kFrameHeight) / 2,
                                      kFrameWidth, kFrameHeight};
    const std::string resize = "xdotool search --name '^Quintaro$' windowsize " +
                               std::to_string(side) + " " + std::to_string(side) +
                               " windowmove -- " + std::to_string(152 - picture.x) + " " +
                               std::to_string(184 - picture.y);
    ASSERT_EQ(std::system(resize.c_str()), 0) << resize;
    int width = 0, height = 0;
    ASSERT_TRUE(testing::ServerWindowSize(xvfb_.display(), "Quintaro", width, height));
    ASSERT_EQ(width, side);
    const std::uint64_t presented = window_->frames_presented();
    std::vector<std::uint32_t> shown;
    long wrong = -1;
    for (int i = 0; i < 500 && wrong != 0; ++i) {
      window_->Collect(settle_queue_);
      window_->Show(con_->grid());
      if (window_->frames_presented() > presented &&
          testing::ReadServerWindowArea(xvfb_.display(), "Quintaro", picture, shown, width,
                                        height)) {
        wrong = 0;
        for (std::size_t p = 0; p < frame.size(); ++p) wrong += shown[p] != frame[p];
      }
      if (wrong != 0) usleep(10000);
    }
    ASSERT_GT(window_->frames_presented(), presented) << "the resized window was never drawn";
    EXPECT_EQ(wrong, 0) << "the picture is not the game's screen";
    const long grown = ResidentKib() - before;
    RecordProperty("resident_growth_kib_at_" + std::to_string(side), std::to_string(grown));
    EXPECT_LT(grown, 32 * 1024) << "the window's memory grew with its size";
    const testing::WindowArea borders[] = {{picture.x - 152, picture.y - 184, 64, 64},
                                           {picture.x - 8, picture.y, 8, 8},
                                           {picture.x, picture.y + kFrameHeight, 8, 8}};
    for (const testing::WindowArea& border : borders) {
      ASSERT_TRUE(
          testing::ReadServerWindowArea(xvfb_.display(), "Quintaro", border, shown, width, height));
      EXPECT_EQ(std::count(shown.begin(), shown.end(), 0xFF000000u),
                static_cast<long>(shown.size()))
          << "a border is not black at " << border.x << "," << border.y;
    }
  }
}

}  // namespace
}  // namespace quintaro::window
