#include "app/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace WindowManager {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
int IgnoreError(::Display*, XErrorEvent*) { return 0; }
}  // namespace
#endif

bool Running(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    ::Display* x = info.info.x11.display;
    // A window manager following the desktop conventions names a window of its own on the root window,
    // and that window names itself the same way; a property left behind by one that is gone names a
    // window that no longer says so.
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    auto named = [&](::Window on, ::Window& out) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const bool ok = XGetWindowProperty(x, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
                            Success &&
                        type == XA_WINDOW && format == 32 && count == 1 && data;
        if (ok) out = *reinterpret_cast<::Window*>(data);
        if (data) XFree(data);
        return ok;
    };
    ::Window wm = 0, self = 0;
    if (!named(DefaultRootWindow(x), wm)) return false;
    // Asking a window that is gone is an X error, and the handler SDL leaves in place ends the program on
    // one: errors are ignored while the window is asked.
    XSync(x, False);
    auto* previous = XSetErrorHandler(IgnoreError);
    const bool alive = named(wm, self) && self == wm;
    XSync(x, False);
    XSetErrorHandler(previous);
    return alive;
#else
    (void)window;
    return true;
#endif
}

}  // namespace WindowManager
