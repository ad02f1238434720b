// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The key probe: run it in the terminal where a key misbehaves and press the key. Each line shows
// the bytes the terminal sent and what the game's key decoder made of them, read with the same
// terminfo table, keypad mode and Esc delay as the game. Ctrl-C ends it.
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "console/devices.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminfo_keys.h"

namespace {

using quintaro::KeyText;
using quintaro::terminal::KeyDecoder;
using quintaro::terminal::KeyEvent;

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Bytes as hex, with the printable ones beside them: "1b 5b 41  (Esc [ A)".
std::string Bytes(std::string_view bytes) {
  std::string hex, text;
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    char code[4];
    std::snprintf(code, sizeof code, "%02x", c);
    if (!hex.empty()) hex += ' ';
    hex += code;
    if (!text.empty()) text += ' ';
    if (c == 0x1b) {
      text += "Esc";
    } else if (c < 0x20) {
      text += '^';
      text += static_cast<char>(c + 0x40);
    } else if (c < 0x7f) {
      text += static_cast<char>(c);
    } else {
      text += '.';
    }
  }
  return hex + "  (" + text + ")";
}

// A key text as the game reads it: a character (code page 437 code) or a scan code.
std::string Key(const KeyText& key) {
  char line[48];
  if (key.size() == 2 && key[0] == '\0') {
    std::snprintf(line, sizeof line, "scan code %d", static_cast<unsigned char>(key[1]));
  } else if (key.size() == 1) {
    const auto c = static_cast<unsigned char>(key[0]);
    if (c >= 0x20 && c < 0x7f) {
      std::snprintf(line, sizeof line, "character '%c' (%d)", c, c);
    } else {
      std::snprintf(line, sizeof line, "character %d", c);
    }
  } else {
    std::snprintf(line, sizeof line, "key text of %zu bytes", key.size());
  }
  return line;
}

std::string Event(const KeyEvent& event) {
  switch (event.kind) {
    case KeyEvent::Kind::kKey:
      return Key(event.key);
    case KeyEvent::Kind::kToggleSound:
      return "F12: the sound on or off";
    case KeyEvent::Kind::kSyncOutput:
      return std::string("the terminal's answer on synchronized output: ") +
             (event.supported ? "has it" : "lacks it");
  }
  return {};
}

void Say(const std::string& line) {
  // Raw mode: the line ends with a carriage return of its own.
  std::fputs((line + "\r\n").c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main() {
  int error = 0;
  if (!isatty(STDIN_FILENO) || setupterm(nullptr, STDOUT_FILENO, &error) != 0) {
    std::fprintf(stderr, "key_probe: needs an interactive terminal with a terminfo entry\n");
    return 1;
  }
  const char* term = std::getenv("TERM");
  const double escape_delay = quintaro::terminal::EscapeDelaySeconds(std::getenv("ESCDELAY"));
  std::printf("TERM=%s, Esc delay %.0f ms (ESCDELAY=%s)\n", term ? term : "",
              std::round(escape_delay * 1000),
              std::getenv("ESCDELAY") ? std::getenv("ESCDELAY") : "unset");
  std::printf("The entry's keys, tried before the common xterm forms:\n");
  for (const quintaro::terminal::TerminfoKey& key : quintaro::terminal::TerminfoKeys()) {
    std::printf("  %-6s %-28s %s\n", key.capability, Bytes(key.sequence.bytes).c_str(),
                Event(key.sequence.event).c_str());
  }
  std::printf("Press keys, one line each; Ctrl-C ends.\n");
  std::fflush(stdout);

  termios original{};
  tcgetattr(STDIN_FILENO, &original);
  termios raw = original;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN | ISIG);
  // Carriage returns as the game gets them, whatever the terminal was set to do with them.
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  const std::string keypad_on = quintaro::terminal::TerminfoString("smkx");
  std::fputs(keypad_on.c_str(), stdout);
  std::fflush(stdout);

  KeyDecoder decoder(quintaro::terminal::TerminfoSequences(), escape_delay);
  std::string sent;  // the bytes since the last line
  bool done = false;
  while (!done) {
    const double deadline = decoder.Deadline();
    int timeout_ms = -1;
    if (std::isfinite(deadline))
      timeout_ms = static_cast<int>(std::max(0.0, std::ceil((deadline - Now()) * 1000)));
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    const int ready = poll(&input, 1, timeout_ms);
    if (ready > 0) {
      char buffer[256];
      const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
      if (got <= 0) break;
      const double now = Now();
      for (ssize_t i = 0; i < got; ++i) {
        sent += buffer[i];
        decoder.Feed(static_cast<std::uint8_t>(buffer[i]), now);
      }
    } else {
      decoder.Expire(Now());
    }
    if (!decoder.HasEvent()) {
      // Bytes the decoder has settled without a key (a report, a control string) are dropped.
      if (!sent.empty() && !std::isfinite(decoder.Deadline())) {
        Say(Bytes(sent) + "  ->  nothing (dropped)");
        sent.clear();
      }
      continue;
    }
    std::string line = Bytes(sent) + "  ->";
    while (decoder.HasEvent()) {
      const KeyEvent event = decoder.TakeEvent();
      line += "  " + Event(event);
      if (event.kind == KeyEvent::Kind::kKey && event.key == "\x03") done = true;
    }
    Say(line);
    sent.clear();
  }

  std::fputs(quintaro::terminal::TerminfoString("rmkx").c_str(), stdout);
  std::fflush(stdout);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &original);
  return 0;
}
