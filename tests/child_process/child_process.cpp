// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Children of the test harnesses: streams, environment, exec, and their reaping.
#include "child_process/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace quintaro::test {
namespace {

// Starts a program in a forked child and reaps it later. SpawnChild forks, and ExecChild, on the
// child's side, sets up session, streams and environment before the exec, so the parent's own stay
// as they were. The parent hands the pid to WaitChild or StopChild; a status of 0 or more means
// the child has been reaped and its pid must not be used again.
void SetStream(int target, int fd) {
  if (fd == kInheritStream) return;
  if (fd == kClosedStream) {
    close(target);
    return;
  }
  if (fd == kNullStream) {
    const int null_fd = open("/dev/null", O_RDWR);
    dup2(null_fd, target);
    // With `target` already closed, open may return that very number; closing it then would undo
    // the redirection.
    if (null_fd != target) close(null_fd);
    return;
  }
  dup2(fd, target);
}

}  // namespace

void ExecChild(const ChildLaunch& launch) {
  if (launch.new_session) setsid();
  if (launch.ends_with_parent) prctl(PR_SET_PDEATHSIG, SIGTERM);
  SetStream(STDIN_FILENO, launch.stdin_fd);
  SetStream(STDOUT_FILENO, launch.stdout_fd);
  SetStream(STDERR_FILENO, launch.stderr_fd);
  for (const auto& [name, value] : launch.env) {
    if (value.empty()) {
      unsetenv(name.c_str());
    } else {
      setenv(name.c_str(), value.c_str(), 1);
    }
  }
  std::vector<char*> args;
  args.reserve(launch.argv.size() + 1);
  for (const std::string& arg : launch.argv) args.push_back(const_cast<char*>(arg.c_str()));
  // execvp finds the end of the arguments by this null pointer.
  args.push_back(nullptr);
  if (!launch.argv.empty()) execvp(args[0], args.data());
  // Reached when execvp fails or argv is empty. _exit skips the exit handlers and stdio buffers
  // copied from the parent, which exit would run and flush again.
  _exit(127);
}

pid_t SpawnChild(const ChildLaunch& launch) {
  const pid_t pid = fork();
  if (pid == 0) ExecChild(launch);
  return pid;
}

int ExitStatusOf(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  // A child killed by SIGKILL (9) gives 137.
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return -1;
}

int WaitChild(pid_t pid, double seconds) {
  if (pid <= 0) return -1;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    // A negative `seconds` blocks here; otherwise the loop polls every 10 ms, and 0 checks just
    // once.
    const pid_t done = waitpid(pid, &status, seconds < 0 ? 0 : WNOHANG);
    if (done == pid) return ExitStatusOf(status);
    if (done < 0 && errno != EINTR) return -1;  // not a child of ours, or reaped already
    if (seconds < 0) continue;
    if (std::chrono::steady_clock::now() >= end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void StopChild(pid_t pid, double grace) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (WaitChild(pid, grace) >= 0) return;
  kill(pid, SIGKILL);
  WaitChild(pid);
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  return text;
}

std::string ShellOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

}  // namespace quintaro::test
