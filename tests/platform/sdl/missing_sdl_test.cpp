// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// When the game loads SDL2: only once a tone asks for the sound, never at the title or while
// muted. And where SDL2 cannot be had (a library path that finds a stand-in first): the terminal
// game plays on, silent, and the window refuses in one line of its own. Neither crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "psf_fixture.h"
#include "pty_screen.h"

namespace quintaro {
namespace {

struct StandIn {
  const char* name;
  const char* dir;
  const char* why;  // the window's refusal after "cannot open a window: "
};
const StandIn kStandIns[] = {
    {"a library that cannot be loaded", UNLOADABLE_SDL_DIR,
     "the SDL2 library (libSDL2-2.0.so.0) cannot be loaded"},
    {"a library that is not SDL 2", STAND_IN_SDL_DIR, "libSDL2-2.0.so.0 lacks functions of SDL 2"},
};

bool MapsSdl(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libSDL2") != std::string::npos;
}

TEST(SdlLoading, OnlyWhenAToneAsksForTheSound) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool at_limit_screen;  // SDL mapped once the limit screen's tones are played
    bool after_f12;        // ... and after F12 and the next screen's tones
  } cases[] = {
      {"sound on", {}, true, true},
      {"muted", {"--mute"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtyScreen::Options options;
    options.argv = {QUINTARO_PATH};
    options.argv.insert(options.argv.end(), c.args.begin(), c.args.end());
    PtyScreen pty(options);
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("P = PLAY THE GAME"); }));
    pty.WaitQuiet(0.2);
    EXPECT_FALSE(MapsSdl(pty.pid())) << "at the title";
    pty.Send("P");
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("T H A N K   Y O U"); }));
    pty.WaitQuiet(0.3);
    EXPECT_EQ(MapsSdl(pty.pid()), c.at_limit_screen) << "at the limit screen";
    pty.Send("\x1b[24~");  // F12: the sound off, or on when it was off
    pty.Send(c.args.empty() ? "\x1b[24~A" : "A");
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("$10,000"); }));
    pty.WaitQuiet(0.3);
    EXPECT_EQ(MapsSdl(pty.pid()), c.after_f12) << "after F12";
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(), 130);
  }
}

TEST(WithoutSdl, TheTerminalGamePlaysSilently) {
  for (const StandIn& s : kStandIns) {
    SCOPED_TRACE(s.name);
    PtyScreen::Options options;
    options.argv = {QUINTARO_PATH};
    options.env = {{"LD_LIBRARY_PATH", s.dir}, {"SDL_AUDIODRIVER", ""}};
    PtyScreen pty(options);
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("P = PLAY THE GAME"); }));
    pty.Send("P");  // the limit screen's tones ask for the sound
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("T H A N K   Y O U"); }));
    pty.Drain(0.3);
    pty.Send("A");
    EXPECT_TRUE(pty.WaitUntil([&] { return pty.Contains("$10,000"); })) << pty.RowText(12);
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(), 130);
  }
}

TEST(WithoutSdl, TheWindowRefusesInOneLine) {
  const std::string font =
      (std::filesystem::temp_directory_path() / ("quintaro-font-" + std::to_string(getpid())))
          .string();
  const auto bytes = text_screen::testing::MakeCodePageFixture();
  std::ofstream(font, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  for (const StandIn& s : kStandIns) {
    const PlainRun run = RunWithoutTerminal({QUINTARO_PATH, "--window", "--font", font}, "",
                                            {{"LD_LIBRARY_PATH", s.dir}, {"DISPLAY", ":99"}});
    EXPECT_EQ(run.status, 1) << s.name;
    EXPECT_EQ(run.err, std::string("quintaro: cannot open a window: ") + s.why + "\n") << s.name;
    EXPECT_EQ(run.out, "") << s.name;
  }
  std::filesystem::remove(font);
}

}  // namespace
}  // namespace quintaro
