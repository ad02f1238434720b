// The X11 watch: the window's own DestroyNotify through SDL's system events, and error handlers
// that neither print nor end the process, so the game ends its own way with one line of ours.
#include "platform/window/x11_watch.h"

#include <SDL_syswm.h>

namespace quintaro::window {
namespace {

Window g_watched = 0;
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

void WatchX11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  g_watched = info.info.x11.window;
  g_window_gone = false;
  g_display_lost = false;
  XSetErrorHandler(IgnoreError);
  XSetIOErrorHandler(NoteLostDisplay);
  XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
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

}  // namespace quintaro::window
