#include "ui/SdlFontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>

#include "core/Log.h"
#include "ui/TextLayout.h"

SdlFontLibrary::Face SdlFontLibrary::Find(const char* family, bool bold) {
    Face out;
    // A private configuration, destroyed afterwards, so nothing of fontconfig outlives the lookup.
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    if (!cfg) return out;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(cfg, pat, &res)) {
        FcChar8* file = nullptr;
        int index = 0;
        FcChar8* fam = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FcPatternGetString(match, FC_FAMILY, 0, &fam);
            // A match without Chinese glyphs would draw boxes: check one common character.
            FcCharSet* cs = nullptr;
            const bool cjk = FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x4E2D);
            if (cjk) out = {reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(cfg);
    return out;
}

SdlFontLibrary::SdlFontLibrary() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("SDL_ttf: {}", TTF_GetError());
    regular_ = Find("Noto Sans CJK SC", false);
    bold_ = Find("Noto Sans CJK SC", true);
    if (regular_.file.empty()) regular_ = Find("sans-serif", false);
    if (bold_.file.empty()) bold_ = regular_;
    if (regular_.file.empty()) Log::Error("no font with Chinese characters found (install fonts-noto-cjk)");
}

SdlFontLibrary::~SdlFontLibrary() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
}

TTF_Font* SdlFontLibrary::Font(int px, bool bold) {
    px = std::max(1, px);
    const int key = px * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const Face& face = bold ? bold_ : regular_;
    TTF_Font* f = face.file.empty() ? nullptr : TTF_OpenFontIndex(face.file.c_str(), px, face.index);
    if (!f && !face.file.empty()) Log::Error("cannot open font {}: {}", face.file, TTF_GetError());
    if (f) {
        TTF_SetFontKerning(f, 0);  // layout adds advances one by one; the drawn run must match
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    fonts_[key] = f;
    return f;
}

float SdlFontLibrary::Advance(char32_t cp, float size, bool bold) {
    const int px = static_cast<int>(std::lround(size));
    const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 17) | (static_cast<std::uint64_t>(px) << 1) | (bold ? 1u : 0u);
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second * (size / static_cast<float>(std::max(1, px)));
    float adv = 0;
    if (TTF_Font* f = Font(px, bold)) {
        int minx, maxx, miny, maxy, a = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &a) == 0) adv = static_cast<float>(a);
        else adv = static_cast<float>(px) * (IsCjk(cp) ? 1.f : 0.5f);
    } else {
        NullFontMetrics n;
        adv = n.Advance(cp, static_cast<float>(px), bold);
    }
    advances_.emplace(key, adv);
    return adv * (size / static_cast<float>(std::max(1, px)));
}

float SdlFontLibrary::LineHeight(float size) {
    const int px = static_cast<int>(std::lround(size));
    auto it = lineHeights_.find(px);
    if (it != lineHeights_.end()) return it->second;
    TTF_Font* f = Font(px, false);
    const float lh = f ? static_cast<float>(TTF_FontLineSkip(f)) : size * 1.4f;
    lineHeights_.emplace(px, lh);
    return lh;
}
