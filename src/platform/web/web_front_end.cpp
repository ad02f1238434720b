// The web devices: the frame's changed rectangles go to the page's canvas, the program's one sleep
// is an Asyncify suspension that the page resumes on a key or a timer, tones go to Web Audio.
#include "platform/web/web_front_end.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/web/web_keys.h"

// The page's side lives in page.js as `quintaroPage`.
EM_JS(void, page_present, (const void* rgba, int first_row, int rows, int x, int width), {
  const row_bytes = 720 * 4;
  quintaroPage.present(
      HEAPU8.subarray(rgba + first_row * row_bytes, rgba + (first_row + rows) * row_bytes),
      first_row, rows, x, width);
});
EM_ASYNC_JS(void, page_wait, (double ms, int wake_on_key),
            { await quintaroPage.wait(ms, wake_on_key != 0); });
EM_JS(void, page_wake, (), { quintaroPage.wake(); });
EM_JS(void, page_tone, (int hz, double start, double seconds, int muted),
      { quintaroPage.tone(hz, start, seconds, muted != 0); });
EM_JS(void, page_full_screen, (), { quintaroPage.toggleFullScreen(); });
EM_JS(void, page_muted, (int muted), { quintaroPage.showMuted(muted != 0); });
EM_JS(double, page_now, (), { return performance.now() / 1000; });
EM_JS(double, page_time_of_day, (), {
  const d = new Date();
  return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});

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
  page_tone(hz, start, seconds, muted_ ? 1 : 0);
}

double WebFrontEnd::MonotonicSeconds() {
  return page_now();
}

double WebFrontEnd::TimeOfDaySeconds() {
  return page_time_of_day();
}

bool WebFrontEnd::Key(std::string_view key_name, std::uint16_t mod, bool repeat) {
  bool taken = false;
  bool woke = false;
  for (const window::KeyEvent& event : WebKeyEvents(key_name, mod, repeat)) {
    window::MappedInput mapped = window::MapKeyEvent(event);
    for (auto& text : mapped.keys) {
      if (queue_ != nullptr) queue_->Type(std::move(text));
      woke = taken = true;
    }
    if (mapped.command == window::WindowCommand::kToggleFullScreen) {
      page_full_screen();
      taken = true;
    }
    if (mapped.command == window::WindowCommand::kToggleSound) {
      ToggleSound();
      taken = true;
    }
  }
  if (woke) page_wake();
  return taken;
}

void WebFrontEnd::ToggleSound() {
  muted_ = !muted_;
  page_muted(muted_ ? 1 : 0);
}

}  // namespace quintaro::web
