#pragma once
// What the toolkit needs from a drawing back end. Everything here is in device pixels: the draw pass
// has already applied positions, scales and the root's content scale. Back ends: SdlRenderer (a window
// or a software surface) and NullRenderer (tests, benchmarks).
#include <cmath>
#include <string>
#include <string_view>

#include "ui/Geometry.h"

// Text measurement for layout, in logical pixels at a given font size. Layout never needs a renderer:
// a null back end answers with fixed proportions, the SDL back end with the real font's measures.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t codepoint, float size, bool bold) = 0;
    virtual float LineHeight(float size) = 0;  // distance between baselines of two lines
    // The width of a run of text drawn in one piece, kerning and shaping included; by default the sum of
    // its advances.
    virtual float Measure(std::string_view utf8, float size, bool bold);
};

struct ImageInfo {
    int width = 0, height = 0;
    bool ok = false;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;
    [[nodiscard]] virtual Vec2 OutputSize() const = 0;

    // Clips nest: a pushed rectangle is intersected with the current one.
    virtual void PushClip(const Rect& r) = 0;
    virtual void PopClip() = 0;

    virtual void FillRect(const Rect& r, Color c) = 0;
    virtual void FillRoundRect(const Rect& r, float radius, Color c) = 0;
    virtual void StrokeRoundRect(const Rect& r, float radius, float width, Color c) = 0;
    virtual void FillEllipse(const Rect& r, Color c) = 0;
    virtual void StrokeEllipse(const Rect& r, float width, Color c) = 0;
    // A soft drop shadow under a rounded rectangle; blur is the shadow's spread.
    virtual void DrawShadow(const Rect& r, float radius, float blur, Color c) = 0;
    // A vertical two-colour fill of a rounded rectangle (top colour to bottom colour).
    virtual void FillRoundRectGradient(const Rect& r, float radius, Color top, Color bottom) = 0;
    // A straight line of the given width with round ends, drawn as overlapping discs (a back end may do
    // better).
    virtual void DrawLine(Vec2 a, Vec2 b, float width, Color c) {
        const float w = width < 1 ? 1 : width;
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        const int steps = static_cast<int>(std::ceil(length / (w / 3))) + 1;
        for (int i = 0; i < steps; ++i) {
            const float t = steps == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(steps - 1);
            FillEllipse({a.x + dx * t - w / 2, a.y + dy * t - w / 2, w, w}, c);
        }
    }

    // Pictures by path (SVG or PNG). SVG is rasterised at the size drawn. grid, when not empty, is the
    // nine-slice border in the picture's own pixels, drawn scaled by gridScale.
    virtual void DrawImage(const std::string& path, const Rect& dst, Color tint, bool grey) = 0;
    virtual void DrawImageNineSlice(const std::string& path, const Rect& dst, const Insets& grid, float gridScale,
                                    Color tint, bool grey) = 0;
    virtual ImageInfo QueryImage(const std::string& path) = 0;

    // One run of text on one line, its top-left corner at pos; pixelSize is the device font size.
    virtual void DrawText(std::string_view utf8, float pixelSize, bool bold, Vec2 pos, Color c) = 0;

    virtual FontMetrics& Fonts() = 0;
};
