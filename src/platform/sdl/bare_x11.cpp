/*
 * Places a full-screen window over its display by direct X requests when no window manager answers
 * for it.
 */
#include "platform/sdl/bare_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace gorvane::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

/// A window manager that follows the desktop conventions names its window on the root window.
bool HasWindowManager(::Display* display) {
    // True asks only for an existing atom: if nobody ever made it, no window manager has set the
    // property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, XDefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &value);
    if (value) XFree(value);
    // A missing property also returns Success, but with no items, so the count decides.
    return status == Success && count > 0;
}

}  // namespace

void CoverDisplayWithoutWindowManager(SDL_Window* window) {
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) return;
    SDL_SysWMinfo info{};
    // SDL reads this version to learn which layout of the struct the caller has, so it must be set
    // before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    ::Display* display = info.info.x11.display;
    SDL_Rect bounds{};
    if (HasWindowManager(display) || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
    XMoveResizeWindow(display, info.info.x11.window, bounds.x, bounds.y, bounds.w, bounds.h);
    XRaiseWindow(display, info.info.x11.window);
    // Xlib queues requests; without the flush they could wait until something else sends them.
    XFlush(display);
}

#else

void CoverDisplayWithoutWindowManager(SDL_Window* /*window*/) {}

#endif

}  // namespace gorvane::sdl
