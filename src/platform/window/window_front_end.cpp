// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The SDL window: paints the rasterised grid, scaled by whole multiples, straight into the
// window's pixels (only the cells that changed), queues the keys, and sleeps in SDL's event wait
// until a key, a window event or the time the console names.
#include "platform/window/window_front_end.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "console/shown_grid.h"
#include "platform/sdl/sdl_library.h"
#include "platform/text_screen/changed_rects.h"
#include "platform/text_screen/font_file.h"
#include "platform/text_screen/key_mapping.h"
#include "platform/text_screen/vga_raster.h"
#include "platform/window/sdl_key_event.h"
#include "platform/window/x11_picture.h"
#include "platform/window/x11_watch.h"

namespace quintaro::window {

// The window shows the text screen: its frame, its font and its key mapping.
using namespace text_screen;

namespace {

// Video drivers that hand the window's pixels to the display with no GPU in between.
constexpr std::string_view kPlainFramebufferDrivers[] = {"x11", "offscreen", "dummy"};

// Starts SDL's video with stderr muted: the display libraries SDL tries in turn print their own
// complaints (a Wayland library without XDG_RUNTIME_DIR, for one), and the game says in one line
// of its own why it has no window.
bool QuietlyInitVideo(const sdl::Library& sdl) {
  std::fflush(stderr);
  const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  const bool ok = sdl.InitSubSystem(SDL_INIT_VIDEO) == 0;
  std::fflush(stderr);
  if (saved >= 0 && null >= 0) dup2(saved, STDERR_FILENO);
  for (int fd : {saved, null}) {
    if (fd >= 0) close(fd);
  }
  return ok;
}

// The video subsystem, counted by SDL apart from audio, so either can come and go first.
struct VideoSubsystem {
  const sdl::Library& sdl;
  bool ok = false;
  explicit VideoSubsystem(const sdl::Library& library) : sdl(library) {
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ok = QuietlyInitVideo(sdl);
    if (!ok) return;
    // A frame changes a few cells: painted into the window's own pixels and sent to the
    // display as small rectangles, it costs a fraction of a millisecond, where a GPU texture in
    // between (a software GL stack, without a GPU) redraws the whole window. Drivers with no
    // such pixels of their own present them through a texture, as SDL chooses; the
    // environment (SDL_FRAMEBUFFER_ACCELERATION) still decides when set.
    const std::string_view driver = sdl.GetCurrentVideoDriver();
    if (std::find(std::begin(kPlainFramebufferDrivers), std::end(kPlainFramebufferDrivers),
                  driver) != std::end(kPlainFramebufferDrivers)) {
      sdl.SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
  }
  ~VideoSubsystem() {
    if (ok && !X11Gone()) sdl.QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

// SDL's window pixels overflow their size for a window far larger than any screen: the size
// asked for, and the largest the window may be given, stay within the largest screens. A window
// made larger all the same is drawn without pixels of its size (X11Picture).
constexpr int kLargestScale = 11;  // 7920 x 4400

// Events the game has no use for would only wake the wait.
constexpr Uint32 kIgnoredEvents[] = {
    SDL_KEYUP,         SDL_TEXTEDITING,  SDL_MOUSEMOTION,   SDL_MOUSEBUTTONDOWN,
    SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,   SDL_FINGERDOWN,    SDL_FINGERUP,
    SDL_FINGERMOTION,  SDL_MULTIGESTURE, SDL_DOLLARGESTURE,
};

}  // namespace

struct WindowFrontEnd::Impl {
  Impl(const sdl::Library& library, Clock& c, CodePageFont f, std::function<void()> sound)
      : sdl(library),
        video(library),
        clock(c),
        font(std::move(f)),
        toggle_sound(std::move(sound)),
        frame(kFramePixels) {}
  ~Impl() {
    if (window && !X11Gone()) sdl.DestroyWindow(window);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  Result<void> Open(const WindowOptions& options);
  std::vector<PixelRect> RasteriseChanges();
  bool ScreenBounds(SDL_Rect& screen) const;
  SDL_Rect Scale(const PixelRect& area, const FramePlacement& place, int width, int height);
  SDL_Rect Paint(const PixelRect& area);
  bool Oversized(int& width, int& height) const;
  void PresentOversized(int width, int height);
  void Present();
  void Refresh();
  void Handle(const SDL_Event& event, TypeAhead& queue);
  bool Drain(TypeAhead& queue);
  void Close();
  void ToggleFullScreen();

  const sdl::Library& sdl;
  VideoSubsystem video;
  Clock& clock;
  CodePageFont font;
  std::function<void()> toggle_sound;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;           // the window's pixels, as last painted
  std::unique_ptr<X11Picture> x11_picture;  // draws a window larger than any screen
  ShownGrid shown{CursorBlink::kDrawn};     // as last shown by the game
  bool repaint = true;       // the whole window needs painting: new, exposed or resized
  ChangedCellRaster raster;  // keeps `frame` up to date with the grid shown
  std::vector<std::uint32_t> frame;
  std::vector<std::uint32_t> scaled;  // an area of `frame` scaled for the window
  bool closed = false;                // closed by the player, or destroyed
  bool destroyed = false;             // destroyed by someone else: nothing more may be asked of it
  bool full_screen_asked = false;     // toggles asked in this batch of events, pairs cancelled
  double last_full_screen = -kForever;  // when the last toggle was done
  std::uint64_t frames_presented = 0;
  std::uint64_t full_screen_switches = 0;
};

Result<void> WindowFrontEnd::Impl::Open(const WindowOptions& options) {
  // SDL's own word for why, after ours.
  auto failure = [&](const char* what) {
    return Failure{std::string(what) + ": " + sdl.GetError()};
  };
  if (!video.ok) return failure("cannot start the video system");
  // Without a display SDL falls back to a driver that shows nothing; the game would wait
  // unseen. Such a driver serves only when asked for by name (tests, benchmarks).
  const std::string driver = sdl.GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !sdl.getenv("SDL_VIDEODRIVER")) {
    return Failure{"cannot open a window: no display to show it on"};
  }
  int scale = options.scale;
  if (scale <= 0) {
    SDL_Rect usable;
    scale = sdl.GetDisplayUsableBounds(0, &usable) == 0 ? PlaceFrame(usable.w, usable.h).scale : 1;
  }
  scale = std::min(scale, kLargestScale);
  window = sdl.CreateWindow("Quintaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            kFrameWidth * scale, kFrameHeight * scale,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return failure("cannot open a window");
  sdl.SetWindowMinimumSize(window, kFrameWidth, kFrameHeight);
  sdl.SetWindowMaximumSize(window, kFrameWidth * kLargestScale, kFrameHeight * kLargestScale);
  if (!sdl.GetWindowSurface(window)) return failure("cannot draw in the window");
  for (Uint32 type : kIgnoredEvents) sdl.EventState(type, SDL_IGNORE);
  sdl.StartTextInput();
  WatchX11Window(sdl, window);
  x11_picture = X11Picture::For(sdl, window);
  return {};
}

// Rasterises only the cells whose picture changed (a blink flip redraws the blinking cells) and
// returns the frame's changed area.
std::vector<PixelRect> WindowFrontEnd::Impl::RasteriseChanges() {
  const BlinkPhase phase = shown.PhaseAt(clock.MonotonicSeconds());
  const std::vector<RowChange> rows =
      raster.Update(shown.grid(), phase, font, std::span<std::uint32_t, kFramePixels>(frame));
  shown.MarkDrawn(phase);
  return ChangedRects(rows);
}

// The bounds of the screen the window is on.
bool WindowFrontEnd::Impl::ScreenBounds(SDL_Rect& screen) const {
  const int display = sdl.GetWindowDisplayIndex(window);
  return display >= 0 && sdl.GetDisplayBounds(display, &screen) == 0;
}

// Scales `area` of the frame, placed by `place` in a window of `width` x `height`, into
// `scaled`, each pixel a scale x scale block, and returns the window's rectangle it covers
// (clipped to the window).
SDL_Rect WindowFrontEnd::Impl::Scale(const PixelRect& area, const FramePlacement& place, int width,
                                     int height) {
  const int scale = place.scale;
  const SDL_Rect wanted{place.x + area.x * scale, place.y + area.y * scale, area.width * scale,
                        area.height * scale};
  const SDL_Rect bounds{0, 0, width, height};
  SDL_Rect out{};
  if (!sdl.IntersectRect(&wanted, &bounds, &out)) return {};
  const auto line = static_cast<std::size_t>(out.w);
  scaled.resize(line * static_cast<std::size_t>(out.h));
  for (int y = 0; y < out.h; ++y) {
    std::uint32_t* row = scaled.data() + static_cast<std::size_t>(y) * line;
    const int source_y = (out.y + y - place.y) / scale;
    if (y > 0 && source_y == (out.y + y - 1 - place.y) / scale) {
      std::copy_n(row - line, line, row);  // the line above, scaled from the same frame line
      continue;
    }
    const std::uint32_t* source = frame.data() + static_cast<std::size_t>(source_y) * kFrameWidth;
    for (int x = 0; x < out.w; ++x) row[x] = source[(out.x + x - place.x) / scale];
  }
  return out;
}

// Copies `area` of the frame into the window's pixels where the frame is placed, and returns
// the window's rectangle that was written.
SDL_Rect WindowFrontEnd::Impl::Paint(const PixelRect& area) {
  const SDL_Rect out = Scale(area, PlaceFrame(surface->w, surface->h), surface->w, surface->h);
  if (out.w <= 0 || out.h <= 0) return {};
  auto* target = static_cast<std::uint8_t*>(surface->pixels) +
                 static_cast<std::ptrdiff_t>(out.y) * surface->pitch +
                 static_cast<std::ptrdiff_t>(out.x) * surface->format->BytesPerPixel;
  sdl.ConvertPixels(out.w, out.h, SDL_PIXELFORMAT_ARGB8888, scaled.data(), out.w * 4,
                    surface->format->format, target, surface->pitch);
  return out;
}

// Whether the window is larger than both the screen it is on and the largest size it asks for:
// pixels of its size would grow with it without bound (and SDL's count of them overflows past
// 16384 x 32767).
bool WindowFrontEnd::Impl::Oversized(int& width, int& height) const {
  sdl.GetWindowSize(window, &width, &height);
  SDL_Rect screen{0, 0, 0, 0};
  ScreenBounds(screen);
  const int widest = std::max(screen.w, kFrameWidth * kLargestScale);
  const int tallest = std::max(screen.h, kFrameHeight * kLargestScale);
  return width > widest || height > tallest;
}

// The picture alone is put, centred by the largest whole multiple that fits the screen, and the
// server fills the rest black: nothing of the window's size is allocated. Without a way to do
// so (not X11) nothing is drawn until the window is smaller.
void WindowFrontEnd::Impl::PresentOversized(int width, int height) {
  if (!x11_picture) return;
  SDL_Rect screen{0, 0, kFrameWidth, kFrameHeight};
  ScreenBounds(screen);
  const int scale = PlaceFrame(screen.w, screen.h).scale;
  const FramePlacement place{(width - kFrameWidth * scale) / 2, (height - kFrameHeight * scale) / 2,
                             scale};
  const SDL_Rect out = Scale({0, 0, kFrameWidth, kFrameHeight}, place, width, height);
  if (out.w <= 0 || out.h <= 0) return;
  x11_picture->Put(scaled, out.x, out.y, out.w, out.h, width, height, repaint);
  repaint = false;
  ++frames_presented;
}

// Sends the display only what changed: the changed cells' rows, or the whole window when it is
// new, exposed or resized (SDL makes new pixels for a new size).
void WindowFrontEnd::Impl::Present() {
  const std::vector<PixelRect> changed = RasteriseChanges();
  int width = 0, height = 0;
  if (Oversized(width, height)) {
    if (!changed.empty() || repaint) PresentOversized(width, height);
    return;
  }
  SDL_Surface* now = sdl.GetWindowSurface(window);
  if (!now) {
    repaint = true;  // once SDL can give the window pixels again, all of them
    return;
  }
  if (now != surface) repaint = true;
  surface = now;
  if (repaint) {
    sdl.FillRect(surface, nullptr, sdl.MapRGB(surface->format, 0, 0, 0));
    Paint({0, 0, kFrameWidth, kFrameHeight});
    sdl.UpdateWindowSurface(window);
    repaint = false;
  } else {
    std::vector<SDL_Rect> painted;
    for (const PixelRect& area : changed) {
      if (const SDL_Rect out = Paint(area); out.w > 0) painted.push_back(out);
    }
    if (painted.empty()) return;
    sdl.UpdateWindowSurfaceRects(window, painted.data(), static_cast<int>(painted.size()));
  }
  ++frames_presented;
}

void WindowFrontEnd::Impl::Refresh() {
  if (closed || DisplayLost()) return;
  if (repaint || shown.NeedsDraw(clock.MonotonicSeconds())) Present();
}

void WindowFrontEnd::Impl::Close() {
  if (!closed && !destroyed) sdl.HideWindow(window);
  closed = true;
}

// A switch blocks for a good part of a second on some desktops, so a flood of presses must not
// queue switches: presses in one batch of events cancel in pairs, and one that comes soon after
// the last switch, or beside the game's ending, is dropped.
void WindowFrontEnd::Impl::ToggleFullScreen() {
  constexpr double kSwitchGapSeconds = 0.3;
  if (clock.MonotonicSeconds() < last_full_screen + kSwitchGapSeconds) return;
  const bool full = sdl.GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  sdl.SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  last_full_screen = clock.MonotonicSeconds();
  ++full_screen_switches;
  repaint = true;
}

void WindowFrontEnd::Impl::Handle(const SDL_Event& event, TypeAhead& queue) {
  KeyEvent key;
  switch (event.type) {
    case SDL_QUIT:
      Close();
      return;
    case SDL_SYSWMEVENT:
      if (IsWindowDestroyed(event)) {
        destroyed = true;
        Close();
      }
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) Close();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        repaint = true;
      }
      return;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
      key = KeyEventFromSdl(event, static_cast<std::uint16_t>(sdl.GetModState()));
      break;
    default:
      return;
  }
  if (closed) return;
  MappedInput mapped = MapKeyEvent(key);
  for (auto& text : mapped.keys) queue.Type(std::move(text));
  if (mapped.command == WindowCommand::kToggleFullScreen) full_screen_asked = !full_screen_asked;
  if (mapped.command == WindowCommand::kToggleSound && toggle_sound) toggle_sound();
}

// Handles every event waiting; returns whether there was one.
bool WindowFrontEnd::Impl::Drain(TypeAhead& queue) {
  SDL_Event event;
  bool any = false;
  while (!DisplayLost() && sdl.PollEvent(&event)) {
    Handle(event, queue);
    any = true;
  }
  // Closing the window is no key: it ends the game by the console's break.
  if (DisplayLost()) queue.RequestStop(Stop::kDisplayLost);
  if (closed) queue.RequestStop(Stop::kBreak);
  if (std::exchange(full_screen_asked, false) && queue.stop() == Stop::kNone) ToggleFullScreen();
  return any;
}

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowFrontEnd::~WindowFrontEnd() = default;

bool WindowFrontEnd::Restore() {
  impl_.reset();
  return false;
}

void WindowFrontEnd::Show(const Grid& grid) {
  impl_->shown.Take(grid);
  impl_->Refresh();
}

double WindowFrontEnd::NextDraw(double now) const {
  if (impl_->repaint && !impl_->closed) return now;  // exposed, resized or full screen toggled
  return impl_->shown.NextFlip(now);
}

void WindowFrontEnd::Collect(TypeAhead& queue) {
  impl_->Drain(queue);
}

void WindowFrontEnd::WaitForInput(double until, WakeOnKey /*wake*/, TypeAhead& queue) {
  Impl& w = *impl_;
  if (w.Drain(queue) || queue.stop() != Stop::kNone) return;
  SDL_Event event;
  bool came = false;
  if (std::isfinite(until)) {
    const double ms = std::ceil((until - w.clock.MonotonicSeconds()) * 1000.0);
    constexpr double kLongestTimeoutMs = std::numeric_limits<int>::max();
    came = w.sdl.WaitEventTimeout(&event, static_cast<int>(std::clamp(ms, 1.0, kLongestTimeoutMs)));
  } else if (const int connection = X11ConnectionFd(); connection >= 0) {
    // SDL's wait without an end cannot be ended once the display is lost (it spins on the broken
    // connection, and waking it writes to a second connection, also broken, which ends the
    // process): on X11 the window sleeps on its connection itself, which the drain has emptied
    // and flushed, and the drain after it finds the display lost.
    pollfd ready{.fd = connection, .events = POLLIN, .revents = 0};
    poll(&ready, 1, -1);
  } else {
    came = w.sdl.WaitEvent(&event);
  }
  if (came) w.Handle(event, queue);
  w.Drain(queue);
}

std::uint64_t WindowFrontEnd::frames_presented() const {
  return impl_->frames_presented;
}

std::uint64_t WindowFrontEnd::full_screen_switches() const {
  return impl_->full_screen_switches;
}

bool WindowFrontEnd::ReadWindowPixels(std::vector<std::uint32_t>& pixels, int& width, int& height) {
  // Only the pixels last painted and presented count: a window resized since has new ones.
  const SDL_Surface* surface = impl_->surface;
  const sdl::Library& sdl = impl_->sdl;
  int window_width = 0, window_height = 0;
  if (impl_->Oversized(window_width, window_height)) return false;
  if (!surface || sdl.GetWindowSurface(impl_->window) != surface) return false;
  width = surface->w;
  height = surface->h;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  return sdl.ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                           SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
}

Result<std::unique_ptr<WindowFrontEnd>> OpenWindow(const WindowOptions& options, Clock& clock) {
  Result<CodePageFont> font = LoadCodePageFont(options.font_path);
  if (!font) return Failure{font.error()};
  Result<const sdl::Library*> library = sdl::Load();
  if (!library) return Failure{"cannot open a window: " + library.error()};
  auto impl = std::make_unique<WindowFrontEnd::Impl>(**library, clock, std::move(*font),
                                                     options.toggle_sound);
  if (Result<void> opened = impl->Open(options); !opened) return Failure{opened.error()};
  return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(impl)));
}

}  // namespace quintaro::window
