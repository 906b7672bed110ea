/*
 * Opens the game's drawing target through SDL and hands it out as a Display that owns it. The two
 * factories fill in different halves: a window with its renderer, or a memory surface with a
 * software renderer. A finished Display has either window_ or surface_ set, not both, and later
 * methods tell the modes apart by that. Opening a window first needs a visible video driver, then
 * the window, then the renderer. Failures to open or save throw PlainError, while icon and
 * full-screen failures are only logged.
 */
#include "app/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "app/WindowManager.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/QuietStderr.h"

namespace {

// SDL's drivers that draw where nobody sees it. Without X11 or Wayland SDL falls back to one of them and
// the game would run, invisible, until killed; they are used only when SDL_VIDEODRIVER asks for them.
bool Invisible(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// Compares whole names, so `driver` must be lowercase. With "x11,Dummy" the list becomes
// "x11,dummy"; the loop compares "x11" (0 to 3), then "dummy" (4 to 9), which matches.
bool Requested(std::string_view driver) {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!wanted) wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (!wanted) return false;
    // A comma-separated list of names, in any case.
    std::string list(wanted);
    for (char& c : list) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t start = 0; start <= list.size();) {
        // The last name has no comma after it, so find returns npos. Without the cap at the list's
        // size, end + 1 would wrap to 0 and the loop would start over forever.
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (std::string_view(list).substr(start, end - start) == driver) return true;
        start = end + 1;
    }
    return false;
}

std::string NoDisplayText(const std::string& why) {
    return "no display to open the game window on (" + why +
           "): start the game in a desktop session, with DISPLAY or WAYLAND_DISPLAY set; "
           "`veltrane --headless --script FILE` plays without a window";
}

}  // namespace

void Display::RequireDisplay() {
    {
        // Without either variable the drivers' own complaints on the way to failing are noise beside the
        // message below (libwayland: "XDG_RUNTIME_DIR is invalid or not set").
        const bool noSession = !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
        // The inner block limits how long `quiet` lives: it covers the start of the video and is
        // gone before the driver check.
        const QuietStderr quiet(noSession);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw PlainError(NoDisplayText(SDL_GetError()));
    }
    // A successful init does not prove there is a display, as SDL also reports success for its
    // fallback drivers.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && Invisible(driver) && !Requested(driver)) {
        // Gives back the init made above, so the failed call leaves no video started on its
        // account.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw PlainError(NoDisplayText(std::string("only SDL's invisible \"") + driver + "\" driver started"));
    }
}

std::unique_ptr<Display> Display::OpenWindow(const char* title, std::optional<std::pair<int, int>> size,
                                             const std::optional<std::filesystem::path>& icon) {
    // Both hints must come first: SDL reads the scale quality (linear filtering here) as each
    // texture is created, and the screensaver setting as video starts.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    RequireDisplay();

    int w = 0, h = 0;
    if (size) {
        std::tie(w, h) = *size;
    } else {
        // These values stay in use if SDL cannot report the bounds, giving a window 405 x 720.
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        // The height sets the width, keeping the design's 9:16 shape. A usable height of 1080
        // gives 972, and 972 * 720 / 1280 rounds down to 546. Multiplying first matters, since 720
        // / 1280 is 0 in integers.
        h = std::clamp(usable.h * 9 / 10, 480, kDesignHeight);
        w = h * kDesignWidth / kDesignHeight;
    }

    // Owned from here on, so a throw further down still runs the destructor, which copes with
    // members that are still null.
    std::unique_ptr<Display> d(new Display());
    d->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) throw PlainError(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(d->window_, kDesignWidth / 8, kDesignHeight / 8);
    if (icon) d->SetIcon(*icon);

    d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!d->renderer_) {
        Log::Info("no accelerated renderer ({}); drawing in software", SDL_GetError());
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->renderer_) throw PlainError(std::string("cannot draw into the window: ") + SDL_GetError());
    // SDL's default for fills and lines ignores alpha; blending makes translucent ones mix with
    // what is beneath.
    SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
    return d;
}

std::unique_ptr<Display> Display::OpenHeadless(std::optional<std::pair<int, int>> size) {
    std::unique_ptr<Display> d(new Display());
    const auto [w, h] = size.value_or(std::pair{kDesignWidth, kDesignHeight});
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d->surface_) throw PlainError(std::string("cannot make the drawing surface: ") + SDL_GetError());
    // The renderer draws straight into surface_, so the surface has to outlive it.
    d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
    if (!d->renderer_) throw PlainError(std::string("cannot make the software renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
    return d;
}

void Display::SetIcon(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    SDL_Surface* picture = rw ? IMG_LoadSizedSVG_RW(rw, kIconSize, kIconSize) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not the picture
    // loaded.
    if (rw) SDL_RWclose(rw);
    if (!picture) {
        Log::Warn("no window icon from {}: {}", file.string(), SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, picture);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(picture);
}

Display::~Display() {
    // The renderer goes first because it draws into the window or surface released after it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        // Matches the init that OpenWindow made through RequireDisplay. SDL counts inits, so video
        // stays up if another one is outstanding.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Display::Present() { SDL_RenderPresent(renderer_); }

// SDL's flags know nothing of a window that covers the screen by itself, so coverScreen_ is
// checked as well.
bool Display::Fullscreen() const {
    return window_ && (coverScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

void Display::ToggleFullscreen() {
    if (!window_) return;
    // Must be tested before SDL's flags, which still say "not full screen" in this state;
    // otherwise the covering size would be stored as the one to return to.
    if (coverScreen_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, coverScreen_->w, coverScreen_->h);
        SDL_SetWindowPosition(window_, coverScreen_->x, coverScreen_->y);
        coverScreen_.reset();
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full && !WindowManager::Running(window_)) {
        SDL_Rect screen{};
        // The display index is negative on error, and max then falls back to the first display. If
        // the bounds are unavailable, the window and coverScreen_ are left untouched.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) {
            Log::Warn("cannot switch full screen: {}", SDL_GetError());
            return;
        }
        Placement was;
        SDL_GetWindowPosition(window_, &was.x, &was.y);
        SDL_GetWindowSize(window_, &was.w, &was.h);
        // Recorded before the border, position and size change, as this is what the next toggle
        // restores.
        coverScreen_ = was;
        Log::Info("no window manager to ask for full screen: the window covers its screen itself");
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
        return;
    }
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warn("cannot switch full screen: {}", SDL_GetError());
}

std::pair<int, int> Display::PixelSize() const {
    int w = kDesignWidth, h = kDesignHeight;
    // If SDL cannot tell the size, w and h keep the design size.
    if (window_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    else if (surface_) w = surface_->w, h = surface_->h;
    return {w, h};
}

std::pair<float, float> Display::PixelsPerPoint() const {
    if (!window_) return {1.0f, 1.0f};
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Avoids dividing by zero. Otherwise 1080 x 1920 pixels over a 540 x 960 window gives 2 both
    // ways.
    if (ww <= 0 || wh <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
}

void Display::SavePng(const std::filesystem::path& file) const {
    std::error_code ec;
    // A folder that cannot be made is not reported here; the save below then fails and throws.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // SDL may queue draw calls, and the surface holds the full frame only after they are flushed.
    SDL_RenderFlush(renderer_);
    if (surface_) {
        if (IMG_SavePNG(surface_, file.string().c_str()) != 0)
            throw PlainError("cannot save " + file.string() + ": " + IMG_GetError());
        return;
    }
    // The whole output, bars included, as the player sees it.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Stays -1 when the surface or the pixel read fails, so all three failures end in the same
    // throw.
    int saved = -1;
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0)
        saved = IMG_SavePNG(shot, file.string().c_str());
    // Copied before the cleanup, which could overwrite SDL's error text.
    const std::string why = SDL_GetError();
    if (shot) SDL_FreeSurface(shot);
    if (saved != 0) throw PlainError("cannot save " + file.string() + ": " + why);
}
