#include "ui/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/Log.h"
#include "ui/ImageInfoCache.h"

namespace {
constexpr std::size_t kPixelBudget = 16u << 20;  // 64 MB of RGBA textures, far above what a screen uses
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

// A filled ellipse in bands of rows: the middle of a band that is solid in every row is drawn as a fill,
// its two edge blocks from an atlas of coverage values holding only the edge blocks. For a large ellipse
// (the backdrops' soft discs) that is a small part of its box: a full mask of a 1080 px disc would cost
// milliseconds to make, 4.7 MB to keep and a blend of every pixel to draw.
struct EllipseBands {
    static constexpr int kBand = 16;  // rows
    struct Block {
        int x = 0, w = 0;    // columns of the ellipse's box
        int ax = 0, ay = 0;  // where the block sits in the atlas
    };
    struct Band {
        int y = 0, h = 0, solid0 = 0, solid1 = 0;  // [solid0, solid1): alpha 255 in every row of the band
        Block left, right;
    };
    int w = 0, h = 0, atlasW = 0, atlasH = 0;
    float a = 0, b = 0, m = 0, inner = 0, outer = 0;
    std::vector<Band> bands;

    EllipseBands(int width, int height) : w(width), h(height) {
        a = static_cast<float>(w) / 2;
        b = static_cast<float>(h) / 2;
        m = std::min(a, b);
        inner = std::max(0.f, 1 - 1 / m);
        outer = 1 + 1 / m;
        std::vector<Block*> blocks;
        for (int y0 = 0; y0 < h; y0 += kBand) {
            Band band;
            band.y = y0;
            band.h = std::min(kBand, h - y0);
            int e0 = w, e1 = 0, s0 = 0, s1 = w;
            for (int y = y0; y < y0 + band.h; ++y) {
                // The same bands as Coverage: inside inner is solid, outside outer empty (one column of
                // margin each way, so that rounding can only hand a column to the atlas).
                const float ny = (static_cast<float>(y) + 0.5f - b) / b;
                const float in2 = inner * inner - ny * ny, out2 = outer * outer - ny * ny;
                if (out2 > 0) {
                    const float half = std::sqrt(out2) * a;
                    e0 = std::min(e0, std::max(0, static_cast<int>(std::floor(a - half - 0.5f)) - 1));
                    e1 = std::max(e1, std::min(w, static_cast<int>(std::ceil(a + half + 0.5f)) + 1));
                }
                if (in2 > 0) {
                    const float half = std::sqrt(in2) * a;
                    s0 = std::max(s0, static_cast<int>(std::ceil(a - half - 0.5f)) + 1);
                    s1 = std::min(s1, static_cast<int>(std::floor(a + half - 0.5f)));
                } else {
                    s1 = s0 = 0;
                }
            }
            if (e1 <= e0) continue;
            s0 = std::max(s0, e0);
            s1 = std::min(s1, e1);
            if (s1 <= s0) s0 = s1 = e1;
            band.solid0 = s0;
            band.solid1 = s1;
            band.left = {e0, s0 - e0};
            band.right = {s1, e1 - s1};
            bands.push_back(band);
        }
        // Shelves of one band's height, as wide as the widest block or 512 pixels.
        for (Band& band : bands) atlasW = std::max({atlasW, band.left.w, band.right.w});
        atlasW = std::max(atlasW, std::min(512, w));
        int x = 0, y = 0;
        for (Band& band : bands)
            for (Block* blk : {&band.left, &band.right}) {
                if (blk->w <= 0) continue;
                if (x + blk->w > atlasW) {
                    x = 0;
                    y += kBand;
                }
                blk->ax = x;
                blk->ay = y;
                x += blk->w;
            }
        atlasH = y + kBand;
    }
    // How much of pixel (x, y) of the box the ellipse covers.
    [[nodiscard]] float Coverage(int x, int y) const {
        const float nx = (static_cast<float>(x) + 0.5f - a) / a, ny = (static_cast<float>(y) + 0.5f - b) / b;
        return std::clamp((1 - std::sqrt(nx * nx + ny * ny)) * m + 0.5f, 0.f, 1.f);
    }
    [[nodiscard]] SDL_Surface* Atlas() const {
        SDL_Surface* s = NewSurface(atlasW, atlasH);
        if (!s) return nullptr;
        SDL_LockSurface(s);
        std::fill_n(static_cast<std::uint8_t*>(s->pixels), static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h), std::uint8_t{0});
        for (const Band& band : bands)
            for (const Block* blk : {&band.left, &band.right})
                for (int j = 0; j < band.h && blk->w > 0; ++j) {
                    auto* row = static_cast<std::uint8_t*>(s->pixels) + (blk->ay + j) * s->pitch + blk->ax * 4;
                    for (int i = 0; i < blk->w; ++i) {
                        row[i * 4 + 0] = row[i * 4 + 1] = row[i * 4 + 2] = 255;
                        row[i * 4 + 3] = static_cast<std::uint8_t>(Coverage(blk->x + i, band.y + j) * 255 + 0.5f);
                    }
                }
        SDL_UnlockSurface(s);
        return s;
    }
};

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
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : r_(renderer), surface_(surface), owns_(true), software_(true) {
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
        it->second.drawn = frame_;
        return it->second.tex ? &it->second : nullptr;
    }
    SDL_Surface* s = make();
    Tex t;
    t.drawn = frame_;
    if (s) {
        t.tex = SDL_CreateTextureFromSurface(r_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (t.tex) {
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            // Everything but PNG pictures (and SVG ones while their size changes) is drawn at its own size
            // or stretched along a run of equal pixels (the middle of a nine-slice), where nearest
            // sampling is exact and much cheaper.
            SDL_SetTextureScaleMode(t.tex, key.starts_with("ip") || key.starts_with("ib") ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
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

void SdlRenderer::Drop(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    pixels_ -= static_cast<std::size_t>(it->second.w) * static_cast<std::size_t>(it->second.h);
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
    lru_.erase(it->second.lru);
    cache_.erase(it);
}

void SdlRenderer::Evict() {
    // Drop the least recently used until well under budget (keeping the one just made).
    while ((pixels_ > kPixelBudget * 3 / 4 || cache_.size() > kMaxTextures * 3 / 4) && lru_.size() > 1) Drop(lru_.back());
}

namespace {
// Hands the heap's free pages back to the system. Start-up and a change of screen free many temporaries
// (package and record parsing, picture rasterising, the GL driver's shader compiles) between blocks that
// stay, and the allocator keeps those pages otherwise.
void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);  // a fraction of a millisecond
#endif
}

// Shapes whose texture is made for their whole drawn size (an ellipse's edge atlas, a stroked ellipse, a
// gradient strip per height): one that grows or shrinks makes one per frame, so they last only a few
// frames undrawn. The rest depend on a radius or are pictures and texts.
bool SizedShape(const std::string& key) { return key.starts_with("el") || key.starts_with("se") || key.starts_with("gr"); }
}  // namespace

void SdlRenderer::DropUnused() {
    // The list runs from the latest used to the longest unused: walk it from the back, past what is too
    // recent for the longest limit only while a sized shape may be among it.
    const std::size_t before = pixels_;
    for (auto it = lru_.end(); it != lru_.begin();) {
        --it;
        const Tex& t = cache_.at(*it);
        const std::uint64_t idle = frame_ - t.drawn;
        if (idle <= kKeepShapeFrames) break;
        const std::uint64_t keep = SizedShape(*it) ? kKeepShapeFrames : it->starts_with("t") ? kKeepTextFrames : kKeepFrames;
        if (idle <= keep) continue;
        const std::string key = *it;
        it = std::next(it);
        Drop(key);
    }
    // Whenever what was dropped since the last time adds up to about a megabyte of pixels (a screen left,
    // not a label that changes), so that this stays rare.
    droppedPixels_ += before - pixels_;
    if (droppedPixels_ >= kTrimPixels) {
        droppedPixels_ = 0;
        ReturnFreeMemory();
    }
}

SdlRenderer::CacheStats SdlRenderer::Stats() const { return {cache_.size(), pixels_, textHits_, textMisses_}; }

namespace {
// One axis of a stretched copy cut at [0, limit): pieces of whole source pixels, the partly visible source
// pixels at either end as pieces of their own, on whole destination pixels. Returns how many.
struct Piece {
    int src = 0, srcLen = 0, dst = 0, dstLen = 0;
};
int CutAxis(int s, int sn, float d, float dn, float limit, Piece (&out)[3]) {
    const float k = dn / static_cast<float>(sn);  // destination pixels per source pixel
    const float v0 = std::max(d, 0.f), v1 = std::min(d + dn, limit);
    if (v1 <= v0) return 0;
    const float f0 = (v0 - d) / k, f1 = (v1 - d) / k;  // the visible part in source pixels from s
    const int full0 = std::min(sn, static_cast<int>(std::ceil(f0))), full1 = std::max(0, static_cast<int>(std::floor(f1)));
    std::vector<std::pair<int, float>> edges;  // (first source pixel, destination start) of each piece
    if (full0 > full1) {
        edges = {{static_cast<int>(std::floor(f0)), v0}};
    } else {
        if (static_cast<float>(full0) > f0) edges.emplace_back(full0 - 1, v0);
        if (full1 > full0) edges.emplace_back(full0, d + static_cast<float>(full0) * k);
        if (f1 > static_cast<float>(full1)) edges.emplace_back(full1, d + static_cast<float>(full1) * k);
    }
    int n = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const int srcEnd = i + 1 < edges.size() ? edges[i + 1].first : std::min(sn, static_cast<int>(std::ceil(f1)));
        const int a = static_cast<int>(std::lround(edges[i].second));
        const int b = static_cast<int>(std::lround(i + 1 < edges.size() ? edges[i + 1].second : v1));
        if (b > a && srcEnd > edges[i].first) out[n++] = {s + edges[i].first, srcEnd - edges[i].first, a, b - a};
    }
    return n;
}
}  // namespace

void SdlRenderer::Blit(Tex* t, float sx, float sy, float sw, float sh, const Rect& dst, Color mod) {
    if (!t || dst.w <= 0 || dst.h <= 0) return;
    SDL_SetTextureColorMod(t->tex, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t->tex, mod.a);
    const SDL_Rect src{Px(sx), Px(sy), std::max(1, Px(sw)), std::max(1, Px(sh))};
    if (software_ && (static_cast<float>(src.w) != dst.w || static_cast<float>(src.h) != dst.h)) {
        // SDL's software renderer stretches a copy that crosses the surface's edge through a temporary
        // surface of the whole destination size (megabytes and milliseconds for a large backdrop): cut it
        // at the edge here instead.
        const Vec2 out = OutputSize();
        if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > out.x || dst.y + dst.h > out.y) {
            Piece xs[3], ys[3];
            const int nx = CutAxis(src.x, src.w, dst.x, dst.w, out.x, xs), ny = CutAxis(src.y, src.h, dst.y, dst.h, out.y, ys);
            for (int j = 0; j < ny; ++j)
                for (int i = 0; i < nx; ++i) {
                    const SDL_Rect ps{xs[i].src, ys[j].src, xs[i].srcLen, ys[j].srcLen};
                    const SDL_Rect pd{xs[i].dst, ys[j].dst, xs[i].dstLen, ys[j].dstLen};
                    SDL_RenderCopy(r_, t->tex, &ps, &pd);
                }
            return;
        }
    }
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
    if (++frame_ % kDropEvery == 0) DropUnused();
    if (frame_ == kSettledFrame) ReturnFreeMemory();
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
    const EllipseBands bands(w, h);
    Tex* t = Cached("el" + std::to_string(w) + "x" + std::to_string(h), [&] { return bands.Atlas(); });
    if (!t) return;
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    for (const EllipseBands::Band& band : bands.bands) {
        const float y = y0 + static_cast<float>(band.y), bh = static_cast<float>(band.h);
        for (const EllipseBands::Block* blk : {&band.left, &band.right})
            if (blk->w > 0)
                Blit(t, static_cast<float>(blk->ax), static_cast<float>(blk->ay), static_cast<float>(blk->w), bh,
                     {x0 + static_cast<float>(blk->x), y, static_cast<float>(blk->w), bh}, c);
        if (band.solid1 > band.solid0)
            FillRect({x0 + static_cast<float>(band.solid0), y, static_cast<float>(band.solid1 - band.solid0), bh}, c);
    }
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
    // One alpha at both ends (a fading button, say) is applied as the draw's alpha, so that a fade draws
    // one strip rather than making one per step of it.
    std::uint8_t fade = 255;
    if (top.a == bottom.a) {
        fade = top.a;
        top.a = bottom.a = 255;
    }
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
    // Square and opaque (a full-screen backdrop): copied, not blended, which is several times cheaper in software.
    const bool opaque = rad == 0 && top.a == 255 && bottom.a == 255 && fade == 255;
    SDL_SetTextureBlendMode(t->tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const float b = static_cast<float>(rad) + 1;
    const float xs[4] = {0, b, w - b, static_cast<float>(w)};
    const float xd[4] = {r.x, r.x + b, r.x + r.w - b, r.x + r.w};
    for (int i = 0; i < 3; ++i)
        if (xd[i + 1] > xd[i]) Blit(t, xs[i], 0, xs[i + 1] - xs[i], static_cast<float>(h), {xd[i], r.y, xd[i + 1] - xd[i], r.h}, {255, 255, 255, fade});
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
    if (!svg) {
        // PNG is loaded once and scaled.
        Tex* t = Cached("ip" + std::string(grey ? "g" : "") + path, [&] { return LoadPicture(path, 0, 0, grey); });
        if (t) Blit(t, 0, 0, static_cast<float>(t->w), static_cast<float>(t->h), dst, tint);
        return;
    }
    // SVG is rasterised at the drawn size. While its size changes from frame to frame (a pulsing or
    // popping picture) it is rasterised at a few sizes a little larger and scaled down smoothly instead,
    // so that an endless animation makes two or three textures rather than one per frame.
    if (SizeAnimating(path, w, h)) {
        // The next width on a ladder of steps of 1/16: the same few sizes whatever the animation passes.
        const double k = std::ceil(std::log(static_cast<double>(w) / 16.0) / std::log(1.0625) - 1e-9);
        const int bw = std::max(w, static_cast<int>(std::ceil(16.0 * std::pow(1.0625, k) - 1e-6))), bh = std::max(1, Px(static_cast<float>(h) * static_cast<float>(bw) / static_cast<float>(w)));
        Tex* t = Cached("ib" + std::to_string(bw) + "x" + std::to_string(bh) + (grey ? "g" : "") + path, [&] { return LoadPicture(path, bw, bh, grey); });
        if (t) Blit(t, 0, 0, static_cast<float>(t->w), static_cast<float>(t->h), {std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)}, tint);
        return;
    }
    Tex* t = Cached("im" + std::to_string(w) + "x" + std::to_string(h) + (grey ? "g" : "") + path, [&] { return LoadPicture(path, w, h, grey); });
    if (t) Blit(t, 0, 0, static_cast<float>(t->w), static_cast<float>(t->h), {std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)}, tint);
}

bool SdlRenderer::SizeAnimating(const std::string& path, int w, int h) {
    DrawnSizes& d = drawnSizes_[path];
    if (d.frame != frame_) {
        if (d.frame + 1 == frame_) d.previous.swap(d.current);
        else d.previous.clear();
        d.current.clear();
        d.frame = frame_;
    }
    const std::pair<int, int> size{w, h};
    if (std::find(d.current.begin(), d.current.end(), size) == d.current.end()) d.current.push_back(size);
    // Drawn last frame, but not at this size: it is changing size. It counts as changing until it has kept
    // its sizes for a few frames (an easing animation lingers a frame or two on one size at its turns).
    if (!d.previous.empty() && std::find(d.previous.begin(), d.previous.end(), size) == d.previous.end()) d.changed = frame_;
    return d.changed != 0 && frame_ - d.changed < kSettleFrames;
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
    bold = bold && fonts_.BoldCovers(utf8);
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
    const float off = fonts_.DrawOffset(px, bold);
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
