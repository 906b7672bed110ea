/*
 * Shows a message with an OK button and, outside the web build, waits until it is dismissed. Show
 * starts SDL's video, lets ShowOwn draw a small window with the game's fonts, and turns to SDL's
 * own message box when that window cannot be made. The web build hands the text to the page
 * instead. The result tells whether the message could be shown.
 */
#include "app/MessageWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "core/Text.h"
#include "core/Log.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "ui/SdlFontLibrary.h"

namespace {

// Text wraps at the width less both margins: 480 - 2 * 24 = 432 pixels.
constexpr int kWidth = 480;
constexpr int kMargin = 24;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 44;
constexpr int kTextSize = 20;
constexpr SDL_Color kInk{0x2b, 0x2b, 0x2b, 0xff};
constexpr SDL_Color kPaper{0xfa, 0xf7, 0xf0, 0xff};
constexpr SDL_Color kButton{0x8a, 0x6a, 0x2f, 0xff};
constexpr SDL_Color kButtonInk{0xff, 0xff, 0xff, 0xff};

// Takes over the surface and frees it even if no texture could be made from it. A null surface
// leaves a null texture of size 0. Copying is barred because two owners would destroy the same
// texture.
struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    Texture(SDL_Renderer* renderer, SDL_Surface* surface) {
        if (!surface) return;
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        w = surface->w;
        h = surface->h;
        SDL_FreeSurface(surface);
    }
    ~Texture() {
        if (texture) SDL_DestroyTexture(texture);
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
};

// SDL returns 0 on success, and the call blocks until the box is closed.
bool Fallback(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
    Log::Warn("cannot show the message: {}", SDL_GetError());
    return false;
}

// The window, drawn and waited on until it is closed.
bool ShowOwn(const std::string& title, const std::string& text, SdlFontLibrary& fonts) {
    // Each return of false in this function comes before anything is drawn, so Show can try the
    // fallback without the player seeing the message twice.
    TTF_Font* font = fonts.Font(kTextSize, false);
    if (!font) return false;
    SDL_Surface* lines = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kInk, kWidth - 2 * kMargin);
    if (!lines) {
        Log::Warn("the message window: {}", TTF_GetError());
        return false;
    }
    // Text 60 pixels high gives 24 + 60 + 24 + 44 + 24 = 176. The button then starts at 176 - 24 -
    // 44 = 108, one margin below the text's end at 84.
    const int height = kMargin + lines->h + kMargin + kButtonHeight + kMargin;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          height, SDL_WINDOW_ALWAYS_ON_TOP);
    if (!window) {
        Log::Warn("the message window: {}", SDL_GetError());
        SDL_FreeSurface(lines);
        return false;
    }
    // The software renderer: nothing of the GL driver is loaded for one small window.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Warn("the message window: {}", SDL_GetError());
        SDL_FreeSurface(lines);
        SDL_DestroyWindow(window);
        return false;
    }
    {
        // From here body owns the lines surface, so it is not freed again below. The enclosing
        // block ends before the renderer is destroyed, because the textures must go first.
        const Texture body(renderer, lines);
        const Texture ok(renderer, TTF_RenderUTF8_Blended(font, Tr("main.ok").c_str(), kButtonInk));
        const SDL_Rect button{(kWidth - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};
        const Uint32 id = SDL_GetWindowID(window);
        for (bool open = true; open;) {
            SDL_SetRenderDrawColor(renderer, kPaper.r, kPaper.g, kPaper.b, kPaper.a);
            SDL_RenderClear(renderer);
            // A frame of its own: without a window manager nothing else sets it off from the game behind.
            const SDL_Rect frame{0, 0, kWidth, height};
            SDL_SetRenderDrawColor(renderer, kButton.r, kButton.g, kButton.b, kButton.a);
            SDL_RenderDrawRect(renderer, &frame);
            const SDL_Rect where{kMargin, kMargin, body.w, body.h};
            SDL_RenderCopy(renderer, body.texture, nullptr, &where);
            SDL_SetRenderDrawColor(renderer, kButton.r, kButton.g, kButton.b, kButton.a);
            SDL_RenderFillRect(renderer, &button);
            const SDL_Rect label{button.x + (button.w - ok.w) / 2, button.y + (button.h - ok.h) / 2, ok.w, ok.h};
            SDL_RenderCopy(renderer, ok.texture, nullptr, &label);
            SDL_RenderPresent(renderer);

            SDL_Event event;
            // The wait ends after 250 ms without an event and the loop draws again, so lost window
            // contents come back by themselves.
            if (!SDL_WaitEventTimeout(&event, 250)) continue;
            switch (event.type) {
                case SDL_QUIT: open = false; break;
                case SDL_WINDOWEVENT:
                    // Events of the game's other windows can arrive through the same queue, so the
                    // window's id is compared before closing.
                    if (event.window.windowID == id && event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                    break;
                case SDL_KEYDOWN: {
                    const SDL_Keycode key = event.key.keysym.sym;
                    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE) open = false;
                    break;
                }
                case SDL_MOUSEBUTTONUP: {
                    const SDL_Point at{event.button.x, event.button.y};
                    if (event.button.windowID == id && SDL_PointInRect(&at, &button)) open = false;
                    break;
                }
                default: break;
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return true;
}

}  // namespace

bool MessageWindow::Show(const std::string& title, const std::string& text) {
#ifdef __EMSCRIPTEN__
    // The page shows it over the canvas: a window of our own would block the browser's frame.
    (void)title;
    WebPage::ShowMessage(text);
    return true;
#endif
    // SDL counts the starts of a subsystem, so the quit at the end undoes just this one and leaves
    // video running if the game had already started it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warn("cannot show the message: {}", SDL_GetError());
        return false;
    }
    bool shown = false;
    {
        // The block ends the fonts' life before the fallback is tried and before video is shut
        // down.
        SdlFontLibrary fonts;
        shown = fonts.Ok() && ShowOwn(title, text, fonts);
    }
    if (!shown) shown = Fallback(title, text);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}
