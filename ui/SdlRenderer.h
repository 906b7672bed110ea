#pragma once
// The SDL back end: draws into a window's renderer, or headless into a software renderer on an
// SDL surface (no display needed), which can then be saved as PNG. Text goes through SDL2_ttf; every
// drawn run of text becomes a texture kept in a cache while it is drawn (a text not drawn for a few
// seconds is dropped, so changing labels do not pile up). SVG pictures are rasterised at the size they
// are drawn; shapes are anti-aliased masks generated once per size and tinted.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Renderer.h"
#include "ui/SdlFontLibrary.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

class SdlRenderer : public Renderer {
public:
    // Draws into an existing renderer (the app's window); the caller keeps ownership of it.
    explicit SdlRenderer(SDL_Renderer* renderer);
    // Headless: a software renderer onto a new RGBA surface of this size.
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The last frame as PNG (headless surface, or read back from the window).
    bool SavePNG(const std::string& path);
    [[nodiscard]] SDL_Renderer* Native() const { return r_; }
    [[nodiscard]] SDL_Surface* Surface() const { return surface_; }
    [[nodiscard]] SdlFontLibrary& FontLibrary() { return fonts_; }

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    [[nodiscard]] Vec2 OutputSize() const override;
    void PushClip(const Rect& r) override;
    void PopClip() override;
    void FillRect(const Rect& r, Color c) override;
    void FillRoundRect(const Rect& r, float radius, Color c) override;
    void StrokeRoundRect(const Rect& r, float radius, float width, Color c) override;
    void FillEllipse(const Rect& r, Color c) override;
    void StrokeEllipse(const Rect& r, float width, Color c) override;
    void DrawShadow(const Rect& r, float radius, float blur, Color c) override;
    void FillRoundRectGradient(const Rect& r, float radius, Color top, Color bottom) override;
    void DrawImage(const std::string& path, const Rect& dst, Color tint, bool grey) override;
    void DrawImageNineSlice(const std::string& path, const Rect& dst, const Insets& grid, float gridScale, Color tint,
                            bool grey) override;
    ImageInfo QueryImage(const std::string& path) override;
    void DrawText(std::string_view utf8, float pixelSize, bool bold, Vec2 pos, Color c) override;
    FontMetrics& Fonts() override { return fonts_; }

    struct CacheStats {
        std::size_t textures = 0, pixels = 0, textHits = 0, textMisses = 0;
    };
    // Frames a cached text / a shape made for its whole size (an ellipse, a gradient) / any other texture
    // stays after it was last drawn, and how often the cache is swept.
    static constexpr std::uint64_t kKeepTextFrames = 180, kKeepShapeFrames = 8, kKeepFrames = 600, kDropEvery = 8;
    // The frame by which start-up's temporaries are gone (their free memory is then handed back), and the
    // pixels of dropped textures that make that worth doing again.
    static constexpr std::uint64_t kSettledFrame = 60;
    static constexpr std::size_t kTrimPixels = 256 * 1024;
    [[nodiscard]] CacheStats Stats() const;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        std::uint64_t drawn = 0;  // the frame it was last asked for in
        std::list<std::string>::iterator lru;
    };
    // A cached texture by key; make() builds the surface on a miss (nullptr = nothing to draw).
    template <class Make>
    Tex* Cached(const std::string& key, Make&& make);
    void Evict();
    // Drops what has not been drawn for a while: sized shapes after a few frames, texts after a few
    // seconds, the rest after longer.
    void DropUnused();
    void Drop(const std::string& key);
    void Blit(Tex* t, float sx, float sy, float sw, float sh, const Rect& dst, Color mod);
    void NineSlice(Tex* t, float border, const Rect& dst, float dstBorder, Color mod);
    SDL_Surface* LoadPicture(const std::string& path, int w, int h, bool grey);
    // Whether a picture drawn last frame is drawn now at a size it did not have then.
    bool SizeAnimating(const std::string& path, int w, int h);

    SDL_Renderer* r_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned when headless
    bool owns_ = false;
    bool software_ = false;  // SDL's software renderer (headless, or a window without a GPU driver)
    SdlFontLibrary fonts_;
    std::unordered_map<std::string, Tex> cache_;
    std::list<std::string> lru_;
    std::size_t pixels_ = 0, textHits_ = 0, textMisses_ = 0, droppedPixels_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<Rect> clips_;
    std::unordered_map<std::string, ImageInfo> infos_;
    struct DrawnSizes {
        std::uint64_t frame = 0, changed = 0;  // the frame it was last drawn in; the frame its size last changed
        std::vector<std::pair<int, int>> previous, current;  // sizes drawn in the frame before and in this one
    };
    static constexpr std::uint64_t kSettleFrames = 10;
    std::unordered_map<std::string, DrawnSizes> drawnSizes_;  // by SVG path
};
