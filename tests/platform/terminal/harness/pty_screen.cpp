// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The pseudo-terminal runner: forkpty, a libvterm screen fed with everything the child writes,
// and the terminal's answers written back.
#include "pty_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "child_process/child_process.h"
#include "console/utf8.h"

// All output from the child comes in through ReadAvailable, which appends it to output_ and feeds
// it to libvterm; the callbacks then update the cursor and alternate-screen fields. Nothing reads
// in the background, so Cell, RowText and Contains show only what a waiting method or Paste has
// read so far. Keys go out through the master side, as do libvterm's replies. The functions that
// take a pid look in /proc instead, to tell what a process is doing without its help.
// RunWithoutTerminal does the same job over pipes and builds its environment in the same way.
extern char** environ;

namespace quintaro {
namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A program's request for the state of private mode 2026, and the reply that the mode is known and
// at present off (2).
constexpr std::string_view kSyncQuestion = "\x1b[?2026$p";
constexpr std::string_view kSyncClaim = "\x1b[?2026;2$y";

// The environment a terminal program gets here: the parent's without its locale, size, delay
// and display settings, with TERM, LANG and SDL_AUDIODRIVER set and `extra` on top.
std::vector<std::pair<std::string, std::string>> ChildEnvironment(
    const std::vector<std::pair<std::string, std::string>>& extra) {
  std::vector<std::pair<std::string, std::string>> vars = {
      {"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"SDL_AUDIODRIVER", "dummy"}};
  for (const auto& e : extra) {
    // An extra entry displaces a default of the same name, so each name is set once: TERM=linux
    // leaves no xterm-256color behind.
    std::erase_if(vars, [&](const auto& v) { return v.first == e.first; });
    vars.push_back(e);
  }
  std::vector<std::pair<std::string, std::string>> changes;
  for (char** p = environ; *p != nullptr; ++p) {
    std::string_view entry = *p;
    std::string_view name = entry.substr(0, entry.find('='));
    // LANGUAGE too: it would translate the system's error texts even under C.UTF-8.
    if (name.starts_with("LC_") || name == "LANGUAGE" || name == "LINES" || name == "COLUMNS" ||
        name == "ESCDELAY" || name == "DISPLAY" || name == "WAYLAND_DISPLAY") {
      changes.emplace_back(name, "");  // removed
    }
  }
  // The removals stand first, so a COLUMNS given in `extra` comes after the removal of the
  // parent's COLUMNS.
  changes.insert(changes.end(), vars.begin(), vars.end());
  return changes;
}

// Goes on after partial writes and interrupted calls. Any other error ends it with the rest
// unsent, and the caller is not told.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The child of forkpty as a shell would be: the program in a process group of its own in the
// foreground, and this process waiting for it to end, passing its status on.
[[noreturn]] void RunAsJob(const test::ChildLaunch& launch) {
  // tcsetpgrp called from a background group raises SIGTTOU, which would stop the caller. The job
  // inherits the ignoring and must restore the default before it runs the program, since ignored
  // signals stay ignored across exec.
  signal(SIGTTOU, SIG_IGN);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    test::ExecChild(launch);
  }
  // Parent and job both set the group and the foreground, so both are in place whichever process
  // runs first.
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  // _exit, because this is a forked copy of the test process, whose exit handlers and buffered
  // output must not run a second time.
  _exit(test::WaitChild(job));
}

}  // namespace

// The friend through which libvterm's C callbacks reach the private fields; `user` is the
// PtyScreen registered in the constructor.
struct PtyScreenCallbacks {
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<PtyScreen*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible_ = value->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) self->alt_screen_ = value->boolean != 0;
    return 1;
  }
  static int MoveCursor(VTermPos pos, VTermPos, int, void* user) {
    auto* self = static_cast<PtyScreen*>(user);
    self->cursor_row_ = pos.row;
    self->cursor_col_ = pos.col;
    return 1;
  }
  static void Output(const char* bytes, size_t length, void* user) {
    auto* self = static_cast<PtyScreen*>(user);
    std::string_view reply(bytes, length);
    // libvterm answers the question about mode 2026 itself. That answer is dropped here, so the
    // program gets only the claim ReadAvailable sends.
    if (self->claim_sync_output_ && reply.starts_with("\x1b[?2026;")) return;
    WriteAll(self->master_, reply);
  }
};

namespace {
// Filled by position, so the order must stay that of libvterm's struct. libvterm keeps the pointer
// and makes no copy, hence the static storage.
const VTermScreenCallbacks kScreenCallbacks = {nullptr,
                                               nullptr,
                                               PtyScreenCallbacks::MoveCursor,
                                               PtyScreenCallbacks::SetTermProp,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr};
}  // namespace

PtyScreen::PtyScreen(const Options& options)
    : rows_(options.rows), cols_(options.cols), claim_sync_output_(options.claim_sync_output) {
  const test::ChildLaunch child = {
      .argv = options.argv,
      .env = ChildEnvironment(options.env),
      .stdin_fd = options.stdin_from_null ? test::kNullStream : test::kInheritStream,
      .stdout_fd = options.stdout_to_null ? test::kNullStream : test::kInheritStream,
      .stderr_fd = test::kInheritStream,
  };

  // Cooked modes as a login shell has them, so the test can see they come back unchanged.
  termios modes{};
  cfmakeraw(&modes);
  // The flags are assigned whole, so they do not depend on the terminal the tests were started
  // from; input_modes can only add to them.
  modes.c_iflag = ICRNL | IXON | IUTF8 | options.input_modes;
  modes.c_oflag = OPOST | ONLCR;
  modes.c_cflag = CS8 | CREAD;
  modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN | ECHOCTL | ECHOKE;
  // With ISIG on, a sent "\x03" becomes SIGINT for the foreground group unless the program changes
  // the modes.
  modes.c_cc[VINTR] = 3;
  modes.c_cc[VQUIT] = 28;
  modes.c_cc[VERASE] = 127;
  modes.c_cc[VKILL] = 21;
  modes.c_cc[VEOF] = 4;
  modes.c_cc[VSUSP] = 26;
  modes.c_cc[VMIN] = 1;
  cfsetspeed(&modes, B38400);
  initial_modes_ = modes;
  winsize size{static_cast<unsigned short>(rows_), static_cast<unsigned short>(cols_), 0, 0};

  pid_ = forkpty(&master_, nullptr, &modes, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    // The signal mask survives exec, so it is set in the child alone, after the fork, and the test
    // process keeps its own.
    if (options.signals_blocked) {
      sigset_t all;
      sigfillset(&all);
      sigprocmask(SIG_BLOCK, &all, nullptr);
    }
    if (options.job_control) RunAsJob(child);
    test::ExecChild(child);
  }
  // Without this, programs started later would inherit the master and hold this terminal open
  // after the destructor closes it.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  // O_NOCTTY keeps the terminal from becoming the test process's own. While this descriptor is
  // open, the master reports no hangup when the program ends, so WaitExit has to ask for the
  // process itself.
  slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  vt_ = vterm_new(rows_, cols_);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, PtyScreenCallbacks::Output, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  // Without this libvterm refuses the switch to the alternate screen, and alt_screen_ would stay
  // false.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

PtyScreen::~PtyScreen() {
  // Only a child not yet collected is killed: once status_ is set, its pid may belong to another
  // process.
  if (status_ < 0 && pid_ > 0) {
    kill(pid_, SIGKILL);
    test::WaitChild(pid_);
  }
  if (vt_ != nullptr) vterm_free(vt_);
  if (slave_ >= 0) close(slave_);
  if (master_ >= 0) close(master_);
}

void PtyScreen::Send(const std::string& bytes) {
  WriteAll(master_, bytes);
}

void PtyScreen::WriteAsProgram(const std::string& bytes) {
  WriteAll(slave_, bytes);
}

bool PtyScreen::Paste(const std::string& bytes, double timeout) {
  const int flags = fcntl(master_, F_GETFL);
  // Non-blocking, so that a write takes what fits and returns. A program stuck on its own full
  // output cannot read, so each round reads before it writes.
  fcntl(master_, F_SETFL, flags | O_NONBLOCK);
  std::string_view rest = bytes;
  const auto start = std::chrono::steady_clock::now();
  while (!rest.empty() &&
         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
             timeout) {
    pollfd fd{master_, POLLIN | POLLOUT, 0};
    if (poll(&fd, 1, 100) <= 0) continue;
    if ((fd.revents & POLLIN) != 0) ReadAvailable(0);
    if ((fd.revents & POLLOUT) == 0) continue;
    const ssize_t n = write(master_, rest.data(), rest.size());
    if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  fcntl(master_, F_SETFL, flags);
  return rest.empty();
}

void PtyScreen::Resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  // The emulator takes the new size before the program hears of it, so whatever the program
  // redraws is rendered at that size.
  vterm_set_size(vt_, rows, cols);
  winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the program
}

bool PtyScreen::ReadAvailable(double timeout) {
  pollfd fd{master_, POLLIN, 0};
  // Cut to whole milliseconds: 0.05 gives 50, and less than one gives 0, which does not wait. A
  // tiny negative remainder from Drain also becomes 0, not the -1 that would wait for ever.
  if (poll(&fd, 1, static_cast<int>(timeout * 1000)) <= 0) return false;
  if ((fd.revents & POLLIN) == 0) return false;
  // Never blocks, even where the terminal said there was input and none is left.
  char buffer[65536];
  const int flags = fcntl(master_, F_GETFL);
  // Changed and put back only if it was off, so the mode Paste has set lasts through its calls
  // here.
  if ((flags & O_NONBLOCK) == 0) fcntl(master_, F_SETFL, flags | O_NONBLOCK);
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if ((flags & O_NONBLOCK) == 0) fcntl(master_, F_SETFL, flags);
  if (n <= 0) return false;
  const std::size_t seen = output_.size();
  output_.append(buffer, static_cast<std::size_t>(n));
  vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
  // Steps back one byte less than the question's 9, to find one split between two reads. With 100
  // bytes seen the search starts at 92, so a question that ended in the earlier bytes is not
  // answered again.
  const std::size_t from = seen >= kSyncQuestion.size() ? seen - kSyncQuestion.size() + 1 : 0;
  if (claim_sync_output_ && output_.find(kSyncQuestion, from) != std::string::npos) {
    WriteAll(master_, kSyncClaim);
  }
  return true;
}

bool PtyScreen::WaitUntil(const std::function<bool()>& done, double timeout) {
  const double end = Now() + timeout;
  // The condition is tested before the clock, so one that already holds succeeds even with a
  // timeout of 0.
  while (!done()) {
    const double left = end - Now();
    if (left <= 0) return false;
    // Short slices, so that conditions that do not depend on output, such as the state of a
    // process, are tested again at least about every 50 ms.
    ReadAvailable(std::min(left, 0.05));
  }
  return true;
}

bool PtyScreen::WaitForText(int row, const std::string& text, double timeout) {
  return WaitUntil([&] { return RowText(row).find(text) != std::string::npos; }, timeout);
}

void PtyScreen::Drain(double seconds) {
  const double end = Now() + seconds;
  while (Now() < end) ReadAvailable(end - Now());
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer by a macro, Clang through __has_feature, which is tested on
// a nested line because other preprocessors cannot parse it.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

bool PtyScreen::WaitForKeyWait(std::size_t written, double timeout) {
  // All the program wrote has come through when the bytes it handed to write() are those read
  // here, each line end written as LF and read as CR LF. Under the sanitizers the runtime's own
  // probes (small writes to a pipe of its own, to test whether memory can be read) count among
  // the bytes written too, so there the count is only a floor: all has come through once what
  // was read is no more than was written and nothing more has arrived for half a second.
  long long last_gap = -1;
  double gap_since = 0;
  auto all_read = [&] {
    const auto carriage_returns = std::count(output_.begin(), output_.end(), '\r');
    // For "ab\n" the program wrote 3 bytes and 4 arrive, one of them a carriage return: 3 - (4 -
    // 1) = 0. With only "ab" read the gap is 1. If BytesWritten fails with -1 the gap is negative,
    // which never counts as done.
    const long long gap =
        BytesWritten(pid_) - (static_cast<long long>(output_.size()) - carriage_returns);
    if (gap == 0) return true;
    if (!kSanitized || gap < 0) return false;
    if (gap != last_gap) {
      last_gap = gap;
      gap_since = Now();
    }
    return Now() - gap_since >= 0.5;
  };
  // The size test comes first, so a key wait from before the caller's mark is not taken for the
  // next one. The bytes are compared only once the process sleeps, when its count stands still.
  return WaitUntil([&] { return output_.size() > written && WaitsForKey(pid_) && all_read(); },
                   timeout);
}

long long BytesWritten(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/io");
  std::string field;
  long long bytes = -1;
  // The file holds pairs of a name and a number. wchar counts what was passed to write calls on
  // any descriptor, not only the terminal.
  while (file >> field >> bytes) {
    if (field == "wchar:") return bytes;
  }
  return -1;
}

bool WaitsForKey(pid_t pid) {
  // The system call the process sleeps in and its arguments, in hexadecimal: ppoll's second
  // argument is the number of descriptors (two, the keyboard and the signal pipe, where a
  // terminal front end waits for a key; three where it waits to write), its third the timeout,
  // 0 for none.
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  std::string fds, nfds, timeout;
  // For a process that is not blocked the file holds the word "running", so reading the number
  // fails and the answer is false.
  if (!(file >> number >> fds >> nfds >> timeout)) return false;
  return number == SYS_ppoll && nfds == "0x2" && timeout == "0x0";
}

pid_t DescendantNamed(pid_t root, const std::string& name) {
  // Searches one generation at a time, so a nearer process wins over a deeper one of the same
  // name.
  std::vector<pid_t> parents = {root};
  while (!parents.empty()) {
    std::vector<pid_t> children;
    for (pid_t parent : parents) {
      const std::string tasks = "/proc/" + std::to_string(parent) + "/task";
      std::error_code error;
      // Children are listed under the thread that forked them, so each thread is looked at. A
      // process that has already gone gives an error and an empty range, not an exception.
      for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream file(task.path() / "children");
        for (pid_t child = 0; file >> child;) children.push_back(child);
      }
    }
    for (pid_t child : children) {
      std::ifstream comm("/proc/" + std::to_string(child) + "/comm");
      std::string command;
      // The name as the kernel keeps it: its first 15 characters.
      if (std::getline(comm, command) && command == name.substr(0, 15)) return child;
    }
    parents = std::move(children);
  }
  return -1;
}

bool PtyScreen::WaitQuiet(double quiet, double timeout) {
  const double end = Now() + timeout;
  double last = Now();
  while (Now() - last < quiet) {
    if (Now() > end) return false;
    // Reads in quarters of the quiet time, and any output starts the count again: for 0.2 seconds
    // it waits at most 50 ms at a time.
    if (ReadAvailable(quiet / 4)) last = Now();
  }
  return true;
}

int PtyScreen::WaitExit(double timeout) {
  const double end = Now() + timeout;
  // A status already collected is kept and returned again, since a child can be waited for only
  // once. After a timeout status_ is still -1, so the call can be repeated.
  while (status_ < 0) {
    int status = 0;
    if (wait4(pid_, &status, WNOHANG, &usage_) == pid_) {
      status_ = test::ExitStatusOf(status);
      break;
    }
    if (Now() > end) return -1;
    // Reading goes on during the wait, or a program blocked on a full terminal would never reach
    // its end.
    ReadAvailable(0.02);
  }
  Drain(0.05);
  return status_;
}

bool PtyScreen::EndsUnread(double timeout) {
  const double end = Now() + timeout;
  while (Now() < end) {
    // Zeroed because waitid also returns 0 when the child is still running; si_pid then stays 0.
    // WNOWAIT leaves the ended child for WaitExit to collect.
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT | WNOHANG) == 0 &&
        info.si_pid == pid_) {
      return true;
    }
    usleep(1000);
  }
  return false;
}

int PtyScreen::Unread() const {
  int bytes = 0;
  return ioctl(master_, FIONREAD, &bytes) == 0 ? bytes : -1;
}

ScreenCell PtyScreen::Cell(int row, int col) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
  ScreenCell out;
  // A cell never written or erased holds 0 and counts as a blank. Only the first code point is
  // kept, without combining marks.
  out.ch = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
  out.fg = VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) ? -1 : cell.fg.indexed.idx;
  out.bg = VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) ? -1 : cell.bg.indexed.idx;
  out.bold = cell.attrs.bold != 0;
  out.blink = cell.attrs.blink != 0;
  return out;
}

// Leading blanks stay and a blank row gives an empty string. Positions in the result are bytes,
// not columns, once a character outside ASCII comes before them.
std::string PtyScreen::RowText(int row) const {
  std::string text;
  for (int col = 0; col < cols_; ++col) text += Utf8(Cell(row, col).ch);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Looks at each row by itself, so text that wraps onto the next row is not found.
bool PtyScreen::Contains(const std::string& text) const {
  for (int row = 0; row < rows_; ++row) {
    if (RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

termios PtyScreen::Modes() const {
  termios modes{};
  // Asked through the slave kept open here, so the modes can still be read after the program has
  // ended.
  tcgetattr(slave_, &modes);
  return modes;
}

pid_t PtyScreen::job_pid() const {
  std::FILE* file = std::fopen(
      ("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children").c_str(),
      "r");
  int child = -1;
  if (file != nullptr) {
    if (std::fscanf(file, "%d", &child) != 1) child = -1;
    std::fclose(file);
  }
  return child;
}

char PtyScreen::job_state() const {
  std::FILE* file = std::fopen(("/proc/" + std::to_string(job_pid()) + "/stat").c_str(), "r");
  char state = '?';
  if (file != nullptr) {
    // Skips the pid and the name in parentheses: "1234 (prog) T 1" gives 'T'. The result stays '?'
    // when there is no such process.
    if (std::fscanf(file, "%*d (%*[^)]) %c", &state) != 1) state = '?';
    std::fclose(file);
  }
  return state;
}

std::string Utf8(char32_t ch) {
  std::string out;
  AppendUtf8(out, ch);
  return out;
}

PlainRun RunWithoutTerminal(const std::vector<std::string>& argv_strings,
                            const std::string& stdout_to,
                            const std::vector<std::pair<std::string, std::string>>& env_changes) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const int file_fd =
      stdout_to.empty() || stdout_to == "-" ? -1 : open(stdout_to.c_str(), O_WRONLY | O_CLOEXEC);
  const int stdout_fd = stdout_to.empty()  ? out[1]
                        : stdout_to == "-" ? test::kClosedStream
                                           : file_fd;
  const pid_t pid = test::SpawnChild({.argv = argv_strings,
                                      .env = ChildEnvironment(env_changes),
                                      .stdin_fd = test::kNullStream,
                                      .stdout_fd = stdout_fd,
                                      .stderr_fd = err[1],
                                      .new_session = true});
  if (file_fd >= 0) close(file_fd);
  // The write ends held here must be closed, or the reads below would never see the end of the
  // output.
  close(out[1]);
  close(err[1]);
  PlainRun run;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open_fds = 2;
  // Both pipes are served together, so the child cannot block on a full one while the other is
  // read. Ten seconds without output or a closing also end the loop.
  while (open_fds > 0 && poll(fds, 2, 10000) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fds[i].fd);
        // poll skips a negative descriptor, so a finished pipe no longer wakes the loop while the
        // other goes on.
        fds[i].fd = -1;
        --open_fds;
      } else {
        (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  run.status = test::WaitChild(pid);
  return run;
}

}  // namespace quintaro
