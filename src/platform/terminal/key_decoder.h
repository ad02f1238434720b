// Turns the bytes a terminal sends into the game's key texts: characters, control keys, escape
// sequences of the cursor and function keys, and a lone Esc told apart by a short delay. The
// terminal's control strings and reports that are no key are dropped whole, in their 7-bit and
// 8-bit forms.
#pragma once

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
  void FeedPlain(std::uint8_t byte);
  void FeedUtf8(std::uint8_t byte);
  void FeedEscape(std::uint8_t byte);
  void FeedC1(std::uint8_t code);
  void StartUtf8(std::uint8_t byte);
  void FeedString(std::uint8_t byte);
  void FeedStringHighByte(std::uint8_t byte);
  void EndStringByC1(std::uint8_t code);
  bool FeedReport(std::uint8_t byte);
  void FeedControlInSequence(std::uint8_t byte);
  void StartEscape(bool ends_string);
  bool Introduced() const;
  bool IsPrefixOfTable(std::string_view bytes) const;
  const KeyEvent* FindInTable(std::string_view bytes) const;
  void FinishSequence();
  void EmitKey(KeyText key);
  void EmitCharacter(char32_t ch);

  std::vector<KeySequence> table_;
  double escape_delay_;
  std::string pending_;               // an escape sequence under way, starting with Esc
  bool escape_ends_string_ = false;   // the pending Esc closed a control string
  bool in_string_ = false;            // inside the body of a control string
  bool pending_is_c1_ = false;        // the sequence began with an 8-bit control, not the Esc key
  int report_left_ = 0;               // raw bytes of a mouse report still to come
  bool report_in_character_ = false;  // the last one may be the first of a UTF-8 character
  double pending_since_ = 0;          // when the last byte of any of these came
  char32_t utf8_value_ = 0;           // a character under way
  int utf8_left_ = 0;                 // its continuation bytes still to come
  int utf8_length_ = 0;               // all its continuation bytes
  std::deque<KeyEvent> events_;
};

}  // namespace quintaro::terminal
