#include "ui/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "ui/ImageInfoCache.h"

namespace {
constexpr std::size_t kPixelBudget = 48u << 20;  // about 190 MB of RGBA textures
constexpr std::size_t kMaxTextures = 6000;

SDL_Surface* NewSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32); }

// Signed distance from p to a rounded box centred at 0 with half size (hx, hy) and corner radius r.
float RoundBoxDistance(float px, float py, float hx, float hy, float r) {
    const float qx = std::fabs(px) - hx + r, qy = std::fabs(py) - hy + r;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::min(std::max(qx, qy), 0.f) + std::sqrt(ox * ox + oy * oy) - r;
}

// Coverage masks: white, alpha = how much of the pixel lies inside.
template <class Alpha>
SDL_Surface* Mask(int w, int h, Alpha&& alpha) {
    SDL_Surface* s = NewSurface(w, h);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            const float a = std::clamp(alpha(x + 0.5f, y + 0.5f), 0.f, 1.f);
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

// A filled ellipse's coverage mask: the same values as Mask with the ellipse's coverage, but the formula is
// evaluated only in a band around the edge. Inside the band the pixel is solid, outside it empty, and for
// the large background ellipses that is nearly every pixel.
SDL_Surface* EllipseMask(int w, int h) {
    SDL_Surface* s = NewSurface(w, h);
    if (!s) return nullptr;
    const float a = w / 2.f, b = h / 2.f, m = std::min(a, b);
    const float inner = std::max(0.f, 1 - 1 / m), outer = 1 + 1 / m;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        const float ny = (y + 0.5f - b) / b;
        const float in2 = inner * inner - ny * ny, out2 = outer * outer - ny * ny;
        const float solidHalf = in2 > 0 ? std::sqrt(in2) * a : -1.f;
        const float emptyHalf = out2 > 0 ? std::sqrt(out2) * a : -1.f;
        for (int x = 0; x < w; ++x) {
            const float dx = std::fabs(x + 0.5f - a);
            float alpha = 0.f;
            if (dx <= solidHalf) {
                alpha = 1.f;
            } else if (dx < emptyHalf) {
                const float nx = (x + 0.5f - a) / a;
                alpha = std::clamp((1 - std::sqrt(nx * nx + ny * ny)) * m + 0.5f, 0.f, 1.f);
            }
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

void Greyscale(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            auto* p = row + x * 4;
            const auto l = static_cast<std::uint8_t>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(s);
}

int Px(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : r_(renderer) {
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) Log::Warn("SDL_image PNG: {}", IMG_GetError());
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : r_(renderer), surface_(surface), owns_(true) {
    IMG_Init(IMG_INIT_PNG);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height) {
    SDL_Surface* s = NewSurface(width, height);
    if (!s) {
        Log::Error("cannot make a {}x{} surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error("no software renderer: {}", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, t] : cache_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    cache_.clear();
    if (owns_) {
        SDL_DestroyRenderer(r_);
        SDL_FreeSurface(surface_);
    }
}

// ---- cache -------------------------------------------------------------------------------------------

template <class Make>
SdlRenderer::Tex* SdlRenderer::Cached(const std::string& key, Make&& make) {
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.tex ? &it->second : nullptr;
    }
    SDL_Surface* s = make();
    Tex t;
    if (s) {
        t.tex = SDL_CreateTextureFromSurface(r_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (t.tex) {
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            // Everything but PNG pictures is drawn at its own size or stretched along a run of equal
            // pixels (the middle of a nine-slice), where nearest sampling is exact and much cheaper.
            SDL_SetTextureScaleMode(t.tex, key.starts_with("ip") ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
    }
    lru_.push_front(key);
    t.lru = lru_.begin();
    pixels_ += static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h);
    auto [pos, ok] = cache_.emplace(key, t);
    (void)ok;
    if (pixels_ > kPixelBudget || cache_.size() > kMaxTextures) Evict();
    auto again = cache_.find(key);
    return again != cache_.end() && again->second.tex ? &again->second : nullptr;
}

void SdlRenderer::Evict() {
    // Drop the least recently used until well under budget (keeping the one just made).
    while ((pixels_ > kPixelBudget * 3 / 4 || cache_.size() > kMaxTextures * 3 / 4) && lru_.size() > 1) {
        const std::string key = lru_.back();
        lru_.pop_back();
        auto it = cache_.find(key);
        if (it == cache_.end()) continue;
        pixels_ -= static_cast<std::size_t>(it->second.w) * static_cast<std::size_t>(it->second.h);
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        cache_.erase(it);
    }
}

SdlRenderer::CacheStats SdlRenderer::Stats() const { return {cache_.size(), pixels_, textHits_, textMisses_}; }

void SdlRenderer::Blit(Tex* t, float sx, float sy, float sw, float sh, const Rect& dst, Color mod) {
    if (!t || dst.w <= 0 || dst.h <= 0) return;
    SDL_SetTextureColorMod(t->tex, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t->tex, mod.a);
    const SDL_Rect src{Px(sx), Px(sy), std::max(1, Px(sw)), std::max(1, Px(sh))};
    const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyF(r_, t->tex, &src, &d);
}

// Corners at their own size, edges and centre stretched.
void SdlRenderer::NineSlice(Tex* t, float b, const Rect& d, float db, Color mod) {
    if (!t) return;
    const float tw = static_cast<float>(t->w), th = static_cast<float>(t->h);
    db = std::min({db, d.w / 2, d.h / 2});
    const float xs[4] = {0, b, tw - b, tw}, ys[4] = {0, b, th - b, th};
    const float xd[4] = {d.x, d.x + db, d.x + d.w - db, d.x + d.w}, yd[4] = {d.y, d.y + db, d.y + d.h - db, d.y + d.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect dst{xd[i], yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]};
            if (dst.w > 0 && dst.h > 0) Blit(t, xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], dst, mod);
        }
}

// ---- frame, clip -------------------------------------------------------------------------------------

void SdlRenderer::BeginFrame(Color c) {
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r_);
}

void SdlRenderer::EndFrame() {
    if (owns_) SDL_RenderFlush(r_);
    else SDL_RenderPresent(r_);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::PushClip(const Rect& r) {
    const Rect c = clips_.empty() ? r : clips_.back().Intersect(r);
    clips_.push_back(c);
    const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    const SDL_Rect sr{x0, y0, std::max(0, static_cast<int>(std::ceil(c.x + c.w)) - x0), std::max(0, static_cast<int>(std::ceil(c.y + c.h)) - y0)};
    SDL_RenderSetClipRect(r_, &sr);
}

void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    const Rect c = clips_.back();
    clips_.pop_back();
    PushClip(c);
}

// ---- shapes ------------------------------------------------------------------------------------------

void SdlRenderer::FillRect(const Rect& r, Color c) {
    if (c.a == 0 || r.Empty()) return;
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    const SDL_FRect fr{std::round(r.x), std::round(r.y), std::round(r.x + r.w) - std::round(r.x), std::round(r.y + r.h) - std::round(r.y)};
    SDL_RenderFillRectF(r_, &fr);
}

void SdlRenderer::FillRoundRect(const Rect& r0, float radius, Color c) {
    const Rect r{std::round(r0.x), std::round(r0.y), std::round(r0.x + r0.w) - std::round(r0.x), std::round(r0.y + r0.h) - std::round(r0.y)};
    const int rad = std::min(Px(radius), static_cast<int>(std::min(r.w, r.h) / 2));
    if (rad < 1) return FillRect(r, c);
    const int size = rad * 2 + 2;
    Tex* t = Cached("rr" + std::to_string(rad), [&] {
        const float h = size / 2.f;
        return Mask(size, size, [&](float x, float y) { return 0.5f - RoundBoxDistance(x - h, y - h, h, h, static_cast<float>(rad)); });
    });
    NineSlice(t, static_cast<float>(rad), r, static_cast<float>(rad), c);
}

void SdlRenderer::StrokeRoundRect(const Rect& r0, float radius, float width, Color c) {
    const Rect r{std::round(r0.x), std::round(r0.y), std::round(r0.x + r0.w) - std::round(r0.x), std::round(r0.y + r0.h) - std::round(r0.y)};
    const float lw = std::max(1.f, std::round(width * 2) / 2);
    const int rad = std::max(Px(radius), static_cast<int>(std::ceil(lw)));
    const int border = std::min(rad, static_cast<int>(std::min(r.w, r.h) / 2));
    const int size = border * 2 + 2;
    Tex* t = Cached("sr" + std::to_string(border) + "_" + std::to_string(lw) + "_" + std::to_string(Px(radius)), [&] {
        const float h = size / 2.f, rr = std::min(radius, static_cast<float>(border));
        return Mask(size, size, [&](float x, float y) {
            const float d = RoundBoxDistance(x - h, y - h, h, h, rr);
            return std::min(0.5f - d, 0.5f + d + lw);
        });
    });
    NineSlice(t, static_cast<float>(border), r, static_cast<float>(border), c);
}

void SdlRenderer::FillEllipse(const Rect& r, Color c) {
    const int w = std::max(1, Px(r.w)), h = std::max(1, Px(r.h));
    Tex* t = Cached("el" + std::to_string(w) + "x" + std::to_string(h), [&] { return EllipseMask(w, h); });
    Blit(t, 0, 0, static_cast<float>(w), static_cast<float>(h), {std::round(r.x), std::round(r.y), static_cast<float>(w), static_cast<float>(h)}, c);
}

void SdlRenderer::StrokeEllipse(const Rect& r, float width, Color c) {
    const int w = std::max(1, Px(r.w)), h = std::max(1, Px(r.h));
    const float lw = std::max(1.f, width);
    Tex* t = Cached("se" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(lw), [&] {
        const float a = w / 2.f, b = h / 2.f;
        return Mask(w, h, [&](float x, float y) {
            const float nx = (x - a) / a, ny = (y - b) / b;
            const float d = (std::sqrt(nx * nx + ny * ny) - 1) * std::min(a, b);
            return std::min(0.5f - d, 0.5f + d + lw);
        });
    });
    Blit(t, 0, 0, static_cast<float>(w), static_cast<float>(h), {std::round(r.x), std::round(r.y), static_cast<float>(w), static_cast<float>(h)}, c);
}

void SdlRenderer::DrawShadow(const Rect& r, float radius, float blur, Color c) {
    if (c.a == 0) return;
    const int b = std::max(1, Px(blur));
    const int rad = std::max(0, std::min(Px(radius), static_cast<int>(std::min(r.w, r.h) / 2)));
    const int corner = rad + 2 * b;  // from the outer edge of the shadow to where its edges run straight
    const int size = corner * 2 + 2;
    Tex* t = Cached("sh" + std::to_string(rad) + "_" + std::to_string(b), [&] {
        const float h = size / 2.f, inner = h - b;
        return Mask(size, size, [&](float x, float y) {
            const float d = RoundBoxDistance(x - h, y - h, inner, inner, static_cast<float>(rad));
            const float k = std::clamp((d + b) / (2.f * b), 0.f, 1.f);  // 0 inside, 1 at the outer edge
            const float s = 1 - k * k * (3 - 2 * k);
            return s * s;
        });
    });
    const Rect outer{std::round(r.x) - b, std::round(r.y) - b, std::round(r.w) + 2 * b, std::round(r.h) + 2 * b};
    NineSlice(t, static_cast<float>(corner), outer, static_cast<float>(corner), c);
}

void SdlRenderer::FillRoundRectGradient(const Rect& r0, float radius, Color top, Color bottom) {
    const Rect r{std::round(r0.x), std::round(r0.y), std::round(r0.x + r0.w) - std::round(r0.x), std::round(r0.y + r0.h) - std::round(r0.y)};
    const int h = std::max(1, Px(r.h));
    const int rad = std::min(Px(radius), static_cast<int>(std::min(r.w, r.h) / 2));
    const int w = rad * 2 + 2;
    auto hex = [](Color c) { return std::to_string((c.r << 24) | (c.g << 16) | (c.b << 8) | c.a); };
    // One column strip per height: the middle stretches across, the colours run top to bottom.
    Tex* t = Cached("gr" + std::to_string(rad) + "_" + std::to_string(h) + "_" + hex(top) + "_" + hex(bottom), [&] {
        SDL_Surface* s = NewSurface(w, h);
        if (!s) return s;
        SDL_LockSurface(s);
        const float hw = w / 2.f, hh = h / 2.f;
        for (int y = 0; y < h; ++y) {
            const Color c = Color::Lerp(top, bottom, h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.f);
            auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w; ++x) {
                const float a = std::clamp(0.5f - RoundBoxDistance(x + 0.5f - hw, y + 0.5f - hh, hw, hh, static_cast<float>(rad)), 0.f, 1.f);
                row[x * 4 + 0] = c.r;
                row[x * 4 + 1] = c.g;
                row[x * 4 + 2] = c.b;
                row[x * 4 + 3] = static_cast<std::uint8_t>(a * c.a + 0.5f);
            }
        }
        SDL_UnlockSurface(s);
        return s;
    });
    if (!t) return;
    const float b = static_cast<float>(rad) + 1;
    const float xs[4] = {0, b, w - b, static_cast<float>(w)};
    const float xd[4] = {r.x, r.x + b, r.x + r.w - b, r.x + r.w};
    for (int i = 0; i < 3; ++i)
        if (xd[i + 1] > xd[i]) Blit(t, xs[i], 0, xs[i + 1] - xs[i], static_cast<float>(h), {xd[i], r.y, xd[i + 1] - xd[i], r.h}, Color::White());
}

// ---- pictures ----------------------------------------------------------------------------------------

SDL_Surface* SdlRenderer::LoadPicture(const std::string& path, int w, int h, bool grey) {
    SDL_Surface* raw = nullptr;
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (svg) {
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            raw = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        }
    } else {
        raw = IMG_Load(path.c_str());
    }
    if (!raw) {
        Log::Warn("cannot load picture {}: {}", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (s && grey) Greyscale(s);
    return s;
}

ImageInfo SdlRenderer::QueryImage(const std::string& path) { return ImageInfoCache::Get(path); }

void SdlRenderer::DrawImage(const std::string& path, const Rect& dst, Color tint, bool grey) {
    if (dst.w < 0.5f || dst.h < 0.5f || tint.a == 0) return;
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    const int w = std::max(1, Px(dst.w)), h = std::max(1, Px(dst.h));
    // SVG is rasterised at the drawn size; PNG is loaded once and scaled.
    const std::string key = svg ? "im" + std::to_string(w) + "x" + std::to_string(h) + (grey ? "g" : "") + path : "ip" + std::string(grey ? "g" : "") + path;
    Tex* t = Cached(key, [&] { return LoadPicture(path, svg ? w : 0, svg ? h : 0, grey); });
    if (!t) return;
    Blit(t, 0, 0, static_cast<float>(t->w), static_cast<float>(t->h), svg ? Rect{std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)} : dst, tint);
}

void SdlRenderer::DrawImageNineSlice(const std::string& path, const Rect& dst, const Insets& g, float gridScale, Color tint, bool grey) {
    const ImageInfo info = ImageInfoCache::Get(path);
    if (!info.ok) return DrawImage(path, dst, tint, grey);
    const int w = std::max(1, Px(info.width * gridScale)), h = std::max(1, Px(info.height * gridScale));
    Tex* t = Cached("in" + std::to_string(w) + "x" + std::to_string(h) + (grey ? "g" : "") + path, [&] { return LoadPicture(path, w, h, grey); });
    if (!t) return;
    const float k = static_cast<float>(t->w) / static_cast<float>(info.width);
    const float xs[4] = {0, g.left * k, t->w - g.right * k, static_cast<float>(t->w)};
    const float ys[4] = {0, g.top * k, t->h - g.bottom * k, static_cast<float>(t->h)};
    const float l = std::min(g.left * gridScale, dst.w / 2), r = std::min(g.right * gridScale, dst.w / 2);
    const float tp = std::min(g.top * gridScale, dst.h / 2), b = std::min(g.bottom * gridScale, dst.h / 2);
    const float xd[4] = {std::round(dst.x), std::round(dst.x + l), std::round(dst.x + dst.w - r), std::round(dst.x + dst.w)};
    const float yd[4] = {std::round(dst.y), std::round(dst.y + tp), std::round(dst.y + dst.h - b), std::round(dst.y + dst.h)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xd[i + 1] > xd[i] && yd[j + 1] > yd[j])
                Blit(t, xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], {xd[i], yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]}, tint);
}

// ---- text --------------------------------------------------------------------------------------------

void SdlRenderer::DrawText(std::string_view utf8, float pixelSize, bool bold, Vec2 pos, Color c) {
    if (utf8.empty() || c.a == 0) return;
    const int px = std::max(1, Px(pixelSize));
    std::string key;
    key.reserve(utf8.size() + 8);
    key += bold ? "tb" : "tr";
    key += std::to_string(px);
    key += ':';
    key.append(utf8);
    const bool known = cache_.count(key) > 0;
    Tex* t = Cached(key, [&]() -> SDL_Surface* {
        TTF_Font* f = fonts_.Font(px, bold);
        if (!f) return nullptr;
        const std::string s(utf8);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) return nullptr;
        SDL_Surface* out = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        return out;
    });
    if (known) ++textHits_;
    else ++textMisses_;
    if (!t) return;
    // The surface is the font's height; centre it in the line's box.
    TTF_Font* f = fonts_.Font(px, bold);
    const float off = f ? std::floor((TTF_FontLineSkip(f) - TTF_FontHeight(f)) / 2.f) : 0.f;
    Blit(t, 0, 0, static_cast<float>(t->w), static_cast<float>(t->h), {std::round(pos.x), std::round(pos.y + off), static_cast<float>(t->w), static_cast<float>(t->h)}, c);
}

bool SdlRenderer::SavePNG(const std::string& path) {
    SDL_RenderFlush(r_);
    if (surface_) return IMG_SavePNG(surface_, path.c_str()) == 0;
    const Vec2 size = OutputSize();
    SDL_Surface* s = NewSurface(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}
