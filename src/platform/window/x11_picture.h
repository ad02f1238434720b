// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A window larger than any screen (a window manager may make one as large as X allows) is drawn
// without pixels of its size: on X11 the server fills the borders black and the picture is put
// from an image of the picture's own size, so the memory stays that of the picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/sdl/sdl_library.h"

namespace quintaro::window {

class X11Picture {
 public:
  // Ready to draw into `window` when it is shown on X11 with a true-colour visual that takes
  // 0xRRGGBB pixels; empty otherwise.
  static std::unique_ptr<X11Picture> For(const sdl::Library& sdl, SDL_Window* window);
  ~X11Picture();
  X11Picture(const X11Picture&) = delete;
  X11Picture& operator=(const X11Picture&) = delete;

  // Puts `pixels` (width x height, 0xAARRGGBB) at (x, y) of the window, and with `borders`
  // fills the rest of the window, `window_width` x `window_height`, black.
  void Put(std::span<const std::uint32_t> pixels, int x, int y, int width, int height,
           int window_width, int window_height, bool borders);

  struct Xlib;

 private:
  X11Picture(const Xlib& xlib, void* display, unsigned long window, void* gc, void* visual,
             int depth);

  const Xlib& xlib_;
  void* display_;
  unsigned long window_;
  void* gc_;
  void* visual_;
  int depth_;
};

}  // namespace quintaro::window
