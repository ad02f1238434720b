// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Drawing a window too large for pixels of its own size, through Xlib loaded at run time.
#include "platform/window/x11_picture.h"

#include <dlfcn.h>

#include <bit>

namespace quintaro::window {

// The Xlib functions the picture is drawn with.
struct X11Picture::Xlib {
  // LoadXlib hands this table out only when each pointer in it is set, so the rest of the code
  // calls through it without checking for null. The types come from Xlib's header by decltype,
  // which needs no link against the library.
  decltype(&::XGetWindowAttributes) get_window_attributes = nullptr;
  decltype(&::XCreateGC) create_gc = nullptr;
  decltype(&::XFreeGC) free_gc = nullptr;
  decltype(&::XSetForeground) set_foreground = nullptr;
  decltype(&::XFillRectangle) fill_rectangle = nullptr;
  decltype(&::XCreateImage) create_image = nullptr;
  decltype(&::XPutImage) put_image = nullptr;
  decltype(&::XFlush) flush = nullptr;
};

namespace {

constexpr char kXlibSoname[] = "libX11.so.6";

template <typename Function>
void Find(void* handle, const char* name, Function& function) {
  // A name the library lacks leaves null here, which the check for completeness in LoadXlib
  // catches.
  function = reinterpret_cast<Function>(dlsym(handle, name));
}

// Never unloaded; nothing when Xlib or one of its functions cannot be had.
const X11Picture::Xlib* LoadXlib() {
  // The lambda runs once, on the first call, and its outcome is kept either way: after a failure
  // later calls return null without trying to load again.
  static const X11Picture::Xlib* const loaded = []() -> const X11Picture::Xlib* {
    void* const handle = dlopen(kXlibSoname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    // Static, because its address is returned and must outlive the lambda.
    static X11Picture::Xlib xlib;
    Find(handle, "XGetWindowAttributes", xlib.get_window_attributes);
    Find(handle, "XCreateGC", xlib.create_gc);
    Find(handle, "XFreeGC", xlib.free_gc);
    Find(handle, "XSetForeground", xlib.set_foreground);
    Find(handle, "XFillRectangle", xlib.fill_rectangle);
    Find(handle, "XCreateImage", xlib.create_image);
    Find(handle, "XPutImage", xlib.put_image);
    Find(handle, "XFlush", xlib.flush);
    const bool complete = xlib.get_window_attributes && xlib.create_gc && xlib.free_gc &&
                          xlib.set_foreground && xlib.fill_rectangle && xlib.create_image &&
                          xlib.put_image && xlib.flush;
    return complete ? &xlib : nullptr;
  }();
  return loaded;
}

// The layout of the game's pixels: 32 bits, 0xRRGGBB in the low bytes.
bool TakesGamePixels(const Visual* visual, int depth) {
  // The masks decide as well as the depth: a 24-bit visual with red and blue swapped has the right
  // depth but would show wrong colours.
  return (depth == 24 || depth == 32) && visual->red_mask == 0xFF0000 &&
         visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF;
}

}  // namespace

std::unique_ptr<X11Picture> X11Picture::For(const sdl::Library& sdl, SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the struct to learn its layout, so it must be filled in before the
  // query.
  SDL_VERSION(&info.version);
  if (!sdl.GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  const Xlib* xlib = LoadXlib();
  if (xlib == nullptr) return nullptr;
  ::Display* display = info.info.x11.display;
  const ::Window x_window = info.info.x11.window;
  XWindowAttributes attributes{};
  if (!xlib->get_window_attributes(display, x_window, &attributes)) return nullptr;
  if (!TakesGamePixels(attributes.visual, attributes.depth)) return nullptr;
  // Made last, after the checks on driver, library and pixel layout, so none of those early
  // returns has a context to free. From here the new object owns it.
  GC gc = xlib->create_gc(display, x_window, 0, nullptr);
  if (gc == nullptr) return nullptr;
  return std::unique_ptr<X11Picture>(
      new X11Picture(*xlib, display, x_window, gc, attributes.visual, attributes.depth));
}

X11Picture::X11Picture(const Xlib& xlib, void* display, unsigned long window, void* gc,
                       void* visual, int depth)
    : xlib_(xlib), display_(display), window_(window), gc_(gc), visual_(visual), depth_(depth) {}

X11Picture::~X11Picture() {
  // Only the graphics context is owned; the display and window belong to SDL. Freeing it is a
  // request on that display, so the connection must still be open when this object goes.
  xlib_.free_gc(static_cast<::Display*>(display_), static_cast<GC>(gc_));
}

void X11Picture::Put(std::span<const std::uint32_t> pixels, int x, int y, int width, int height,
                     int window_width, int window_height, bool borders) {
  auto* display = static_cast<::Display*>(display_);
  auto gc = static_cast<GC>(gc_);
  if (borders) {
    // With the masks checked in For, pixel value 0 is black.
    xlib_.set_foreground(display, gc, 0);
    const int right = x + width, bottom = y + height;
    // Top and bottom bands span the window, while the side bands cover only the picture's rows, so
    // no two overlap. A 640x400 picture at (100, 50) in an 840x500 window has right = 740 and
    // bottom = 450: bands of 840x50 above and below, 100x400 on each side. The picture must lie
    // inside the window, as a negative size would wrap in the unsigned casts.
    const XRectangle rects[] = {
        {0, 0, static_cast<unsigned short>(window_width), static_cast<unsigned short>(y)},
        {0, static_cast<short>(bottom), static_cast<unsigned short>(window_width),
         static_cast<unsigned short>(window_height - bottom)},
        {0, static_cast<short>(y), static_cast<unsigned short>(x),
         static_cast<unsigned short>(height)},
        {static_cast<short>(right), static_cast<short>(y),
         static_cast<unsigned short>(window_width - right), static_cast<unsigned short>(height)},
    };
    for (const XRectangle& r : rects) {
      // A band is empty where the picture touches that edge of the window.
      if (r.width > 0 && r.height > 0) {
        xlib_.fill_rectangle(display, window_, gc, r.x, r.y, r.width, r.height);
      }
    }
  }
  // The image borrows the pixels: its data is taken back before it could be freed with it.
  XImage* image = xlib_.create_image(
      display, static_cast<Visual*>(visual_), static_cast<unsigned>(depth_), ZPixmap, 0,
      reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels.data())),
      static_cast<unsigned>(width), static_cast<unsigned>(height), 32, width * 4);
  if (image == nullptr) return;
  // The pixels are whole 32-bit words in the processor's own order, while XCreateImage assumes the
  // server's. Told the true order, Xlib swaps the bytes where the two differ.
  image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  xlib_.put_image(display, window_, gc, image, 0, 0, x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
  image->data = nullptr;
  // This goes through the image's own function table, as the XDestroyImage macro does, so the Xlib
  // table needs no entry for it.
  image->f.destroy_image(image);
  // Xlib buffers requests; without the flush the picture could wait there until something else
  // sends it.
  xlib_.flush(display);
}

}  // namespace quintaro::window
