#pragma once
// What the frame loop drives each frame: the UI root with every screen on it. Input arrives as SDL
// events in design units (the display maps window pixels), time as elapsed seconds.
#include <filesystem>

union SDL_Event;
class Display;

class AppScene {
public:
    virtual ~AppScene() = default;
    // Starts the game's first scene (the logo and what follows).
    virtual void Launch() = 0;
    virtual void HandleEvent(const SDL_Event& event) = 0;
    // Animations and tweens; the scheduler and the clock are advanced by the frame loop itself.
    virtual void Update(double seconds) = 0;
    // Draws the frame when it differs from the last one drawn, or always with `force`; false when it
    // drew nothing (the frame on screen is still right, and need not be presented again).
    virtual bool Draw(Display& display, bool force) = 0;
};
