// The game's window on a real X server (a private Xvfb): destroyed under the game by another
// client, or its display gone, the game ends with one line of its own; Ctrl-C behind a flood of
// full-screen toggles ends it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace quintaro {
namespace {

// A child process with its stdout and stderr caught in one pipe.
struct Child {
  pid_t pid = -1;
  int output = -1;
};

Child Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(out[1]);
  return {pid, out[0]};
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  return text;
}

// The exit status, 128 + the signal, or -1 when the child is still running after `seconds`.
int WaitExit(pid_t pid, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

std::string Shell(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

class WindowOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Shell("command -v Xvfb xdotool").empty()) << "Xvfb and xdotool are needed";
    int number[2];
    ASSERT_EQ(pipe(number), 0);
    xvfb_ = fork();
    if (xvfb_ == 0) {
      close(number[0]);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      const std::string fd = std::to_string(number[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(number[1]);
    const std::string digits = ReadAll(number[0]);
    close(number[0]);
    ASSERT_FALSE(digits.empty()) << "Xvfb did not start";
    display_ = ":" + std::to_string(std::stoi(digits));
  }

  void TearDown() override {
    if (game_.pid > 0) {  // still running: the test failed
      kill(game_.pid, SIGKILL);
      WaitExit(game_.pid, 5);
    }
    if (game_.output >= 0) close(game_.output);
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      WaitExit(xvfb_, 5);
    }
  }

  // Starts the game in its window and returns the window's X id, once it is shown.
  std::string StartGame() {
    // Under the leak checker, its list of the suppressions used would join the game's output.
    const char* leak_options = std::getenv("LSAN_OPTIONS");
    // The X11 driver named, since the other window tests of this program set theirs.
    game_ = Spawn({QUINTARO_PATH, "--window"},
                  {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                   "XDG_RUNTIME_DIR=/tmp",
                   "LSAN_OPTIONS=" + std::string(leak_options ? leak_options : "") +
                       ":print_suppressions=0"});
    std::string id = Shell("DISPLAY=" + display_ + " timeout 10 xdotool search --sync --pid " +
                           std::to_string(game_.pid) + " 2>/dev/null");
    if (const auto end = id.find('\n'); end != std::string::npos) id.resize(end);
    return id;
  }

  // The game's exit status once it has ended (and been reaped), or -1.
  int GameExit(double seconds) {
    const int status = WaitExit(game_.pid, seconds);
    if (status >= 0) game_.pid = -1;
    return status;
  }

  pid_t xvfb_ = -1;
  std::string display_;
  Child game_;
};

TEST_F(WindowOnX11, DestroyedUnderTheGameEndsItAsCtrlCDoes) {
  const std::string window = StartGame();
  ASSERT_FALSE(window.empty()) << "the window never showed";
  Shell("DISPLAY=" + display_ + " xdotool windowclose " + window + " 2>&1");
  EXPECT_EQ(GameExit(10), 130);
  EXPECT_EQ(ReadAll(game_.output), "*Break*\n");
}

TEST_F(WindowOnX11, CtrlCAfterAFloodOfFullScreenToggles) {
  const std::string window = StartGame();
  ASSERT_FALSE(window.empty()) << "the window never showed";
  std::string presses;
  for (int i = 0; i < 300; ++i) presses += " F11";
  Shell("DISPLAY=" + display_ + " xdotool windowfocus --sync " + window + " key --delay 1" +
        presses + " ctrl+c 2>&1");
  EXPECT_EQ(GameExit(10), 130);
  EXPECT_EQ(ReadAll(game_.output), "*Break*\n");
}

TEST_F(WindowOnX11, LosingTheDisplayEndsTheGameWithOneLine) {
  ASSERT_FALSE(StartGame().empty()) << "the window never showed";
  kill(xvfb_, SIGKILL);
  WaitExit(xvfb_, 5);
  xvfb_ = -1;
  EXPECT_EQ(GameExit(10), 1);
  EXPECT_EQ(ReadAll(game_.output), "quintaro: the display was lost\n");
}

}  // namespace
}  // namespace quintaro
