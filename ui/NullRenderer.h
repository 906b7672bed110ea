/*
 * Takes the place of a drawing renderer by turning draw calls into counter increments, with
 * optional records of the texts and image paths. BeginFrame resets counters and records while
 * EndFrame leaves them, so results are read after a frame and before the next one begins. The
 * output size is fixed at construction.
 */
#pragma once
// A renderer that draws nothing and counts what it was asked to draw: for tests and benchmarks of the
// toolkit's passes without SDL. It can also keep the texts it was given, so a test can read the screen.
#include <string>
#include <vector>

#include "ui/Renderer.h"
#include "ui/TextLayout.h"

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Vec2 size = {720, 1280}) : size_(size) {}

    struct Counts {
        int rects = 0, roundRects = 0, ellipses = 0, shadows = 0, images = 0, texts = 0, clips = 0;
        // Clips are left out, since a clip draws nothing itself.
        [[nodiscard]] int Total() const { return rects + roundRects + ellipses + shadows + images + texts; }
    };
    Counts counts;
    // Also decides whether image paths are kept; the counters run either way.
    bool keepTexts = false;
    std::vector<std::string> texts;
    std::vector<std::string> images;

    void BeginFrame(Color) override { counts = {}; texts.clear(); images.clear(); }
    void EndFrame() override {}
    [[nodiscard]] Vec2 OutputSize() const override { return size_; }
    void PushClip(const Rect&) override { ++counts.clips; }
    void PopClip() override {}
    void FillRect(const Rect&, Color) override { ++counts.rects; }
    void FillRoundRect(const Rect&, float, Color) override { ++counts.roundRects; }
    void StrokeRoundRect(const Rect&, float, float, Color) override { ++counts.roundRects; }
    void FillEllipse(const Rect&, Color) override { ++counts.ellipses; }
    void StrokeEllipse(const Rect&, float, Color) override { ++counts.ellipses; }
    void DrawShadow(const Rect&, float, float, Color) override { ++counts.shadows; }
    void FillRoundRectGradient(const Rect&, float, Color, Color) override { ++counts.roundRects; }
    void DrawImage(const std::string& path, const Rect&, Color, bool) override {
        ++counts.images;
        if (keepTexts) images.push_back(path);
    }
    void DrawImageNineSlice(const std::string& path, const Rect& dst, const Insets&, float, Color tint, bool grey) override {
        // Counts as one image, however many slices a drawing renderer would need, and records the
        // path as DrawImage does.
        DrawImage(path, dst, tint, grey);
    }
    // No file is read here, so the caller gets a default ImageInfo whatever the path.
    ImageInfo QueryImage(const std::string&) override { return {}; }
    void DrawText(std::string_view utf8, float, bool, Vec2, Color) override {
        ++counts.texts;
        if (keepTexts) texts.emplace_back(utf8);
    }
    FontMetrics& Fonts() override { return fonts_; }

private:
    Vec2 size_;
    NullFontMetrics fonts_;
};
