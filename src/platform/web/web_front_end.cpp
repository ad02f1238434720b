// The web devices: the frame's changed rows go to the page's canvas, the program's one sleep
// is an Asyncify suspension that the page resumes on a key or a timer, tones go to Web Audio.
#include "platform/web/web_front_end.h"

#include <algorithm>
#include <cmath>

#include "platform/web/page_calls.h"
#include "platform/web/web_keys.h"

namespace quintaro::web {

WebFrontEnd::WebFrontEnd(const window::CodePageFont& font) : font_(font) {}

window::BlinkPhase WebFrontEnd::PhaseNow() {
  return window::ShownPhaseAt(grid_, has_blinking_cells_, MonotonicSeconds());
}

void WebFrontEnd::Refresh() {
  const window::BlinkPhase phase = PhaseNow();
  if (!dirty_ && phase == drawn_phase_) return;
  const std::vector<RowSpan> rows = frame_.Update(grid_, phase, font_);
  dirty_ = false;
  drawn_phase_ = phase;
  // Neighbouring rows go in one copy, across the columns that changed in any of them.
  for (std::size_t i = 0; i < rows.size();) {
    int left = rows[i].x, right = rows[i].x + rows[i].width;
    std::size_t j = i + 1;
    for (; j < rows.size() && rows[j].first == rows[j - 1].first + rows[j - 1].count; ++j) {
      left = std::min(left, rows[j].x);
      right = std::max(right, rows[j].x + rows[j].width);
    }
    const int first = rows[i].first;
    const int count = rows[j - 1].first + rows[j - 1].count - first;
    page_present(frame_.rgba().data(), first, count, left, right - left);
    i = j;
  }
}

void WebFrontEnd::Show(const Grid& grid) {
  if (grid != grid_) {
    grid_ = grid;
    has_blinking_cells_ = HasBlinkingCells(grid);
    dirty_ = true;
  }
  Refresh();
}

void WebFrontEnd::Collect(TypeAhead& queue) {
  queue_ = &queue;
}

void WebFrontEnd::SleepUntil(double deadline, WakeOnKey wake, TypeAhead& queue) {
  queue_ = &queue;
  for (;;) {
    Refresh();
    if (queue.stop() != Stop::kNone) return;
    if (wake == WakeOnKey::kYes && !queue.empty()) return;
    const double now = MonotonicSeconds();
    if (now >= deadline) return;
    double until = deadline;
    if (has_blinking_cells_ || grid_.cursor_shown) {
      until = std::min(until, window::NextBlinkFlip(now, grid_.cursor_shown));
    }
    // No deadline and nothing blinking: only a key ends the wait.
    const double ms = std::isfinite(until) ? std::max(0.0, (until - now) * 1000.0) : -1.0;
    page_wait(ms, wake == WakeOnKey::kYes ? 1 : 0);
  }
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
