// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The key decoder as a state machine: each state reads one byte and names the next. Escape
// sequences are matched against the key table first; the complete CSI sequences it does not
// hold are read by the table of the terminal's replies, and the rest, like control strings and
// mouse reports, are dropped whole.
#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "console/cp437.h"
#include "console/devices.h"
#include "console/utf8.h"

namespace quintaro::terminal {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::uint8_t kBel = 0x07, kCtrlC = 0x03, kCan = 0x18, kSub = 0x1a;
// The 8-bit controls 0x80..0x9F stand for Esc and the byte 0x40 lower; ST is the string
// terminator.
constexpr std::uint8_t kFirstC1 = 0x80, kLastC1 = 0x9F, kSt = 0x9C;
// What follows Esc to open a control string: OSC, DCS, APC, PM and SOS.
constexpr std::string_view kStringIntroducers = "]P_^X";
// An X10 mouse report is "Esc [ M" and three raw bytes: the buttons, the column, the row. In
// the UTF-8 mouse mode each of them is one UTF-8 character of one or two bytes.
constexpr int kX10ReportBytes = 3;
// xterm's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4, Meta 8.
constexpr int kFewestModifiers = 2, kMostModifiers = 16;
// Beyond any real key's length a sequence's parameters are not kept.
constexpr std::size_t kLongestSequence = 32;

bool IsC1(std::uint32_t code) {
  return code >= kFirstC1 && code <= kLastC1;
}

KeyEvent Key(KeyText text) {
  return KeyEvent{KeyEvent::Kind::kKey, std::move(text), false};
}
KeyEvent Scan(std::uint8_t code) {
  if (code == scan::kF12) return KeyEvent{KeyEvent::Kind::kToggleSound, {}, false};
  return Key(ScanKey(code));
}

// Who sends the common sequences, in normal and application modes.
constexpr const char* kAnsiCursor =
    "xterm, rxvt, the Linux console and every VT100-like terminal, cursor keys in normal mode";
constexpr const char* kAppCursor =
    "the same terminals with the cursor keys in application mode (the game asks for it)";
constexpr const char* kXtermHomeEnd = "xterm and the terminals that copy it, normal mode";
constexpr const char* kXtermAppHomeEnd = "xterm and the terminals that copy it, application mode";
constexpr const char* kVt220Editing = "the VT220 editing keypad: xterm, the Linux console, tmux";
constexpr const char* kVt220HomeEnd = "the VT220 forms of Home and End: the Linux console, tmux";
constexpr const char* kRxvt = "rxvt and its descendants";
constexpr const char* kPfKeys = "the VT100's PF1 to PF4: xterm's F1 to F4";
constexpr const char* kVt220Function = "the VT220 function keys: xterm, rxvt, the Linux console";
constexpr const char* kOldFunction = "rxvt and older xterms, F1 to F4 in the VT220 style";
constexpr const char* kLinuxFunction = "the Linux console's F1 to F5";

// The common sequences, each row with the terminals that send it.
const std::vector<KeySequence>& CommonSequences() {
  static const std::vector<KeySequence> kTable = [] {
    struct Row {
      const char* bytes;
      std::uint8_t scan;
      const char* sent_by;
    };
    static constexpr Row kScanRows[] = {
        // The cursor and editing keys.
        {"\x1b[A", scan::kUp, kAnsiCursor},
        {"\x1b[B", scan::kDown, kAnsiCursor},
        {"\x1b[C", scan::kRight, kAnsiCursor},
        {"\x1b[D", scan::kLeft, kAnsiCursor},
        {"\x1bOA", scan::kUp, kAppCursor},
        {"\x1bOB", scan::kDown, kAppCursor},
        {"\x1bOC", scan::kRight, kAppCursor},
        {"\x1bOD", scan::kLeft, kAppCursor},
        {"\x1b[H", scan::kHome, kXtermHomeEnd},
        {"\x1b[F", scan::kEnd, kXtermHomeEnd},
        {"\x1bOH", scan::kHome, kXtermAppHomeEnd},
        {"\x1bOF", scan::kEnd, kXtermAppHomeEnd},
        {"\x1b[1~", scan::kHome, kVt220HomeEnd},
        {"\x1b[4~", scan::kEnd, kVt220HomeEnd},
        {"\x1b[7~", scan::kHome, kRxvt},
        {"\x1b[8~", scan::kEnd, kRxvt},
        {"\x1b[2~", scan::kIns, kVt220Editing},
        {"\x1b[3~", scan::kDel, kVt220Editing},
        {"\x1b[5~", scan::kPgUp, kVt220Editing},
        {"\x1b[6~", scan::kPgDn, kVt220Editing},
        {"\x1bOd", scan::kCtrlLeft, kRxvt},
        {"\x1bOc", scan::kCtrlRight, kRxvt},
        {"\x1b[8^", scan::kCtrlEnd, kRxvt},
        // The function keys; F12 is taken by the front end, never by the game.
        {"\x1bOP", scan::kF1, kPfKeys},
        {"\x1bOQ", scan::kF2, kPfKeys},
        {"\x1bOR", scan::kF3, kPfKeys},
        {"\x1bOS", scan::kF4, kPfKeys},
        {"\x1b[11~", scan::kF1, kOldFunction},
        {"\x1b[12~", scan::kF2, kOldFunction},
        {"\x1b[13~", scan::kF3, kOldFunction},
        {"\x1b[14~", scan::kF4, kOldFunction},
        {"\x1b[15~", scan::kF5, kVt220Function},
        {"\x1b[17~", scan::kF6, kVt220Function},
        {"\x1b[18~", scan::kF7, kVt220Function},
        {"\x1b[19~", scan::kF8, kVt220Function},
        {"\x1b[20~", scan::kF9, kVt220Function},
        {"\x1b[21~", scan::kF10, kVt220Function},
        {"\x1b[23~", scan::kF11, kVt220Function},
        {"\x1b[24~", scan::kF12, kVt220Function},
        {"\x1b[[A", scan::kF1, kLinuxFunction},
        {"\x1b[[B", scan::kF2, kLinuxFunction},
        {"\x1b[[C", scan::kF3, kLinuxFunction},
        {"\x1b[[D", scan::kF4, kLinuxFunction},
        {"\x1b[[E", scan::kF5, kLinuxFunction},
    };
    std::vector<KeySequence> table;
    for (const Row& row : kScanRows) table.push_back({row.bytes, Scan(row.scan)});
    // The keypad's characters, its Enter and its equals sign: the VT100 keypad in application
    // mode (xterm, rxvt).
    static constexpr std::string_view kKeypad = "jklmnopqrstuvwxy";
    static constexpr std::string_view kKeypadChars = "*+,-./0123456789";
    for (std::size_t i = 0; i < kKeypad.size(); ++i) {
      table.push_back({std::string{kEsc, 'O', kKeypad[i]}, Key(KeyText(1, kKeypadChars[i]))});
    }
    table.push_back({"\x1bOM", Key("\r")});
    table.push_back({"\x1bOX", Key("=")});
    return table;
  }();
  return kTable;
}

// The scan code a key has with Ctrl held, where the game tells it apart.
std::uint8_t WithCtrl(std::uint8_t code) {
  switch (code) {
    case scan::kLeft:
      return scan::kCtrlLeft;
    case scan::kRight:
      return scan::kCtrlRight;
    case scan::kEnd:
      return scan::kCtrlEnd;
    case scan::kHome:
      return scan::kCtrlHome;
    case scan::kPgUp:
      return scan::kCtrlPgUp;
    case scan::kPgDn:
      return scan::kCtrlPgDn;
    default:
      return code;
  }
}

// Whether a complete CSI `sequence` fits a reply's `pattern`, in which "#" stands for a number
// (its digits, none read as 0, as a terminal leaves out a default) and "*" for any byte; the
// numbers read go to `numbers`.
bool Matches(std::string_view pattern, std::string_view sequence, std::array<int, 2>& numbers) {
  std::size_t count = 0;
  for (const char p : pattern) {
    if (p == '#') {
      const std::size_t digits =
          std::min(sequence.find_first_not_of("0123456789"), sequence.size());
      int value = 0;  // left 0 where the digits overflow
      std::from_chars(sequence.data(), sequence.data() + digits, value);
      numbers.at(count++) = value;
      sequence.remove_prefix(digits);
      continue;
    }
    if (sequence.empty() || (p != '*' && sequence.front() != p)) return false;
    sequence.remove_prefix(1);
  }
  return sequence.empty();
}

}  // namespace

double EscapeDelaySeconds(const char* escdelay_env) {
  constexpr double kDefault = 0.025;
  if (escdelay_env == nullptr || *escdelay_env == '\0') return kDefault;
  char* end = nullptr;
  long ms = std::strtol(escdelay_env, &end, 10);
  if (*end != '\0' || ms < 0 || ms > 10000) return kDefault;
  return static_cast<double>(ms) / 1000.0;
}

KeyDecoder::KeyDecoder(std::vector<KeySequence> sequences, double escape_delay)
    : table_(std::move(sequences)), escape_delay_(escape_delay) {
  // Only escape sequences belong in the table: anything else would shadow a typed character.
  std::erase_if(table_,
                [](const KeySequence& s) { return s.bytes.size() < 2 || s.bytes[0] != kEsc; });
  const auto& common = CommonSequences();
  table_.insert(table_.end(), common.begin(), common.end());
}

KeyEvent KeyDecoder::TakeEvent() {
  KeyEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

bool KeyDecoder::HasKey(const KeyText& key) const {
  return std::ranges::any_of(
      events_, [&](const KeyEvent& e) { return e.kind == KeyEvent::Kind::kKey && e.key == key; });
}

double KeyDecoder::Deadline() const {
  switch (state_) {
    case State::kGround:
    case State::kCharacter:
      return kForever;
    case State::kEscape:
      return pending_since_ + escape_delay_;
    default:
      return pending_since_ + kSequenceBound;
  }
}

void KeyDecoder::Feed(std::uint8_t byte, double now) {
  Expire(now);
  pending_since_ = now;
  state_ = Step(byte);
}

// The one transition: the state's reader takes the byte and names the state it leaves.
KeyDecoder::State KeyDecoder::Step(std::uint8_t byte) {
  switch (state_) {
    case State::kGround:
      return Ground(byte);
    case State::kCharacter:
      return InCharacter(byte);
    case State::kEscape:
    case State::kSequence:
    case State::kStringEscape:
      return InEscape(byte);
    case State::kShifted:
      return InShifted(byte);
    case State::kString:
      return InString(byte);
    case State::kStringCharacter:
      return InStringCharacter(byte);
    case State::kReport:
      return InReport(byte);
    case State::kReportCharacter:
      return InReportCharacter(byte);
  }
  return State::kGround;
}

// What the delay settles: a lone Esc, or Esc and one more key typed quickly after it, is the
// Esc key; a sequence, string or report whose rest has not come is unknown input, dropped.
void KeyDecoder::Expire(double now) {
  if (now < Deadline()) return;
  const State cut_state = std::exchange(state_, State::kGround);
  if (cut_state != State::kEscape && cut_state != State::kSequence) return;
  const std::string cut = std::move(pending_);
  pending_.clear();
  if (const KeyEvent* event = FindInTable(cut)) {
    events_.push_back(*event);
  } else if (cut_state == State::kEscape) {
    EmitKey(KeyText(1, kEsc));
    if (cut.size() == 2) state_ = Ground(static_cast<std::uint8_t>(cut[1]));
  }
}

KeyDecoder::State KeyDecoder::Ground(std::uint8_t byte) {
  if (byte == kEsc) return StartEscape(State::kEscape);
  if (byte < 0x80) {
    EmitAscii(byte);
    return State::kGround;
  }
  // Where no character is under way, a byte that could only continue one is an 8-bit control.
  if (IsC1(byte)) return StartC1(byte);
  // A byte above 127 that cannot start a character is ignored.
  const std::optional<Utf8Lead> lead = Utf8LeadOf(byte);
  if (!lead) return State::kGround;
  utf8_value_ = lead->bits;
  utf8_left_ = utf8_length_ = lead->continuations;
  return State::kCharacter;
}

// A broken character is dropped; the byte that broke it starts afresh.
KeyDecoder::State KeyDecoder::InCharacter(std::uint8_t byte) {
  if (!IsUtf8Continuation(byte)) return Ground(byte);
  utf8_value_ = AddUtf8Continuation(utf8_value_, byte);
  return --utf8_left_ == 0 ? EndCharacter() : State::kCharacter;
}

KeyDecoder::State KeyDecoder::EndCharacter() {
  if (!IsWellFormedUtf8(utf8_value_, utf8_length_)) return State::kGround;
  // U+0080..U+009F are the 8-bit controls written in UTF-8.
  if (IsC1(utf8_value_)) return StartC1(static_cast<std::uint8_t>(utf8_value_));
  if (const std::optional<std::uint8_t> code = TypedCharacterToCp437(utf8_value_))
    EmitKey(KeyText(1, static_cast<char>(*code)));
  return State::kGround;
}

// `escape` is kEscape for an Esc that may be the Esc key, kStringEscape for one in a string.
KeyDecoder::State KeyDecoder::StartEscape(State escape) {
  pending_.assign(1, kEsc);
  return escape;
}

// An 8-bit control does what Esc and its 7-bit letter do, except that it never stands for the
// Esc key: CSI and SS3 start a sequence, SS2 shifts a character, the string introducers open a
// string, and the rest (ST outside a string among them) are dropped.
KeyDecoder::State KeyDecoder::StartC1(std::uint8_t code) {
  const char kind = static_cast<char>(code - 0x40);
  if (kind == '[' || kind == 'O') {
    pending_ = {kEsc, kind};
    return State::kSequence;
  }
  if (kind == 'N') return State::kShifted;
  if (kStringIntroducers.find(kind) != std::string_view::npos) return State::kString;
  return State::kGround;
}

// The Esc delay tells the Esc key (and Esc before a key, Alt held) from an introducer; once
// CSI or SS3 has come within it, or an 8-bit control, or the Esc of a string's terminator,
// what follows belongs to the sequence, which waits for its rest up to the bound.
KeyDecoder::State KeyDecoder::EscapeWaits() const {
  if (state_ == State::kSequence || pending_[1] == '[' || pending_[1] == 'O')
    return State::kSequence;
  return State::kEscape;
}

KeyDecoder::State KeyDecoder::InEscape(std::uint8_t byte) {
  const bool ends_string = state_ == State::kStringEscape;
  if (pending_.size() >= 2 && byte < 0x20) return ControlInSequence(byte, state_);
  pending_.push_back(static_cast<char>(byte));
  if (ends_string && byte == '\\') return State::kGround;  // Esc \ is the string terminator
  if (IsPrefixOfTable(pending_)) return EscapeWaits();
  if (const KeyEvent* event = FindInTable(pending_)) {
    events_.push_back(*event);
    return State::kGround;
  }
  const char kind = pending_[1];
  if (pending_.size() == 2 && kind != '[') {
    if (kStringIntroducers.find(kind) != std::string_view::npos) return State::kString;
    // Esc followed by a key that starts no sequence: the Esc key, then that key. An Esc that
    // closed a control string is no key.
    if (!ends_string) EmitKey(KeyText(1, kEsc));
    return Ground(byte);
  }
  if (byte >= 0x20 && byte <= 0x3F) {
    // Parameters and intermediates. Beyond any real key's length the sequence is kept short and
    // marked (a control byte never stands there) so that it is dropped when it ends.
    if (pending_.size() > kLongestSequence)
      pending_ = std::string{kEsc, kind, '\x01', pending_.back()};
    return EscapeWaits();
  }
  if (byte >= 0x40 && byte <= 0x7E) {
    // A final byte: an SS3 sequence with parameters that the table does not hold is dropped.
    return kind == '[' ? FinishSequence() : State::kGround;
  }
  // DEL or a high byte breaking into a sequence.
  return Ground(byte);
}

// The character after SS2 is shifted into another set: no key.
KeyDecoder::State KeyDecoder::InShifted(std::uint8_t byte) {
  if (byte < 0x20) return ControlInSequence(byte, State::kShifted);
  if (byte < 0x7f) return State::kGround;
  return Ground(byte);
}

// A control byte inside a sequence or report: Esc starts a new sequence, CAN and SUB cancel it,
// and any other is a key typed meanwhile, the sequence going on after it in `goes_on`.
KeyDecoder::State KeyDecoder::ControlInSequence(std::uint8_t byte, State goes_on) {
  if (byte == kEsc) return StartEscape(State::kEscape);
  if (byte == kCan || byte == kSub) return State::kGround;
  EmitAscii(byte);
  return goes_on;
}

// A control string's body is dropped up to BEL, Esc \ or ST (or Esc or an 8-bit control
// starting a new sequence), CAN or SUB. A Ctrl-C is never swallowed by one. The body's UTF-8
// text is followed only to tell its continuation bytes from 8-bit controls, raw or in UTF-8.
KeyDecoder::State KeyDecoder::InString(std::uint8_t byte) {
  if (byte >= 0x80) {
    if (IsC1(byte)) return EndStringByC1(byte);
    const std::optional<Utf8Lead> lead = Utf8LeadOf(byte);
    if (!lead) return State::kString;
    utf8_value_ = lead->bits;
    utf8_left_ = lead->continuations;
    return State::kStringCharacter;
  }
  switch (byte) {
    case kBel:
    case kCan:
    case kSub:
      return State::kGround;
    case kEsc:
      return StartEscape(State::kStringEscape);
    case kCtrlC:
      EmitKey(KeyText(1, static_cast<char>(kCtrlC)));
      return State::kString;
    default:
      return State::kString;
  }
}

KeyDecoder::State KeyDecoder::InStringCharacter(std::uint8_t byte) {
  if (!IsUtf8Continuation(byte)) return InString(byte);
  utf8_value_ = AddUtf8Continuation(utf8_value_, byte);
  if (--utf8_left_ > 0) return State::kStringCharacter;
  return IsC1(utf8_value_) ? EndStringByC1(static_cast<std::uint8_t>(utf8_value_)) : State::kString;
}

KeyDecoder::State KeyDecoder::EndStringByC1(std::uint8_t code) {
  return code == kSt ? State::kGround : StartC1(code);
}

// The raw bytes of an X10 mouse report are 32 and more, and a two-byte UTF-8 character counts
// as one of them; a control byte is typed meanwhile.
KeyDecoder::State KeyDecoder::InReport(std::uint8_t byte) {
  if (byte < 0x20) return ControlInSequence(byte, State::kReport);
  --report_left_;
  if (IsUtf8TwoByteLead(byte)) return State::kReportCharacter;
  return report_left_ > 0 ? State::kReport : State::kGround;
}

KeyDecoder::State KeyDecoder::InReportCharacter(std::uint8_t byte) {
  if (IsUtf8Continuation(byte)) return report_left_ > 0 ? State::kReport : State::kGround;
  return report_left_ > 0 ? InReport(byte) : Ground(byte);
}

void KeyDecoder::EmitAscii(std::uint8_t byte) {
  switch (byte) {
    case 0:
      return;  // Ctrl-@ has no key text
    case '\n':
    case '\r':
      return EmitKey("\r");
    case 0x7f:
    case '\b':
      return EmitKey("\b");
    default:
      return EmitKey(KeyText(1, static_cast<char>(byte)));
  }
}

void KeyDecoder::EmitKey(KeyText key) {
  events_.push_back(Key(std::move(key)));
}

const KeyEvent* KeyDecoder::FindInTable(std::string_view bytes) const {
  for (const KeySequence& s : table_) {
    if (s.bytes == bytes) return &s.event;
  }
  return nullptr;
}

bool KeyDecoder::IsPrefixOfTable(std::string_view bytes) const {
  for (const KeySequence& s : table_) {
    if (s.bytes.size() > bytes.size() && s.bytes.starts_with(bytes)) return true;
  }
  return false;
}

// A complete CSI sequence the key table does not hold: one of the terminal's replies, read by
// the first row whose pattern it fits, or unknown input, dropped.
KeyDecoder::State KeyDecoder::FinishSequence() {
  struct Reply {
    std::string_view pattern;
    State (KeyDecoder::*read)(Numbers numbers, char final_byte);
  };
  static constexpr Reply kReplies[] = {
      // xterm's X10 mouse mode, and the UTF-8 form of it: three raw bytes follow.
      {"\x1b[M", &KeyDecoder::ReadMouseReport},
      // The answer (DECRPM) to the game's question whether synchronized output is supported,
      // from the terminals that know the mode.
      {"\x1b[?2026;#$y", &KeyDecoder::ReadSyncAnswer},
      // xterm sends F3 with modifiers as CSI 1;m R, the very form of the cursor-position report
      // (CPR) on row 1 that a terminal sends unasked after a resize.
      {"\x1b[#;#R", &KeyDecoder::ReadF3OrPosition},
      // xterm's keys with modifiers, copied by most terminals since: CSI 1;m and a letter for
      // the cursor keys and F1 to F4, CSI n;m ~ for the editing and function keys.
      {"\x1b[#;#*", &KeyDecoder::ReadModifiedKey},
  };
  const std::string sequence = std::move(pending_);
  pending_.clear();
  for (const Reply& reply : kReplies) {
    Numbers numbers{};
    if (Matches(reply.pattern, sequence, numbers))
      return (this->*reply.read)(numbers, sequence.back());
  }
  return State::kGround;
}

KeyDecoder::State KeyDecoder::ReadMouseReport(Numbers /*numbers*/, char /*final_byte*/) {
  report_left_ = kX10ReportBytes;
  return State::kReport;
}

KeyDecoder::State KeyDecoder::ReadSyncAnswer(Numbers numbers, char /*final_byte*/) {
  const int mode_state = numbers[0];
  events_.push_back(KeyEvent{KeyEvent::Kind::kSyncOutput, {}, mode_state >= 1 && mode_state <= 3});
  return State::kGround;
}

// Only xterm's modifier values are taken as the key; a position report is dropped.
KeyDecoder::State KeyDecoder::ReadF3OrPosition(Numbers numbers, char final_byte) {
  if (numbers[1] < kFewestModifiers || numbers[1] > kMostModifiers) return State::kGround;
  return ReadModifiedKey(numbers, final_byte);
}

// The key is the table's key of the same sequence without modifiers; of the modifiers the game
// tells only Ctrl apart, and only on the keys that have a scan code with it.
KeyDecoder::State KeyDecoder::ReadModifiedKey(Numbers numbers, char final_byte) {
  std::string plain{kEsc, '['};
  if (final_byte == '~')
    plain += std::to_string(numbers[0]);
  else if (numbers[0] != 1)
    return State::kGround;
  plain += final_byte;
  const KeyEvent* event = FindInTable(plain);
  if (event == nullptr && final_byte != '~')
    event = FindInTable(std::string{kEsc, 'O', final_byte});
  if (event == nullptr) return State::kGround;
  const bool ctrl = ((numbers[1] - 1) & 4) != 0;
  if (ctrl && event->kind == KeyEvent::Kind::kKey && event->key.size() == 2) {
    events_.push_back(Scan(WithCtrl(static_cast<std::uint8_t>(event->key[1]))));
  } else {
    events_.push_back(*event);
  }
  return State::kGround;
}

}  // namespace quintaro::terminal
