// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What an X server shows of a window, read back through Xlib (kept out of the tests' headers:
// Xlib's macros clash with everything).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintaro::window::testing {

// The pixels (0xFFRRGGBB) of the window titled `title` on X display `display`; false when there
// is no such window.
bool ReadServerWindow(const std::string& display, const std::string& title,
                      std::vector<std::uint32_t>& pixels, int& width, int& height);

// An area of it, `width` x `height` at (x, y), and the whole window's size; false when there is
// no such window or the area is not within it.
struct WindowArea {
  int x, y, width, height;
};
bool ReadServerWindowArea(const std::string& display, const std::string& title,
                          const WindowArea& area, std::vector<std::uint32_t>& pixels,
                          int& window_width, int& window_height);

// The size of the window titled `title`, as the server has it; false when there is none.
bool ServerWindowSize(const std::string& display, const std::string& title, int& width,
                      int& height);

}  // namespace quintaro::window::testing
