// The floor of the game's start-up: a bare SDL program that finds the CJK font through fontconfig, opens it
// with SDL2_ttf, draws one line of Chinese and presents frames; or a bare SDL window and renderer that only
// clears. Linked with SDL2, SDL2_ttf and fontconfig alone, so it loads no more than such a program needs.
//
//   bench_start_floor headless|window|bare-window FRAMES
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int kWidth = 720, kHeight = 1280;

std::optional<std::string> FindCjkFont(int& index) {
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    if (!cfg) return std::nullopt;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    std::optional<std::string> file;
    if (FcPattern* match = FcFontMatch(cfg, pat, &res)) {
        FcChar8* f = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch) {
            file = reinterpret_cast<const char*>(f);
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(cfg);
    return file;
}

// mode: headless (software renderer on a surface, with the font), window (a window, with the font) or
// bare-window (a window, nothing drawn but the clear colour).
int Floor(const std::string& mode, int frames) {
    const bool window = mode != "headless", font = mode != "bare-window";
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | (window ? SDL_INIT_VIDEO : 0)) != 0) return 1;
    SDL_Window* win = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
        win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
        if (!win) return 1;
        r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
        if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!r) return 1;
    SDL_Texture* text = nullptr;
    TTF_Font* f = nullptr;
    if (font) {
        int index = 0;
        const auto file = FindCjkFont(index);
        if (!file || TTF_Init() != 0) return 1;
        f = TTF_OpenFontIndex(file->c_str(), 32, index);
        if (!f) return 1;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, "商海沉浮 · 从1997年开始", SDL_Color{255, 255, 255, 255});
        if (!s) return 1;
        text = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
    }
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 0x21, 0x46, 0x5C, 255);
        SDL_RenderClear(r);
        if (text) {
            int w = 0, h = 0;
            SDL_QueryTexture(text, nullptr, nullptr, &w, &h);
            const SDL_Rect dst{(kWidth - w) / 2, 700, w, h};
            SDL_RenderCopy(r, text, nullptr, &dst);
        }
        SDL_RenderPresent(r);
        if (window && frames > 1) SDL_Delay(1000 / 60);
    }
    if (text) SDL_DestroyTexture(text);
    if (f) TTF_CloseFont(f);
    if (font) TTF_Quit();
    SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    return Floor(argv[1], std::atoi(argv[2]));
}
