// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Turns the bytes a terminal sends into the game's key texts: characters, control keys, escape
// sequences of the cursor and function keys, and a lone Esc told apart by a short delay. The
// terminal's control strings and reports that are no key are dropped whole, in their 7-bit and
// 8-bit forms.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_types.h"

namespace quintaro::terminal {

// What one finished piece of input means.
struct KeyEvent {
  enum class Kind : std::uint8_t {
    kKey,          // a key for the game: `key` holds its key text
    kToggleSound,  // F12, taken by the front end
    kSyncOutput,   // the terminal answered whether it supports synchronized output
  };
  Kind kind = Kind::kKey;
  KeyText key;
  bool supported = false;  // for kSyncOutput

  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// A key sequence a terminal sends, and the key text it stands for ("" with kToggleSound).
struct KeySequence {
  std::string bytes;
  KeyEvent event;
};

// Once an introducer has come, the rest of its sequence, string or report is waited for this
// long after each byte, however slow the link: a slow ssh or a loaded machine splits the
// terminal's replies, and no link pauses a second inside one. Past it the rest is dropped.
inline constexpr double kSequenceBound = 1.0;

// Seconds to wait after an Esc before it counts as the Esc key: 25 ms, or ESCDELAY (in ms).
double EscapeDelaySeconds(const char* escdelay_env);

class KeyDecoder {
 public:
  // `sequences` (from the terminal's description) are tried before the common xterm forms.
  explicit KeyDecoder(std::vector<KeySequence> sequences = {}, double escape_delay = 0.025);

  // Feeds one input byte received at monotonic time `now`.
  void Feed(std::uint8_t byte, double now);
  // Settles a pending Esc whose delay has run out by `now`, or drops a sequence, string or
  // report whose rest has not come within a second of its last byte.
  void Expire(double now);
  // When Expire has something to settle, or kForever.
  double Deadline() const;

  bool HasEvent() const { return !events_.empty(); }
  // Whether `key` is among the events not yet taken.
  bool HasKey(const KeyText& key) const;
  KeyEvent TakeEvent();

 private:
  // Where the decoder stands between two bytes. Each state reads the next byte in its own
  // function, which says the state the byte leaves it in.
  enum class State : std::uint8_t {
    kGround,           // between keys
    kCharacter,        // a UTF-8 character under way
    kEscape,           // an Esc, maybe with bytes that a longer sequence of the table continues
    kSequence,         // a CSI or SS3 sequence, or a longer one of the table, under way
    kShifted,          // after SS2: the one character it shifts
    kString,           // the body of a control string
    kStringCharacter,  // a UTF-8 character in a control string's body
    kStringEscape,     // an Esc in a control string: its terminator, or a sequence after it
    kReport,           // the raw bytes of an X10 mouse report
    kReportCharacter,  // after a report's byte that may start a two-byte UTF-8 character
  };
  // The numbers of a CSI sequence that a reply's pattern reads.
  using Numbers = std::array<int, 2>;

  State Step(std::uint8_t byte);
  State Ground(std::uint8_t byte);
  State InCharacter(std::uint8_t byte);
  State InEscape(std::uint8_t byte);
  State InShifted(std::uint8_t byte);
  State InString(std::uint8_t byte);
  State InStringCharacter(std::uint8_t byte);
  State InReport(std::uint8_t byte);
  State InReportCharacter(std::uint8_t byte);

  State StartEscape(State escape);
  State StartC1(std::uint8_t code);
  State EndCharacter();
  State EndStringByC1(std::uint8_t code);
  State ControlInSequence(std::uint8_t byte, State goes_on);
  State EscapeWaits() const;
  State FinishSequence();
  State ReadMouseReport(Numbers numbers, char final_byte);
  State ReadSyncAnswer(Numbers numbers, char final_byte);
  State ReadF3OrPosition(Numbers numbers, char final_byte);
  State ReadModifiedKey(Numbers numbers, char final_byte);

  bool IsPrefixOfTable(std::string_view bytes) const;
  const KeyEvent* FindInTable(std::string_view bytes) const;
  void EmitAscii(std::uint8_t byte);
  void EmitKey(KeyText key);

  std::vector<KeySequence> table_;
  double escape_delay_;
  State state_ = State::kGround;
  double pending_since_ = 0;  // when the last byte came
  std::string pending_;       // kEscape, kSequence, kStringEscape: the sequence, from its Esc
  int report_left_ = 0;       // kReport, kReportCharacter: raw bytes still to come
  char32_t utf8_value_ = 0;   // kCharacter, kStringCharacter: the character's bits so far
  int utf8_left_ = 0;         // its continuation bytes still to come
  int utf8_length_ = 0;       // all its continuation bytes
  std::deque<KeyEvent> events_;
};

}  // namespace quintaro::terminal
