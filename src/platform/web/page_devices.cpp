// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The web devices: the frame's changed rectangles go to the page's canvas, the program's one sleep
// is an Asyncify suspension that the page resumes on a key or a timer, tones go to Web Audio.
#include "platform/web/page_devices.h"

#include <algorithm>
#include <cmath>

#include "platform/web/page_calls.h"
#include "platform/web/web_keys.h"

namespace quintaro::web {

PageDevices::PageDevices(const text_screen::CodePageFont& font) : font_(font) {}

void PageDevices::Show(const Grid& grid) {
  shown_.Take(grid);
  const double now = MonotonicSeconds();
  if (!shown_.NeedsDraw(now)) return;
  const BlinkPhase phase = shown_.PhaseAt(now);
  for (const text_screen::PixelRect& rect : frame_.Update(shown_.grid(), phase, font_)) {
    page_present(frame_.rgba().data(), rect.y, rect.height, rect.x, rect.width);
  }
  shown_.MarkDrawn(phase);
}

double PageDevices::NextDraw(double now) const {
  return shown_.NextFlip(now);
}

void PageDevices::Collect(TypeAhead& queue) {
  queue_ = &queue;
}

void PageDevices::WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) {
  queue_ = &queue;
  // No time named: only a key ends the wait.
  const double ms =
      std::isfinite(until) ? std::max(0.0, (until - MonotonicSeconds()) * 1000.0) : -1.0;
  page_wait(ms, wake == WakeOnKey::kYes ? 1 : 0);
}

void PageDevices::Play(int hz, double start, double seconds) {
  page_tone(hz, start, seconds);
}

double PageDevices::MonotonicSeconds() {
  return page_now();
}

double PageDevices::TimeOfDaySeconds() {
  return page_time_of_day();
}

bool PageDevices::Key(std::string_view key_name, std::uint16_t mod, bool repeat) {
  bool typed = false;
  for (const text_screen::KeyEvent& event : WebKeyEvents(key_name, mod, repeat)) {
    for (auto& text : text_screen::MapKeyEvent(event).keys) {
      if (queue_ != nullptr) queue_->Type(std::move(text));
      typed = true;
    }
  }
  return typed;
}

}  // namespace quintaro::web
