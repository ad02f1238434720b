// Reading a window's pixels back from the X server.
#include "x_server_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace quintaro::window::testing {
namespace {

::Window FindByName(Display* x, ::Window under, const std::string& title) {
  char* name = nullptr;
  // A window without a name does not end the search: it falls through to its children, as the root
  // usually does. The name belongs to Xlib until XFree, so it is compared before it is released.
  if (XFetchName(x, under, &name) && name) {
    const bool found = title == name;
    XFree(name);
    if (found) return under;
  }
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(x, under, &root, &parent, &children, &count)) return 0;
  ::Window found = 0;
  // Goes depth first and stops at the first match, so of two windows with the same title only one
  // is found; 0 means none below here.
  for (unsigned i = 0; i < count && found == 0; ++i) found = FindByName(x, children[i], title);
  if (children) XFree(children);
  return found;
}

}  // namespace

// On failure the outputs may be half set: width and height are written before the image is
// fetched, pixels only after it.
bool ReadServerWindow(const std::string& display, const std::string& title,
                      std::vector<std::uint32_t>& pixels, int& width, int& height) {
  Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  bool ok = false;
  const ::Window window = FindByName(x, DefaultRootWindow(x), title);
  XWindowAttributes attributes{};
  if (window != 0 && XGetWindowAttributes(x, window, &attributes)) {
    width = attributes.width;
    height = attributes.height;
    // XGetImage needs the window mapped and wholly on the screen; otherwise the server answers
    // with BadMatch.
    XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image) {
      pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      for (int y = 0; y < height; ++y) {
        for (int px = 0; px < width; ++px) {
          // Stored row by row, y * width + px. The top byte is forced to FF, so 0x00AA0000 becomes
          // 0xFFAA0000 and compares equal to an opaque frame pixel.
          pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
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

}  // namespace quintaro::window::testing
