// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The X11 watch: the window's own DestroyNotify through SDL's system events, and error handlers
// that neither print nor end the process, so the game ends its own way with one line of ours.
#include "platform/window/x11_watch.h"

#include <dlfcn.h>

#include <string>

#include "platform/sdl/sdl_library.h"

namespace quintaro::window {
namespace {

// The Xlib functions the watch sets its handlers with, and the one that tells the connection.
struct Xlib {
  decltype(&::XSetErrorHandler) set_error_handler = nullptr;
  decltype(&::XSetIOErrorHandler) set_io_error_handler = nullptr;
  decltype(&::XSetIOErrorExitHandler) set_io_error_exit_handler = nullptr;
  decltype(&::XConnectionNumber) connection_number = nullptr;
};

constexpr char kXlibSoname[] = "libX11.so.6";

// Without Xlib the watch is not set up (and nothing is said: the window works on without it).
// Never unloaded.
Result<const Xlib*> LoadXlib() {
  static const Result<const Xlib*> loaded = []() -> Result<const Xlib*> {
    void* const handle = dlopen(kXlibSoname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return Failure{std::string(kXlibSoname) + " cannot be loaded"};
    static Xlib xlib;
    xlib.set_error_handler =
        reinterpret_cast<decltype(xlib.set_error_handler)>(dlsym(handle, "XSetErrorHandler"));
    xlib.set_io_error_handler =
        reinterpret_cast<decltype(xlib.set_io_error_handler)>(dlsym(handle, "XSetIOErrorHandler"));
    xlib.set_io_error_exit_handler = reinterpret_cast<decltype(xlib.set_io_error_exit_handler)>(
        dlsym(handle, "XSetIOErrorExitHandler"));
    xlib.connection_number =
        reinterpret_cast<decltype(xlib.connection_number)>(dlsym(handle, "XConnectionNumber"));
    const bool complete =
        xlib.set_error_handler != nullptr && xlib.set_io_error_handler != nullptr &&
        xlib.set_io_error_exit_handler != nullptr && xlib.connection_number != nullptr;
    if (!complete) return Failure{std::string(kXlibSoname) + " lacks the error handlers"};
    return &xlib;
  }();
  return loaded;
}

Window g_watched = 0;
int g_connection_fd = -1;
bool g_window_gone = false;
bool g_display_lost = false;

// Requests on a window destroyed under us fail; the game is ending anyway.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

int NoteLostDisplay(Display*) {
  g_display_lost = true;
  return 0;
}

// Returning here keeps Xlib from ending the process: the connection stays dead and every later
// request on it fails at once.
void KeepRunning(Display*, void*) {
  g_display_lost = true;
}

}  // namespace

void WatchX11Window(const sdl::Library& sdl, SDL_Window* window) {
  g_connection_fd = -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl.GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const Result<const Xlib*> loaded = LoadXlib();
  if (!loaded) return;
  const Xlib* xlib = *loaded;
  g_watched = info.info.x11.window;
  g_connection_fd = xlib->connection_number(info.info.x11.display);
  g_window_gone = false;
  g_display_lost = false;
  xlib->set_error_handler(IgnoreError);
  xlib->set_io_error_handler(NoteLostDisplay);
  xlib->set_io_error_exit_handler(info.info.x11.display, KeepRunning, nullptr);
  sdl.EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsWindowDestroyed(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != DestroyNotify || g_watched == 0 || x.xdestroywindow.window != g_watched)
    return false;
  g_window_gone = true;
  return true;
}

bool DisplayLost() {
  return g_display_lost;
}

bool X11Gone() {
  return g_window_gone || g_display_lost;
}

int X11ConnectionFd() {
  return g_connection_fd;
}

}  // namespace quintaro::window
