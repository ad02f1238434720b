// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Reading a window's pixels back from the X server.
#include "x_server_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace quintaro::window::testing {
namespace {

::Window FindByName(Display* x, ::Window under, const std::string& title) {
  // A window is tested before its children and the walk goes depth first, so the first match in
  // that order wins. The whole title must be equal, not just a part of it; 0 stands for no match.
  char* name = nullptr;
  if (XFetchName(x, under, &name) && name) {
    const bool found = title == name;
    // Xlib allocated the name, so it is released before either way out; `found` already holds the
    // result of the comparison.
    XFree(name);
    if (found) return under;
  }
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(x, under, &root, &parent, &children, &count)) return 0;
  ::Window found = 0;
  // The loop ends at the first match instead of returning, so that the child list is still freed
  // below.
  for (unsigned i = 0; i < count && found == 0; ++i) found = FindByName(x, children[i], title);
  if (children) XFree(children);
  return found;
}

}  // namespace

bool ReadServerWindowArea(const std::string& display, const std::string& title,
                          const WindowArea& area, std::vector<std::uint32_t>& pixels,
                          int& window_width, int& window_height) {
  Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  bool ok = false;
  const ::Window window = FindByName(x, DefaultRootWindow(x), title);
  XWindowAttributes attributes{};
  if (window != 0 && XGetWindowAttributes(x, window, &attributes)) {
    window_width = attributes.width;
    window_height = attributes.height;
    const WindowArea a = area.width > 0 ? area : WindowArea{0, 0, window_width, window_height};
    // Xlib reports a request for pixels outside the window as an error, and its default handler
    // ends the process, so the far edges are checked first: an area at x 8, 8 wide, needs a window
    // at least 16 wide. The window's size has been handed back by then, even if the area does not
    // fit.
    XImage* image = a.x + a.width <= window_width && a.y + a.height <= window_height
                        ? XGetImage(x, window, a.x, a.y, static_cast<unsigned>(a.width),
                                    static_cast<unsigned>(a.height), AllPlanes, ZPixmap)
                        : nullptr;
    if (image) {
      pixels.resize(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height));
      for (int y = 0; y < a.height; ++y) {
        for (int px = 0; px < a.width; ++px) {
          // Rows are packed at the area's width, not the window's: in an area 64 wide, px 3 of row
          // 2 goes to index 131. The top byte is set to 0xFF whatever the server holds there, so
          // pixels compare equal to opaque 0xFFRRGGBB values.
          pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) +
                 static_cast<std::size_t>(px)] =
              0xFF000000u | static_cast<std::uint32_t>(XGetPixel(image, px, y) & 0xFFFFFF);
        }
      }
      XDestroyImage(image);
      ok = true;
    }
  }
  XCloseDisplay(x);
  return ok;
}

bool ReadServerWindow(const std::string& display, const std::string& title,
                      std::vector<std::uint32_t>& pixels, int& width, int& height) {
  // A width of 0 selects the whole window, at whatever size the server has for it.
  return ReadServerWindowArea(display, title, {0, 0, 0, 0}, pixels, width, height);
}

bool ServerWindowSize(const std::string& display, const std::string& title, int& width,
                      int& height) {
  Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  const ::Window window = FindByName(x, DefaultRootWindow(x), title);
  XWindowAttributes attributes{};
  const bool ok = window != 0 && XGetWindowAttributes(x, window, &attributes);
  if (ok) {
    width = attributes.width;
    height = attributes.height;
  }
  XCloseDisplay(x);
  return ok;
}

}  // namespace quintaro::window::testing
