#pragma once
// Shows a picture (or a package component, for a "ui://" address) by url, fitted to its box.
#include <string>

#include "ui/GObject.h"
#include "ui/GTextField.h"

enum class FillMode { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

class GLoader : public GObject {
public:
    GLoader() { touchable_ = true; }
    ~GLoader() override;

    [[nodiscard]] const std::string& Url() const { return url_; }
    void SetUrl(std::string_view url);
    [[nodiscard]] std::string Icon() const override { return url_; }
    void SetIcon(std::string_view v) override { SetUrl(v); }
    [[nodiscard]] Color GetColor() const override { return tint; }
    void SetColor(Color c) override { tint = c; }

    FillMode fill = FillMode::Scale;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    Color tint = Color::White();
    bool autoSize = false;  // take the picture's own size
    // The component shown for a "ui://" url, or none.
    [[nodiscard]] GObject* Component() const { return content_; }
    // Where the picture lands inside the box (logical, local), after the fill mode.
    [[nodiscard]] Rect ContentRect() const;

    void Setup(const ChildDef& def, GComponent& owner) override;
    GObject* HitTest(Vec2 local) override;

protected:
    void DrawSelf(DrawContext& dc, const Rect& device) override;
    void OnDispose() override;

private:
    void FreeContent();
    std::string url_, resolved_;
    int natW_ = 0, natH_ = 0;
    GObject* content_ = nullptr;  // owned
};
