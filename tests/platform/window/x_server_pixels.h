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

}  // namespace quintaro::window::testing
