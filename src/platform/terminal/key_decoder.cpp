// The key decoder: plain bytes, UTF-8, and escape sequences matched against a table first and
// then read by the CSI grammar, so that unknown sequences are dropped whole.
#include "platform/terminal/key_decoder.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "console/cp437.h"
#include "console/devices.h"

namespace quintaro::terminal {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::uint8_t kF11 = 133, kF12 = 134;  // PC scan codes; F12 never reaches the game

KeyEvent Key(KeyText text) {
  return KeyEvent{KeyEvent::Kind::kKey, std::move(text), false};
}
KeyEvent Scan(std::uint8_t code) {
  if (code == kF12) return KeyEvent{KeyEvent::Kind::kToggleSound, {}, false};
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
        {"\x1bOP", 59},
        {"\x1bOQ", 60},
        {"\x1bOR", 61},
        {"\x1bOS", 62},
        {"\x1b[11~", 59},
        {"\x1b[12~", 60},
        {"\x1b[13~", 61},
        {"\x1b[14~", 62},
        {"\x1b[15~", 63},
        {"\x1b[17~", 64},
        {"\x1b[18~", 65},
        {"\x1b[19~", 66},
        {"\x1b[20~", 67},
        {"\x1b[21~", 68},
        {"\x1b[23~", kF11},
        {"\x1b[24~", kF12},
        {"\x1b[[A", 59},
        {"\x1b[[B", 60},
        {"\x1b[[C", 61},
        {"\x1b[[D", 62},
        {"\x1b[[E", 63},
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
      return 119;
    case scan::kPgUp:
      return 132;
    case scan::kPgDn:
      return 118;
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

double KeyDecoder::Deadline() const {
  return pending_.empty() ? kForever : pending_since_ + escape_delay_;
}

void KeyDecoder::Feed(std::uint8_t byte, double now) {
  Expire(now);
  if (!pending_.empty()) {
    pending_since_ = now;
    FeedEscape(byte);
  } else if (byte == kEsc) {
    utf8_left_ = 0;
    pending_.assign(1, kEsc);
    pending_since_ = now;
  } else {
    FeedPlain(byte);
  }
}

void KeyDecoder::Expire(double now) {
  if (pending_.empty() || now < Deadline()) return;
  std::string cut = std::move(pending_);
  pending_.clear();
  if (const KeyEvent* event = FindInTable(cut)) {
    events_.push_back(*event);
  } else if (cut.size() <= 2) {
    // A lone Esc, or Esc and one more key typed quickly after it.
    EmitKey(KeyText(1, kEsc));
    if (cut.size() == 2) FeedPlain(static_cast<std::uint8_t>(cut[1]));
  }
  // A longer sequence cut short is unknown input: dropped.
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
    if ((byte & 0xC0) == 0x80) {
      utf8_value_ = (utf8_value_ << 6) | (byte & 0x3Fu);
      if (--utf8_left_ == 0) EmitCharacter(utf8_value_);
      return;
    }
    utf8_left_ = 0;  // a broken character is dropped; the byte starts afresh
    return FeedPlain(byte);
  }
  if (byte >= 0xC2 && byte <= 0xDF) {
    utf8_value_ = byte & 0x1Fu, utf8_left_ = 1, utf8_min_ = 0x80;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    utf8_value_ = byte & 0x0Fu, utf8_left_ = 2, utf8_min_ = 0x800;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    utf8_value_ = byte & 0x07u, utf8_left_ = 3, utf8_min_ = 0x10000;
  }
  // Any other byte above 127 cannot start a character: ignored.
}

void KeyDecoder::EmitCharacter(char32_t ch) {
  if (ch < utf8_min_ || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return;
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
  pending_.push_back(static_cast<char>(byte));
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
    // Esc followed by a key that starts no sequence: the Esc key, then that key.
    pending_.clear();
    EmitKey(KeyText(1, kEsc));
    if (byte == kEsc) {
      pending_.assign(1, kEsc);
      return;
    }
    return FeedPlain(byte);
  }
  constexpr std::size_t kLongestSequence = 32;
  if (kind == '[' && byte >= 0x20 && byte <= 0x3F) {
    // Parameters and intermediates. Beyond any real key's length the sequence is kept short and
    // marked (a control byte never stands there) so that it is dropped when it ends.
    if (pending_.size() > kLongestSequence)
      pending_ = std::string{kEsc, '[', '\x01', pending_.back()};
    return;
  }
  if (kind == '[' && byte >= 0x40 && byte <= 0x7E) return FinishSequence();
  // An unknown SS3 sequence, or a control or high byte breaking into a sequence.
  pending_.clear();
  if (byte == kEsc) {
    pending_.assign(1, kEsc);
  } else if (byte < 0x20 || byte >= 0x7F) {
    FeedPlain(byte);
  }
}

// A complete CSI sequence the table does not hold: modified keys and the terminal's answers.
void KeyDecoder::FinishSequence() {
  std::string sequence = std::move(pending_);
  pending_.clear();
  const char final_byte = sequence.back();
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
