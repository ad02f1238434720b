// The program where SDL2 cannot be had (a library path that finds a stand-in first): the terminal
// game plays on, silent, and the window refuses in one line of its own. Neither crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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
  const auto bytes = window::testing::MakeCodePageFixture();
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
