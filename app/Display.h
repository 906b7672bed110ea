#pragma once
// Where frames are drawn: a resizable, high-DPI aware window that shows the 720 x 1280 design area
// scaled to fit and letter-boxed, or (headless) a software renderer drawing into a memory surface of the
// design size. Both can save what was last drawn as a PNG.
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

    // Throws PlainError when no window can be opened. `size` is the window size in points; by default
    // the window is as tall as 90 % of the screen allows.
    static std::unique_ptr<Display> OpenWindow(const char* title, std::optional<std::pair<int, int>> size);
    static std::unique_ptr<Display> OpenHeadless();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] SDL_Renderer* Renderer() const { return renderer_; }
    [[nodiscard]] SDL_Window* Window() const { return window_; }
    [[nodiscard]] bool Headless() const { return window_ == nullptr; }

    void BeginFrame();  // clears the letter-box bars and the design area
    void Present();
    void ToggleFullscreen();
    // Saves the frame being drawn, at the size it is drawn in; call it after drawing and before Present
    // (a window's buffer is undefined once presented). Throws PlainError on failure.
    void SavePng(const std::filesystem::path& file) const;
    // Design-area pixels per design unit as drawn now (the window's scale; 1 headless).
    [[nodiscard]] float Scale() const;

private:
    Display() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
};
