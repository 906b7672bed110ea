#pragma once
// A text: font size, colour, bold, alignment, one or many lines, wrapping and "…" for Chinese text,
// auto size, [color=#RRGGBB] rich text and named variables ({Asset=0} with SetVar("Asset", ...)).
#include <map>
#include <optional>
#include <string>

#include "ui/GObject.h"
#include "ui/TextLayout.h"

enum class AutoSize { None, Both, Height, Shrink };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class GTextField : public GObject {
public:
    GTextField();

    [[nodiscard]] std::string Text() const override { return text_; }
    void SetText(std::string_view t) override;
    // The text as shown: variables filled in, tags removed.
    [[nodiscard]] std::string DisplayText();
    [[nodiscard]] Color GetColor() const override { return style_.color; }
    // The colour is laid into the text's runs: a new one lays the text out again.
    void SetColor(Color c) override {
        style_.color = c;
        dirty_ = true;
    }

    // Named variables; each set re-lays the text. SetVar returns this so calls chain.
    GTextField* SetVar(std::string_view name, std::string_view value);
    void FlushVars() {}  // variables apply at once; kept so code reads like the editor's usage
    [[nodiscard]] std::string Var(std::string_view name) const;

    void SetFontSize(float s) { style_.size = s; dirty_ = true; }
    [[nodiscard]] float FontSize() const { return style_.size; }
    void SetBold(bool b) { style_.bold = b; dirty_ = true; }
    void SetAlign(HAlign a) { align_ = a; }
    void SetVAlign(VAlign a) { valign_ = a; }
    void SetSingleLine(bool s) { singleLine_ = s; dirty_ = true; }
    void SetAutoSize(AutoSize a) { autoSize_ = a; dirty_ = true; }
    void SetEllipsis(bool e) { ellipsis_ = e; dirty_ = true; }
    // The floor of autoSize="shrink": the type gets no smaller; a text that still does not fit is cut with "…".
    void SetMinFontSize(float s) { minFontSize_ = s; dirty_ = true; }
    [[nodiscard]] float MinFontSize() const { return minFontSize_; }
    void SetUbb(bool u) { ubb_ = u; dirty_ = true; }
    void SetLineGap(float g) { style_.lineGap = g; dirty_ = true; }
    // A soft drop shadow or an outline, for text over pictures.
    struct Shadow {
        float dx = 0, dy = 2;
        Color color = {0, 0, 0, 0x80};
    };
    std::optional<Shadow> shadow;
    std::optional<Color> stroke;  // a 2-pixel outline in this colour
    // The number of characters shown (-1 = all): the typewriter effect of the home page.
    void SetVisibleChars(int n) { visibleChars_ = n; dirty_ = true; }
    [[nodiscard]] int CharCount();

    [[nodiscard]] float TextWidth() { EnsureLayout(); return layout_.width; }
    [[nodiscard]] float TextHeight() { EnsureLayout(); return layout_.height; }
    [[nodiscard]] const TextLayoutResult& Lines() { EnsureLayout(); return layout_; }

    void Layout() override;
    void Setup(const ChildDef& def, GComponent& owner) override;

protected:
    void DrawSelf(DrawContext& dc, const Rect& device) override;
    void OnSizeChanged() override { if (!sizing_) dirty_ = true; }
    void EnsureLayout();
    [[nodiscard]] virtual std::string Source() const;  // the text to lay out (inputs add their editing state)

    std::string text_;
    std::map<std::string, std::string, std::less<>> vars_;
    bool varsOn_ = false;
    TextStyle style_;
    HAlign align_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    AutoSize autoSize_ = AutoSize::Both;
    bool singleLine_ = false, ellipsis_ = true, ubb_ = true, dirty_ = true, sizing_ = false;
    int visibleChars_ = -1;
    float minFontSize_ = 8;
    TextLayoutResult layout_;
};

// The same text field, always reading the colour tags (the editor's rich text kind).
class GRichTextField : public GTextField {
public:
    GRichTextField() { ubb_ = true; }
};
