#pragma once
// A picture from the assets (SVG or PNG), optionally nine-sliced and tinted.
#include <string>

#include "ui/GObject.h"

class GImage : public GObject {
public:
    GImage() { touchable_ = false; }
    [[nodiscard]] const std::string& Src() const { return src_; }
    void SetSrc(std::string_view path);  // as written in the package; resolved against the assets
    Color tint = Color::White();
    Insets grid;  // nine-slice border in the picture's own pixels
    float gridScale = 1;

    [[nodiscard]] std::string Icon() const override { return src_; }
    void SetIcon(std::string_view v) override { SetSrc(v); }
    [[nodiscard]] Color GetColor() const override { return tint; }
    void SetColor(Color c) override { tint = c; }
    void Setup(const ChildDef& def, GComponent& owner) override;

protected:
    void DrawSelf(DrawContext& dc, const Rect& device) override;

private:
    std::string src_, resolved_;
};
