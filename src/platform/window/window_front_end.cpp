// The SDL window: shows the rasterised grid scaled by whole multiples, queues the keys, and
// sleeps in SDL's event wait until a key, a window event, the deadline or the next blink flip.
#include "platform/window/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string>

#include "platform/window/key_mapping.h"
#include "platform/window/vga_raster.h"

namespace quintaro::window {
namespace {

// The video subsystem, counted by SDL apart from audio, so either can come and go first.
struct VideoSubsystem {
  bool ok = false;
  VideoSubsystem() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Frames are few and small: SDL's software renderer draws one in about a millisecond
    // without a GPU, where a software GL stack spends ten times that across its threads. The
    // environment (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) still decides when set.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~VideoSubsystem() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

// Events the game has no use for would only wake the wait.
constexpr Uint32 kIgnoredEvents[] = {
    SDL_KEYUP,         SDL_TEXTEDITING,  SDL_MOUSEMOTION,   SDL_MOUSEBUTTONDOWN,
    SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,   SDL_FINGERDOWN,    SDL_FINGERUP,
    SDL_FINGERMOTION,  SDL_MULTIGESTURE, SDL_DOLLARGESTURE,
};

}  // namespace

struct WindowFrontEnd::Impl {
  Impl(Clock& c, CodePageFont f, std::function<void()> sound)
      : clock(c), font(std::move(f)), toggle_sound(std::move(sound)), frame(kFramePixels) {}
  ~Impl() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  bool Open(const WindowOptions& options, std::string* error);
  void Draw();
  void Present();
  void Refresh();
  bool BlinkMatters() const { return has_blinking_cells || grid.cursor_shown; }
  BlinkPhase PhaseNow();
  void Handle(const SDL_Event& event);
  void Drain();
  void Close();
  void ToggleFullScreen();

  VideoSubsystem video;
  Clock& clock;
  CodePageFont font;
  std::function<void()> toggle_sound;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  Grid grid{};  // as last shown by the game
  bool has_blinking_cells = false;
  bool dirty = true;         // the window needs a new frame presented
  bool frame_valid = false;  // `frame` and the texture hold `drawn` in `drawn_phase`
  Grid drawn{};
  BlinkPhase drawn_phase{};
  std::vector<std::uint32_t> frame;
  std::deque<KeyText> keys;
  bool closed = false;
  std::uint64_t frames_presented = 0;
};

bool WindowFrontEnd::Impl::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  if (!video.ok) return fail("cannot start the video system");
  // Without a display SDL falls back to a driver that shows nothing; the game would wait
  // unseen. Such a driver serves only when asked for by name (tests, benchmarks).
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    if (error) *error = "cannot open a window: no display to show it on";
    return false;
  }
  int scale = options.scale;
  if (scale <= 0) {
    SDL_Rect usable;
    scale = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? PlaceFrame(usable.w, usable.h).scale : 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow("Quintaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            kFrameWidth * scale, kFrameHeight * scale, flags);
  if (!window) return fail("cannot open a window");
  SDL_SetWindowMinimumSize(window, kFrameWidth, kFrameHeight);
  renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return fail("cannot draw in the window");
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              kFrameWidth, kFrameHeight);
  if (!texture) return fail("cannot make the screen texture");
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  for (Uint32 type : kIgnoredEvents) SDL_EventState(type, SDL_IGNORE);
  SDL_StartTextInput();
  return true;
}

BlinkPhase WindowFrontEnd::Impl::PhaseNow() {
  const BlinkPhase now = BlinkPhaseAt(clock.MonotonicSeconds());
  // A phase that shows nothing on this grid is held, so its flips cost no frame.
  return {has_blinking_cells ? now.glyphs_on : true, grid.cursor_shown ? now.cursor_on : true};
}

// The last rasterised frame in its place, black around it.
void WindowFrontEnd::Impl::Draw() {
  int width = kFrameWidth, height = kFrameHeight;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const FramePlacement place = PlaceFrame(width, height);
  const SDL_Rect target{place.x, place.y, kFrameWidth * place.scale, kFrameHeight * place.scale};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
}

// Rasterises only the cells whose picture changed: a blink flip redraws the blinking cells.
void WindowFrontEnd::Impl::Present() {
  const BlinkPhase phase = PhaseNow();
  const bool glyph_flip = phase.glyphs_on != drawn_phase.glyphs_on;
  const bool cursor_moved =
      phase.cursor_on != drawn_phase.cursor_on || grid.cursor_shown != drawn.cursor_shown ||
      grid.cursor_row != drawn.cursor_row || grid.cursor_col != drawn.cursor_col;
  const auto at_cursor = [](const Grid& g, int row, int col) {
    return g.cursor_shown && g.cursor_row == row && g.cursor_col == col;
  };
  const std::span<std::uint32_t, kFramePixels> pixels(frame);
  int top = kRows + 1, bottom = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = grid.at(row, col);
      const bool redraw =
          !frame_valid || cell != drawn.at(row, col) || (glyph_flip && cell.blink) ||
          (cursor_moved && (at_cursor(grid, row, col) || at_cursor(drawn, row, col)));
      if (!redraw) continue;
      RasteriseCell(grid, row, col, font, phase, pixels);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  if (top <= bottom) {
    const SDL_Rect rows{0, (top - 1) * kCellHeight, kFrameWidth, (bottom - top + 1) * kCellHeight};
    SDL_UpdateTexture(texture, &rows, frame.data() + static_cast<std::size_t>(rows.y) * kFrameWidth,
                      kFrameWidth * 4);
  }
  drawn = grid;
  drawn_phase = phase;
  frame_valid = true;
  Draw();
  SDL_RenderPresent(renderer);
  ++frames_presented;
  dirty = false;
}

void WindowFrontEnd::Impl::Refresh() {
  if (closed) return;
  if (dirty || PhaseNow() != drawn_phase) Present();
}

void WindowFrontEnd::Impl::Close() {
  closed = true;
  keys.clear();
  SDL_HideWindow(window);
}

void WindowFrontEnd::Impl::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  dirty = true;
}

void WindowFrontEnd::Impl::Handle(const SDL_Event& event) {
  KeyEvent key;
  switch (event.type) {
    case SDL_QUIT:
      Close();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) Close();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        dirty = true;
      }
      return;
    case SDL_KEYDOWN:
      key = {KeyEvent::Kind::kKeyDown,
             event.key.keysym.sym,
             event.key.keysym.mod,
             event.key.repeat != 0,
             {}};
      break;
    case SDL_TEXTINPUT:
      key = {KeyEvent::Kind::kText, SDLK_UNKNOWN, static_cast<std::uint16_t>(SDL_GetModState()),
             false, event.text.text};
      break;
    default:
      return;
  }
  if (closed) return;
  MappedInput mapped = MapKeyEvent(key);
  for (auto& text : mapped.keys) keys.push_back(std::move(text));
  if (mapped.command == WindowCommand::kToggleFullScreen) ToggleFullScreen();
  if (mapped.command == WindowCommand::kToggleSound && toggle_sound) toggle_sound();
}

void WindowFrontEnd::Impl::Drain() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowFrontEnd::~WindowFrontEnd() = default;

void WindowFrontEnd::Show(const Grid& grid) {
  if (grid != impl_->grid) {
    impl_->grid = grid;
    impl_->has_blinking_cells =
        std::any_of(grid.cells.begin(), grid.cells.end(), [](const Cell& c) { return c.blink; });
    impl_->dirty = true;
  }
  impl_->Drain();
  impl_->Refresh();
}

KeyText WindowFrontEnd::Poll() {
  impl_->Drain();
  if (impl_->closed) return KeyText(1, '\x03');
  if (impl_->keys.empty()) return {};
  KeyText key = std::move(impl_->keys.front());
  impl_->keys.pop_front();
  return key;
}

void WindowFrontEnd::SleepUntil(double deadline, WakeOnKey wake) {
  Impl& w = *impl_;
  for (;;) {
    w.Drain();
    w.Refresh();
    if (wake == WakeOnKey::kYes && (w.closed || !w.keys.empty())) return;
    const double now = w.clock.MonotonicSeconds();
    if (now >= deadline) return;
    double until = deadline;
    if (w.BlinkMatters() && !w.closed) {
      until = std::min(until, NextBlinkFlip(now, w.grid.cursor_shown));
    }
    int timeout_ms = -1;  // no deadline and nothing blinking: wait for an event alone
    if (std::isfinite(until)) {
      timeout_ms = static_cast<int>(
          std::min(std::ceil((until - now) * 1000.0), double{std::numeric_limits<int>::max()}));
      timeout_ms = std::max(timeout_ms, 1);
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout_ms)) w.Handle(event);
  }
}

std::uint64_t WindowFrontEnd::frames_presented() const {
  return impl_->frames_presented;
}

bool WindowFrontEnd::ReadWindowPixels(std::vector<std::uint32_t>& pixels, int& width, int& height) {
  if (SDL_GetRendererOutputSize(impl_->renderer, &width, &height) != 0) return false;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  // The back buffer is redrawn from the presented texture: after a present its contents are
  // not guaranteed on every renderer.
  impl_->Draw();
  return SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                              width * 4) == 0;
}

std::unique_ptr<WindowFrontEnd> OpenWindow(const WindowOptions& options, Clock& clock,
                                           std::string* error) {
  auto font = LoadWindowFont(options.font_path, error);
  if (!font) return nullptr;
  auto impl = std::make_unique<WindowFrontEnd::Impl>(clock, std::move(*font), options.toggle_sound);
  if (!impl->Open(options, error)) return nullptr;
  return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(impl)));
}

}  // namespace quintaro::window
