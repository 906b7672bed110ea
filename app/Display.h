#pragma once
// Where frames are drawn: a resizable, high-DPI aware window (the UI root scales the 720 x 1280 design
// area to its pixels and letter-boxes it), or (headless) a software renderer drawing into a memory
// surface of the design size. Both can save the frame being drawn as a PNG.
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

class Display {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;

    // Throws PlainError when no window can be opened, also when SDL finds no display and would fall back
    // to a driver nobody sees (unless SDL_VIDEODRIVER asks for it). `size` is the window size in points;
    // by default the window is as tall as 90 % of the screen allows. `icon` is an SVG file.
    static std::unique_ptr<Display> OpenWindow(const char* title, std::optional<std::pair<int, int>> size,
                                               const std::optional<std::filesystem::path>& icon = std::nullopt);
    // Starts SDL's video and throws PlainError (saying how to get a display) when there is no display
    // to open a window on. The video stays started until SDL_Quit.
    static void RequireDisplay();
    // A drawing surface of the design size, or of `size` (to look at other window shapes).
    static std::unique_ptr<Display> OpenHeadless(std::optional<std::pair<int, int>> size = std::nullopt);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] SDL_Renderer* Renderer() const { return renderer_; }
    [[nodiscard]] SDL_Window* Window() const { return window_; }
    [[nodiscard]] bool Headless() const { return window_ == nullptr; }

    void Present();
    // Full screen and back. Without a window manager to act on the request the window itself is made
    // borderless and as large as its screen, and given back its place and size after.
    void ToggleFullscreen();
    [[nodiscard]] bool Fullscreen() const;
    // Saves the frame being drawn, at the size it is drawn in; call it after drawing and before Present
    // (a window's buffer is undefined once presented). Throws PlainError on failure.
    void SavePng(const std::filesystem::path& file) const;
    // The output's size in pixels (on a high-DPI screen more than the window's size in points).
    [[nodiscard]] std::pair<int, int> PixelSize() const;
    // Output pixels per window point, to bring mouse positions into pixels (1 headless).
    [[nodiscard]] std::pair<float, float> PixelsPerPoint() const;

private:
    static constexpr int kIconSize = 128;
    Display() = default;
    void SetIcon(const std::filesystem::path& file);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    struct Placement {
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::optional<Placement> coverScreen_;  // set while the window covers its screen itself: where it was
};
