#pragma once
// A renderer that draws nothing and remembers everything: each call and its arguments go into one 64-bit
// fingerprint of the frame. The frame loop draws the UI into it first and presents a frame only when the
// fingerprint differs from the last one presented, so a screen where nothing moves costs the renderer and
// the graphics driver nothing. Sizes, fonts and pictures are asked of the real renderer.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Renderer.h"

class FrameFingerprint final : public Renderer {
public:
    explicit FrameFingerprint(Renderer& real) : real_(real) {}

    [[nodiscard]] std::uint64_t Value() const { return hash_; }

    void BeginFrame(Color clear) override { Mix(1, clear); }
    void EndFrame() override { Mix(2); }
    [[nodiscard]] Vec2 OutputSize() const override { return real_.OutputSize(); }
    void PushClip(const Rect& r) override { Mix(3, r); }
    void PopClip() override { Mix(4); }
    void FillRect(const Rect& r, Color c) override { Mix(5, r, c); }
    void FillRoundRect(const Rect& r, float radius, Color c) override { Mix(6, r, radius, c); }
    void StrokeRoundRect(const Rect& r, float radius, float width, Color c) override { Mix(7, r, radius, width, c); }
    void FillEllipse(const Rect& r, Color c) override { Mix(8, r, c); }
    void StrokeEllipse(const Rect& r, float width, Color c) override { Mix(9, r, width, c); }
    void DrawShadow(const Rect& r, float radius, float blur, Color c) override { Mix(10, r, radius, blur, c); }
    void FillRoundRectGradient(const Rect& r, float radius, Color top, Color bottom) override {
        Mix(11, r, radius, top, bottom);
    }
    void DrawLine(Vec2 a, Vec2 b, float width, Color c) override { Mix(12, a, b, width, c); }
    void DrawImage(const std::string& path, const Rect& dst, Color tint, bool grey) override {
        MixText(path);
        Mix(13, dst, tint, grey);
    }
    void DrawImageNineSlice(const std::string& path, const Rect& dst, const Insets& grid, float gridScale, Color tint,
                            bool grey) override {
        MixText(path);
        Mix(14, dst, grid, gridScale, tint, grey);
    }
    ImageInfo QueryImage(const std::string& path) override { return real_.QueryImage(path); }
    void DrawText(std::string_view utf8, float pixelSize, bool bold, Vec2 pos, Color c) override {
        MixText(utf8);
        Mix(15, pixelSize, bold, pos, c);
    }
    FontMetrics& Fonts() override { return real_.Fonts(); }

private:
    void MixBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;  // FNV-1a
    }
    void MixText(std::string_view text) {
        const std::size_t size = text.size();
        MixBytes(&size, sizeof size);
        MixBytes(text.data(), text.size());
    }
    void MixOne(float v) { MixBytes(&v, sizeof v); }
    void MixOne(bool v) { MixOne(v ? 1.f : 0.f); }
    void MixOne(Color c) { MixBytes(&c, sizeof c); }
    void MixOne(Vec2 v) { MixOne(v.x), MixOne(v.y); }
    void MixOne(const Rect& r) { MixOne(r.x), MixOne(r.y), MixOne(r.w), MixOne(r.h); }
    void MixOne(const Insets& i) { MixBytes(&i, sizeof i); }
    template <class... Args>
    void Mix(int call, const Args&... args) {
        MixBytes(&call, sizeof call);
        (MixOne(args), ...);
    }

    Renderer& real_;
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};
