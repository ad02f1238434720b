// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's devices: the canvas, the page's keys and taps, Web Audio and the page's clock.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/devices.h"
#include "console/shown_grid.h"
#include "platform/text_screen/code_page_font.h"
#include "platform/web/web_frame.h"

namespace quintaro::web {

class PageDevices final : public Display, public KeySource, public ToneSink, public Clock {
 public:
  explicit PageDevices(const text_screen::CodePageFont& font);

  void Show(const Grid& grid) override;
  double NextDraw(double now) const override;
  // The page's keys are typed into the session's queue as they come (the program only ever
  // runs between two of the page's events), so collecting only notes which queue that is.
  void Collect(TypeAhead& queue) override;
  // Suspends the program (the page's event loop runs on) until the page's timer reaches
  // `until` or, with WakeOnKey::kYes, a key comes.
  void WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) override;
  void Play(int hz, double start, double seconds) override;
  double MonotonicSeconds() override;
  double TimeOfDaySeconds() override;

  // A key from the page's keyboard or its key row, by KeyboardEvent.key. Returns whether it
  // typed a key of the game (the page then wakes the program and prevents the browser's own
  // action); full screen and the sound are the page's own (quintaro_key_command).
  bool Key(std::string_view key_name, std::uint16_t mod, bool repeat);
  // Whether the game waits for any key at all (not for a choice or an entry).
  bool AwaitsAnyKey() const { return queue_ != nullptr && queue_->awaits_any_key(); }
  // The session's queue is gone with it: keys typed before the next one are not kept.
  void EndSession() { queue_ = nullptr; }
  const Grid& grid() const { return shown_.grid(); }

 private:
  const text_screen::CodePageFont& font_;
  WebFrame frame_;
  ShownGrid shown_{CursorBlink::kDrawn};
  TypeAhead* queue_ = nullptr;  // the running session's type-ahead
};

}  // namespace quintaro::web
