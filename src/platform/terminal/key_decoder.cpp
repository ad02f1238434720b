// The key decoder: plain bytes, UTF-8, and escape sequences matched against a table first and
// then read by the CSI and SS3 grammar, so that unknown sequences, control strings and mouse
// reports are dropped whole.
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
constexpr std::string_view kX10Report = "\x1b[M";
constexpr int kX10ReportBytes = 3;
// xterm's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4, Meta 8.
constexpr int kFewestModifiers = 2, kMostModifiers = 16;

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

// The common xterm, vt220, rxvt and Linux console forms, in normal and application modes.
const std::vector<KeySequence>& CommonSequences() {
  static const std::vector<KeySequence> kTable = [] {
    struct Row {
      const char* bytes;
      std::uint8_t scan;
    };
    static constexpr Row kScanRows[] = {
        // The cursor and editing keys.
        {"\x1b[A", scan::kUp},
        {"\x1b[B", scan::kDown},
        {"\x1b[C", scan::kRight},
        {"\x1b[D", scan::kLeft},
        {"\x1bOA", scan::kUp},
        {"\x1bOB", scan::kDown},
        {"\x1bOC", scan::kRight},
        {"\x1bOD", scan::kLeft},
        {"\x1b[H", scan::kHome},
        {"\x1b[F", scan::kEnd},
        {"\x1bOH", scan::kHome},
        {"\x1bOF", scan::kEnd},
        {"\x1b[1~", scan::kHome},
        {"\x1b[4~", scan::kEnd},
        {"\x1b[7~", scan::kHome},
        {"\x1b[8~", scan::kEnd},
        {"\x1b[2~", scan::kIns},
        {"\x1b[3~", scan::kDel},
        {"\x1b[5~", scan::kPgUp},
        {"\x1b[6~", scan::kPgDn},
        {"\x1bOd", scan::kCtrlLeft},
        {"\x1bOc", scan::kCtrlRight},
        {"\x1b[8^", scan::kCtrlEnd},
        // The function keys; F12 is taken by the front end, never by the game.
        {"\x1bOP", scan::kF1},
        {"\x1bOQ", scan::kF2},
        {"\x1bOR", scan::kF3},
        {"\x1bOS", scan::kF4},
        {"\x1b[11~", scan::kF1},
        {"\x1b[12~", scan::kF2},
        {"\x1b[13~", scan::kF3},
        {"\x1b[14~", scan::kF4},
        {"\x1b[15~", scan::kF5},
        {"\x1b[17~", scan::kF6},
        {"\x1b[18~", scan::kF7},
        {"\x1b[19~", scan::kF8},
        {"\x1b[20~", scan::kF9},
        {"\x1b[21~", scan::kF10},
        {"\x1b[23~", scan::kF11},
        {"\x1b[24~", scan::kF12},
        {"\x1b[[A", scan::kF1},
        {"\x1b[[B", scan::kF2},
        {"\x1b[[C", scan::kF3},
        {"\x1b[[D", scan::kF4},
        {"\x1b[[E", scan::kF5},
    };
    std::vector<KeySequence> table;
    for (const Row& row : kScanRows) table.push_back({row.bytes, Scan(row.scan)});
    // The keypad in application mode sends its characters as SS3 sequences.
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

std::vector<int> CsiParameters(std::string_view params) {
  std::vector<int> values;
  while (true) {
    std::size_t end = params.find(';');
    std::string_view field = params.substr(0, end);
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    values.push_back(value);
    if (end == std::string_view::npos) return values;
    params.remove_prefix(end + 1);
  }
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
  if (in_string_ || report_left_ > 0 || report_in_character_)
    return pending_since_ + kSequenceBound;
  if (pending_.empty()) return kForever;
  return pending_since_ + (Introduced() ? kSequenceBound : escape_delay_);
}

// The Esc delay tells the Esc key (and Esc before a key, Alt held) from an introducer; once
// CSI or SS3 has come within it, or an 8-bit control, which is never the Esc key, or the Esc
// of a string's terminator, what follows belongs to the sequence.
bool KeyDecoder::Introduced() const {
  if (escape_ends_string_ || pending_is_c1_) return true;
  return pending_.size() >= 2 && (pending_[1] == '[' || pending_[1] == 'O');
}

void KeyDecoder::Feed(std::uint8_t byte, double now) {
  Expire(now);
  pending_since_ = now;
  if (in_string_) return FeedString(byte);
  if ((report_left_ > 0 || report_in_character_) && FeedReport(byte)) return;
  if (!pending_.empty()) return FeedEscape(byte);
  if (byte == kEsc) return StartEscape(false);
  FeedPlain(byte);
}

void KeyDecoder::StartEscape(bool ends_string) {
  utf8_left_ = 0;
  pending_.assign(1, kEsc);
  escape_ends_string_ = ends_string;
  pending_is_c1_ = false;
}

// An 8-bit control does what Esc and its 7-bit letter do, except that it never stands for the
// Esc key: CSI, SS3 and SS2 start a sequence, the string introducers a string, and the rest
// (ST outside a string among them) are dropped.
void KeyDecoder::FeedC1(std::uint8_t code) {
  const char kind = static_cast<char>(code - 0x40);
  if (kind == '[' || kind == 'O' || kind == 'N') {
    StartEscape(false);
    pending_ += kind;
    pending_is_c1_ = true;
    return;
  }
  if (kStringIntroducers.find(kind) != std::string_view::npos) {
    pending_.clear();
    utf8_left_ = 0;
    in_string_ = true;
  }
}

void KeyDecoder::Expire(double now) {
  if (now < Deadline()) return;
  // A pause ends a control string or a report as it ends an escape sequence.
  in_string_ = false;
  report_left_ = 0;
  report_in_character_ = false;
  if (pending_.empty()) return;
  const bool introduced = Introduced();
  std::string cut = std::move(pending_);
  pending_.clear();
  pending_is_c1_ = false;
  if (std::exchange(escape_ends_string_, false)) return;  // that Esc belonged to the string
  if (const KeyEvent* event = FindInTable(cut)) {
    events_.push_back(*event);
  } else if (!introduced) {
    // A lone Esc, or Esc and one more key typed quickly after it.
    EmitKey(KeyText(1, kEsc));
    if (cut.size() == 2) FeedPlain(static_cast<std::uint8_t>(cut[1]));
  }
  // A sequence cut short is unknown input: dropped.
}

void KeyDecoder::FeedPlain(std::uint8_t byte) {
  if (utf8_left_ > 0 || byte >= 0x80) return FeedUtf8(byte);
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

void KeyDecoder::FeedUtf8(std::uint8_t byte) {
  if (utf8_left_ > 0) {
    if (IsUtf8Continuation(byte)) {
      utf8_value_ = AddUtf8Continuation(utf8_value_, byte);
      if (--utf8_left_ == 0) EmitCharacter(utf8_value_);
      return;
    }
    utf8_left_ = 0;  // a broken character is dropped; the byte starts afresh
    return FeedPlain(byte);
  }
  // Where no character is under way, a byte that could only continue one is an 8-bit control.
  if (IsC1(byte)) return FeedC1(byte);
  StartUtf8(byte);
}

// A byte above 127 that cannot start a character is ignored.
void KeyDecoder::StartUtf8(std::uint8_t byte) {
  if (const std::optional<Utf8Lead> lead = Utf8LeadOf(byte)) {
    utf8_value_ = lead->bits;
    utf8_left_ = utf8_length_ = lead->continuations;
  }
}

void KeyDecoder::EmitCharacter(char32_t ch) {
  if (!IsWellFormedUtf8(ch, utf8_length_)) return;
  // U+0080..U+009F are the 8-bit controls written in UTF-8.
  if (IsC1(ch)) return FeedC1(static_cast<std::uint8_t>(ch));
  const std::optional<std::uint8_t> code = TypedCharacterToCp437(ch);
  if (!code) return;
  EmitKey(KeyText(1, static_cast<char>(*code)));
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

void KeyDecoder::FeedEscape(std::uint8_t byte) {
  const bool ends_string = std::exchange(escape_ends_string_, false);
  if (pending_.size() >= 2 && byte < 0x20) return FeedControlInSequence(byte);
  if (pending_is_c1_ && pending_[1] == 'N' && byte < 0x7f) {
    pending_.clear();  // SS2 shifts the one character after it: no key
    return;
  }
  pending_.push_back(static_cast<char>(byte));
  if (ends_string && byte == '\\') {
    pending_.clear();  // Esc \ is the string terminator
    return;
  }
  const bool longer_known = IsPrefixOfTable(pending_);
  if (!longer_known) {
    if (const KeyEvent* event = FindInTable(pending_)) {
      events_.push_back(*event);
      pending_.clear();
      return;
    }
  }
  if (longer_known) return;
  const char kind = pending_[1];
  if (pending_.size() == 2 && kind != '[') {
    pending_.clear();
    if (kStringIntroducers.find(kind) != std::string_view::npos) {
      in_string_ = true;
      return;
    }
    // Esc followed by a key that starts no sequence: the Esc key, then that key. An Esc that
    // closed a control string is no key.
    if (!ends_string) EmitKey(KeyText(1, kEsc));
    if (byte == kEsc) return StartEscape(false);
    return FeedPlain(byte);
  }
  constexpr std::size_t kLongestSequence = 32;
  if (byte >= 0x20 && byte <= 0x3F) {
    // Parameters and intermediates. Beyond any real key's length the sequence is kept short and
    // marked (a control byte never stands there) so that it is dropped when it ends.
    if (pending_.size() > kLongestSequence)
      pending_ = std::string{kEsc, kind, '\x01', pending_.back()};
    return;
  }
  if (byte >= 0x40 && byte <= 0x7E) {
    if (kind == '[') return FinishSequence();
    pending_.clear();  // an SS3 sequence with parameters that the table does not hold
    return;
  }
  // DEL or a high byte breaking into a sequence.
  pending_.clear();
  FeedPlain(byte);
}

// A control byte inside a sequence or report: Esc starts a new sequence, CAN and SUB cancel it,
// and any other is a key typed meanwhile, the sequence going on after it.
void KeyDecoder::FeedControlInSequence(std::uint8_t byte) {
  if (byte == kEsc || byte == kCan || byte == kSub) {
    pending_.clear();
    report_left_ = 0;
    report_in_character_ = false;
    if (byte == kEsc) StartEscape(false);
    return;
  }
  FeedPlain(byte);
}

// A control string's body is dropped up to BEL, Esc \ or ST (or Esc or an 8-bit control
// starting a new sequence), CAN or SUB. A Ctrl-C is never swallowed by one.
void KeyDecoder::FeedString(std::uint8_t byte) {
  if (byte >= 0x80) return FeedStringHighByte(byte);
  utf8_left_ = 0;
  switch (byte) {
    case kBel:
    case kCan:
    case kSub:
      in_string_ = false;
      return;
    case kEsc:
      in_string_ = false;
      return StartEscape(true);
    case kCtrlC:
      return EmitKey(KeyText(1, static_cast<char>(kCtrlC)));
    default:
      return;
  }
}

// The body's UTF-8 text is followed only to tell its continuation bytes from 8-bit controls,
// raw or written in UTF-8.
void KeyDecoder::FeedStringHighByte(std::uint8_t byte) {
  if (utf8_left_ > 0 && (byte & 0xC0) == 0x80) {
    utf8_value_ = (utf8_value_ << 6) | (byte & 0x3Fu);
    if (--utf8_left_ == 0 && IsC1(utf8_value_))
      EndStringByC1(static_cast<std::uint8_t>(utf8_value_));
    return;
  }
  utf8_left_ = 0;
  if (IsC1(byte)) return EndStringByC1(byte);
  StartUtf8(byte);
}

void KeyDecoder::EndStringByC1(std::uint8_t code) {
  in_string_ = false;
  if (code != kSt) FeedC1(code);
}

// The raw bytes of an X10 mouse report are 32 and more, and a two-byte UTF-8 character counts
// as one of them; a control byte is typed meanwhile. False when the byte is past the report.
bool KeyDecoder::FeedReport(std::uint8_t byte) {
  if (std::exchange(report_in_character_, false) && IsUtf8Continuation(byte)) return true;
  if (report_left_ == 0) return false;
  if (byte < 0x20) {
    FeedControlInSequence(byte);
    return true;
  }
  --report_left_;
  report_in_character_ = byte >= 0xC2 && byte <= 0xDF;
  return true;
}

// A complete CSI sequence the table does not hold: modified keys and the terminal's answers.
void KeyDecoder::FinishSequence() {
  std::string sequence = std::move(pending_);
  pending_.clear();
  const char final_byte = sequence.back();
  if (sequence == kX10Report) {
    report_left_ = kX10ReportBytes;
    return;
  }
  std::string_view body(sequence);
  body = body.substr(2, body.size() - 3);

  constexpr std::string_view kSyncReply = "?2026;";
  if (final_byte == 'y' && body.starts_with(kSyncReply) && body.ends_with('$')) {
    int state = body[kSyncReply.size()] - '0';
    events_.push_back(KeyEvent{KeyEvent::Kind::kSyncOutput, {}, state >= 1 && state <= 3});
    return;
  }
  if (body.empty() || body.find_first_not_of("0123456789;") != std::string_view::npos) return;
  std::vector<int> params = CsiParameters(body);
  if (params.size() != 2) return;
  // F3 with modifiers is CSI 1;m R, as is a cursor-position report on row 1: only xterm's
  // modifier values are taken as the key.
  if (final_byte == 'R' && (params[1] < kFewestModifiers || params[1] > kMostModifiers)) return;
  // CSI 1;m X for the cursor keys and F1 to F4, CSI n;m ~ for the editing and function keys.
  std::string plain{kEsc, '['};
  if (final_byte == '~')
    plain += std::to_string(params[0]);
  else if (params[0] != 1)
    return;
  plain += final_byte;
  const KeyEvent* event = FindInTable(plain);
  if (event == nullptr && final_byte != '~')
    event = FindInTable(std::string{kEsc, 'O', final_byte});
  if (event == nullptr) return;
  const bool ctrl = ((params[1] - 1) & 4) != 0;
  if (ctrl && event->kind == KeyEvent::Kind::kKey && event->key.size() == 2) {
    events_.push_back(Scan(WithCtrl(static_cast<std::uint8_t>(event->key[1]))));
    return;
  }
  events_.push_back(*event);
}

}  // namespace quintaro::terminal
