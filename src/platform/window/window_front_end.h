// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game in a desktop window that looks like the VGA text screen: the display and the keyboard.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/devices.h"
#include "console/result.h"

namespace quintaro::window {

struct WindowOptions {
  std::string font_path;               // empty: the baked font
  std::function<void()> toggle_sound;  // F12
  int scale = 0;                       // the window's first size in whole multiples; 0: fit
};

// The window is its own display and keyboard; it closes when given back.
class WindowFrontEnd final : public FrontEnd, public Display, public KeySource {
 public:
  ~WindowFrontEnd() override;
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  Display& display() override { return *this; }
  KeySource& keys() override { return *this; }
  void ShowLast(const Grid& grid) override { Show(grid); }
  // Closes the window: nothing more is asked of it after.
  bool Restore() override;

  void Show(const Grid& grid) override;
  double NextDraw(double now) const override;
  // Once the window has been closed, every call asks the queue for the break, so the game ends
  // as Ctrl-C ends it.
  void Collect(TypeAhead& queue) override;
  // Sleeps until an event comes or `until`, however far: in SDL's event wait, or with nothing due
  // on X11 on the display's connection.
  void WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) override;

  // For tests and benchmarks: frames presented so far, and the window's picture read back
  // (output width x height pixels, 0xAARRGGBB).
  std::uint64_t frames_presented() const;
  std::uint64_t full_screen_switches() const;  // the toggles done, not those dropped
  bool ReadWindowPixels(std::vector<std::uint32_t>& pixels, int& width, int& height);

 private:
  struct Impl;
  explicit WindowFrontEnd(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  friend Result<std::unique_ptr<WindowFrontEnd>> OpenWindow(const WindowOptions&, Clock&);
};

// Opens the window (SDL's video subsystem, shared with any other SDL user in the process), or
// says in one line why it cannot.
Result<std::unique_ptr<WindowFrontEnd>> OpenWindow(const WindowOptions& options, Clock& clock);

}  // namespace quintaro::window
