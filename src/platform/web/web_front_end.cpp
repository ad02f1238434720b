// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The web devices: the frame's changed rectangles go to the page's canvas, the program's one sleep
// is an Asyncify suspension that the page resumes on a key or a timer, tones go to Web Audio.
#include "platform/web/web_front_end.h"

#include <algorithm>
#include <cmath>

#include "platform/web/page_calls.h"
#include "platform/web/web_keys.h"

namespace quintaro::web {

WebFrontEnd::WebFrontEnd(const window::CodePageFont& font) : font_(font) {}

void WebFrontEnd::Show(const Grid& grid) {
  shown_.Take(grid);
  const double now = MonotonicSeconds();
  if (!shown_.NeedsDraw(now)) return;
  const BlinkPhase phase = shown_.PhaseAt(now);
  for (const window::PixelRect& rect : frame_.Update(shown_.grid(), phase, font_)) {
    page_present(frame_.rgba().data(), rect.y, rect.height, rect.x, rect.width);
  }
  shown_.MarkDrawn(phase);
}

double WebFrontEnd::NextDraw(double now) const {
  return shown_.NextFlip(now);
}

void WebFrontEnd::Collect(TypeAhead& queue) {
  queue_ = &queue;
}

void WebFrontEnd::WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) {
  queue_ = &queue;
  // No time named: only a key ends the wait.
  const double ms =
      std::isfinite(until) ? std::max(0.0, (until - MonotonicSeconds()) * 1000.0) : -1.0;
  page_wait(ms, wake == WakeOnKey::kYes ? 1 : 0);
}

void WebFrontEnd::Play(int hz, double start, double seconds) {
  page_tone(hz, start, seconds);
}

double WebFrontEnd::MonotonicSeconds() {
  return page_now();
}

double WebFrontEnd::TimeOfDaySeconds() {
  return page_time_of_day();
}

bool WebFrontEnd::Key(std::string_view key_name, std::uint16_t mod, bool repeat) {
  bool typed = false;
  for (const window::KeyEvent& event : WebKeyEvents(key_name, mod, repeat)) {
    for (auto& text : window::MapKeyEvent(event).keys) {
      if (queue_ != nullptr) queue_->Type(std::move(text));
      typed = true;
    }
  }
  return typed;
}

}  // namespace quintaro::web
