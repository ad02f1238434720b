// The terminal front end: curses draws the composed frame, the key decoder reads the raw input,
// and every wait is one ppoll on the input and the signal pipe.
#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/terminal/terminal_signals.h"

namespace quintaro {

using terminal::ColorDepth;
using terminal::Frame;
using terminal::GlyphSet;
using terminal::KeyEvent;
using terminal::KeySequence;
using terminal::TermCell;
using terminal::TermColor;

namespace {

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;
// Input is read in chunks, as many as are ready (up to a bound, so that an endless stream still
// lets the game run), so a paste is taken in at once.
constexpr std::size_t kReadChunk = 4096;
constexpr int kChunksPerRead = 64;

constexpr char kBeginSync[] = "\x1b[?2026h";
constexpr char kEndSync[] = "\x1b[?2026l";
constexpr char kAskSync[] = "\x1b[?2026$p";  // answered by CSI ? 2026 ; state $ y

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // terminfo answers (char*)-1 for a name that is not a string capability.
  if (value == nullptr ||
      value == reinterpret_cast<const char*>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    return {};
  }
  return value;
}

// The key sequences the terminal's description gives, for the decoder's table.
std::vector<KeySequence> TerminfoSequences() {
  struct Row {
    const char* capability;
    std::uint8_t scan;
  };
  static constexpr Row kRows[] = {
      {"kcuu1", scan::kUp},      {"kcud1", scan::kDown},     {"kcub1", scan::kLeft},
      {"kcuf1", scan::kRight},   {"khome", scan::kHome},     {"kend", scan::kEnd},
      {"kpp", scan::kPgUp},      {"knp", scan::kPgDn},       {"kich1", scan::kIns},
      {"kdch1", scan::kDel},     {"kLFT5", scan::kCtrlLeft}, {"kRIT5", scan::kCtrlRight},
      {"kEND5", scan::kCtrlEnd}, {"kf1", scan::kF1},         {"kf2", scan::kF2},
      {"kf3", scan::kF3},        {"kf4", scan::kF4},         {"kf5", scan::kF5},
      {"kf6", scan::kF6},        {"kf7", scan::kF7},         {"kf8", scan::kF8},
      {"kf9", scan::kF9},        {"kf10", scan::kF10},
  };
  std::vector<KeySequence> table;
  for (const Row& row : kRows) {
    std::string bytes = Capability(row.capability);
    if (!bytes.empty()) table.push_back({bytes, {KeyEvent::Kind::kKey, ScanKey(row.scan), false}});
  }
  if (std::string f12 = Capability("kf12"); !f12.empty()) {
    table.push_back({f12, {KeyEvent::Kind::kToggleSound, {}, false}});
  }
  if (std::string enter = Capability("kent"); !enter.empty()) {
    table.push_back({enter, {KeyEvent::Kind::kKey, "\r", false}});
  }
  return table;
}

// What puts the terminal back from any state the game leaves it in, as raw bytes.
std::string RestoreBytes() {
  return kEndSync + Capability("sgr0") + Capability("cnorm") + Capability("rmkx") +
         Capability("rmcup");
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

void WriteAll(const char* bytes, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(kOutputFd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

}  // namespace

Terminal::Terminal(Clock& clock, std::function<void()> toggle_sound)
    : clock_(clock), toggle_sound_(std::move(toggle_sound)) {
  tcgetattr(kInputFd, &original_modes_);
  terminal_signals::Install();
  use_tioctl(TRUE);
  // Curses writes through a descriptor of its own, which Flush lends to the frame file.
  tty_fd_ = fcntl(kOutputFd, F_DUPFD_CLOEXEC, 3);
  const int curses_fd = fcntl(kOutputFd, F_DUPFD_CLOEXEC, 3);
  curses_out_ = curses_fd >= 0 ? fdopen(curses_fd, "w") : nullptr;
  if (curses_out_ == nullptr && curses_fd >= 0) close(curses_fd);
  screen_ = newterm(nullptr, curses_out_ != nullptr ? curses_out_ : stdout, stdin);
  if (screen_ == nullptr) {
    terminal_signals::Uninstall();
    CloseOutput();
    throw std::runtime_error("cannot take over the terminal");
  }
  set_term(screen_);
  start_color();
  use_default_colors();
  depth_ = terminal::DepthForColors(COLORS).value_or(ColorDepth::k8);
  glyphs_ = LocaleIsUtf8() ? GlyphSet::kUnicode : GlyphSet::kAscii;
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  typeahead(-1);
  leaveok(stdscr, TRUE);
  curs_set(0);

  // Ctrl-C and Ctrl-\ arrive as keys; Ctrl-Z still suspends; Ctrl-S and Ctrl-V are plain keys.
  termios modes{};
  tcgetattr(kInputFd, &modes);
  modes.c_cc[VINTR] = _POSIX_VDISABLE;
  modes.c_cc[VQUIT] = _POSIX_VDISABLE;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  modes.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
  modes.c_lflag |= ISIG;
  tcsetattr(kInputFd, TCSANOW, &modes);
  def_prog_mode();

  alternate_screen_ = !Capability("smcup").empty();
  decoder_ = terminal::KeyDecoder(TerminfoSequences(),
                                  terminal::EscapeDelaySeconds(std::getenv("ESCDELAY")));
  frame_fd_ =
      tty_fd_ >= 0 && curses_out_ != nullptr ? memfd_create("quintaro-frame", MFD_CLOEXEC) : -1;
  terminal_signals::PrepareCrashRestore(tty_fd_ >= 0 ? tty_fd_ : kOutputFd, original_modes_,
                                        RestoreBytes());
  WriteAll(kAskSync, sizeof kAskSync - 1);
  rows_ = LINES;
  cols_ = COLS;
}

Terminal::~Terminal() {
  Restore();
}

void Terminal::Restore() {
  if (restored_ || screen_ == nullptr) return;
  restored_ = true;
  keypad(stdscr, FALSE);
  curs_set(1);
  endwin();
  tcsetattr(kInputFd, TCSADRAIN, &original_modes_);
  terminal_signals::Uninstall();
  delscreen(screen_);
  screen_ = nullptr;
  CloseOutput();
}

void Terminal::CloseOutput() {
  if (curses_out_ != nullptr) std::fclose(curses_out_);
  curses_out_ = nullptr;
  for (int* fd : {&frame_fd_, &tty_fd_}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

void Terminal::Show(const Grid& grid) {
  shown_.Take(grid);
  Render();
}

void Terminal::ShowLast(const Grid& grid) {
  if (restored_ || screen_ == nullptr) return;
  Show(grid);
}

double Terminal::NextDraw(double now) const {
  if (full_redraw_) return now;  // resized or continued: drawn anew at once
  return drawn_.too_small ? kForever : shown_.NextFlip(now);
}

void Terminal::Collect(TypeAhead& queue) {
  Pump(clock_.MonotonicSeconds(), queue);
  HoldWhileTooSmall(queue);
}

void Terminal::WaitForInput(double until, WakeOnKey /*wake*/, TypeAhead& queue) {
  // What came during a hold is for the caller to look at before any further wait.
  if (HoldWhileTooSmall(queue) || queue.stop() != Stop::kNone) return;
  Pump(until, queue);
}

// Sleeps until input, a signal, `until` or the decoder's deadline (a lone Esc told from a key
// sequence), and handles whatever came.
void Terminal::Pump(double until, TypeAhead& queue) {
  double now = clock_.MonotonicSeconds();
  const double wake = std::min(until, decoder_.Deadline());
  timespec timeout{};
  timespec* timeout_ptr = nullptr;
  if (wake != kForever) {
    const double seconds = std::max(0.0, wake - now);
    timeout.tv_sec = static_cast<time_t>(seconds);
    timeout.tv_nsec = static_cast<long>((seconds - static_cast<double>(timeout.tv_sec)) * 1e9);
    timeout_ptr = &timeout;
  }
  pollfd fds[2] = {{kInputFd, POLLIN, 0}, {terminal_signals::WakeFd(), POLLIN, 0}};
  const int ready = ppoll(fds, 2, timeout_ptr, nullptr);
  now = clock_.MonotonicSeconds();
  if (ready > 0 && (fds[1].revents & POLLIN) != 0) HandleSignals();
  if (ready > 0 && (fds[0].revents & POLLIN) != 0) ReadInput(now);
  if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
      (fds[0].revents & POLLIN) == 0) {
    EndBySignal(SIGHUP);  // the terminal has gone away
  }
  decoder_.Expire(now);
  TakeEvents(queue);
}

// Reads everything that is ready, a chunk at a time, so that a flood is decoded (and what the
// queue cannot hold dropped) now rather than left in the terminal's buffer.
void Terminal::ReadInput(double now) {
  unsigned char buffer[kReadChunk];
  for (int chunk = 0; chunk < kChunksPerRead; ++chunk) {
    const ssize_t n = read(kInputFd, buffer, sizeof buffer);
    if (n == 0) EndBySignal(SIGHUP);
    if (n < 0) return;
    for (ssize_t i = 0; i < n; ++i) decoder_.Feed(buffer[i], now);
    if (static_cast<std::size_t>(n) < sizeof buffer) return;
    pollfd more{kInputFd, POLLIN, 0};
    if (poll(&more, 1, 0) <= 0 || (more.revents & POLLIN) == 0) return;
  }
}

void Terminal::TakeEvents(TypeAhead& queue) {
  while (decoder_.HasEvent()) {
    KeyEvent event = decoder_.TakeEvent();
    switch (event.kind) {
      case KeyEvent::Kind::kKey:
        queue.Type(std::move(event.key));
        break;
      case KeyEvent::Kind::kToggleSound:
        if (toggle_sound_) toggle_sound_();
        break;
      case KeyEvent::Kind::kSyncOutput:
        sync_output_ = event.supported;
        break;
    }
  }
}

void Terminal::HandleSignals() {
  for (int signo : terminal_signals::Take()) {
    switch (signo) {
      case SIGWINCH:
        UpdateSize();
        break;
      case SIGTSTP:
        Suspend();
        break;
      case SIGCONT:
        reset_prog_mode();
        KeypadOn();
        UpdateSize();
        break;
      default:
        EndBySignal(signo);
    }
  }
}

// Curses leaves the keypad's application mode off once the shell has had the terminal; the
// decoder's table is read with it on.
void Terminal::KeypadOn() {
  const std::string bytes = Capability("smkx");
  WriteAll(bytes.data(), bytes.size());
}

void Terminal::Suspend() {
  endwin();
  terminal_signals::StopSelf();
  // Continued: the next update takes the terminal over again and draws everything.
  UpdateSize();
}

void Terminal::EndBySignal(int signo) {
  Restore();
  terminal_signals::RaiseDefault(signo);
}

void Terminal::UpdateSize() {
  winsize size{};
  if (ioctl(kOutputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  rows_ = LINES;
  cols_ = COLS;
  full_redraw_ = true;
}

void Terminal::Render() {
  const double now = clock_.MonotonicSeconds();
  if (!full_redraw_ && !shown_.NeedsDraw(now)) return;
  const BlinkPhase phase = shown_.PhaseAt(now);
  Frame frame = terminal::ComposeFrame(shown_.grid(), rows_, cols_, phase, glyphs_);
  shown_.MarkDrawn(phase);
  if (!full_redraw_ && frame == drawn_) return;
  Draw(frame);
  drawn_ = std::move(frame);
}

void Terminal::Draw(const Frame& frame) {
  const bool full = full_redraw_ || frame.rows != drawn_.rows || frame.cols != drawn_.cols;
  if (full) clearok(curscr, TRUE);
  for (int row = 0; row < frame.rows; ++row) {
    for (int col = 0; col < frame.cols; ++col) {
      const TermCell& cell = frame.at(row, col);
      if (!full && cell == drawn_.at(row, col)) continue;
      int attrs = A_NORMAL;
      const short pair = PairFor(cell, attrs);
      const wchar_t text[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
      cchar_t cc{};
      setcchar(&cc, text, static_cast<attr_t>(attrs), pair, nullptr);
      mvwadd_wch(stdscr, row, col, &cc);
    }
  }
  if (frame.cursor_shown) {
    leaveok(stdscr, FALSE);
    wmove(stdscr, frame.cursor_row, frame.cursor_col);
  } else {
    leaveok(stdscr, TRUE);
  }
  wnoutrefresh(stdscr);
  const bool cursor_changed = frame.cursor_shown != drawn_.cursor_shown || full;
  Flush([&] {
    if (cursor_changed) curs_set(frame.cursor_shown ? 1 : 0);
    doupdate();
  });
  full_redraw_ = false;
}

// Curses writes a frame in many pieces (it flushes at every cursor jump), so the frame is caught
// in a memory file and reaches the terminal in one write, inside the synchronized-output
// brackets where the terminal has them. Only curses' own descriptor is moved, never the
// process's standard output, which the sound's thread may be using meanwhile.
void Terminal::Flush(const std::function<void()>& update) {
  const int curses_fd = frame_fd_ >= 0 ? fileno(curses_out_) : -1;
  if (curses_fd < 0 || dup3(frame_fd_, curses_fd, O_CLOEXEC) < 0) {
    update();
    return;
  }
  update();
  dup3(tty_fd_, curses_fd, O_CLOEXEC);
  const off_t length = lseek(frame_fd_, 0, SEEK_CUR);
  std::string bytes = sync_output_ ? kBeginSync : "";
  const std::size_t start = bytes.size();
  bytes.resize(start + static_cast<std::size_t>(std::max<off_t>(length, 0)));
  const ssize_t n = pread(frame_fd_, bytes.data() + start, bytes.size() - start, 0);
  bytes.resize(start + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
  if (sync_output_) bytes += kEndSync;
  lseek(frame_fd_, 0, SEEK_SET);
  [[maybe_unused]] int truncated = ftruncate(frame_fd_, 0);
  if (bytes.size() > start) WriteAll(bytes.data(), bytes.size());
}

short Terminal::PairFor(const TermCell& cell, int& attrs) {
  if (cell.fg == terminal::kTerminalDefault) return 0;
  const TermColor fg = terminal::ForegroundColor(cell.fg, depth_);
  const int bg = terminal::BackgroundColor(cell.bg, depth_);
  if (fg.bold) attrs |= static_cast<int>(A_BOLD);
  const int key = fg.index << 8 | bg;
  if (auto found = pairs_.find(key); found != pairs_.end()) return found->second;
  if (next_pair_ >= COLOR_PAIRS) return 0;
  const short pair = next_pair_++;
  init_pair(pair, static_cast<short>(fg.index), static_cast<short>(bg));
  pairs_.emplace(key, pair);
  return pair;
}

// The game waits, its state intact, until the terminal is large enough again. Ctrl-C ends the
// hold, and the console then ends the game. Returns whether it held.
bool Terminal::HoldWhileTooSmall(TypeAhead& queue) {
  Render();
  bool held = false;
  while (drawn_.too_small && queue.stop() == Stop::kNone) {
    held = true;
    Pump(kForever, queue);
    Render();
  }
  return held;
}

}  // namespace quintaro
