#pragma once
// Whether something manages the game's window. On X11 without a window manager (a bare X server, a kiosk
// session) nobody acts on a request for full screen: SDL then takes the screen's size as the window's
// while the window keeps its own, and every frame is laid out for a screen it does not fill.
struct SDL_Window;

namespace WindowManager {
// True when a window manager (or, off X11, the system) will act on full-screen requests.
[[nodiscard]] bool Running(SDL_Window* window);
}  // namespace WindowManager
