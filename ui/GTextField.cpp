/*
 * Turns a text and its style into measured lines and draws them. Most changes only mark the layout
 * stale; EnsureLayout rebuilds it when the layout pass, a measuring getter or drawing next asks,
 * so several changes in a row cost one rebuild. The text passes through variable filling, tag
 * parsing and the visible-character cut before LayoutText sees it. The auto-size mode decides
 * which limits the box sets and whether the box then follows the text.
 */
#include "ui/GTextField.h"

#include <cmath>

#include "core/Error.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/Renderer.h"
#include "ui/UIConfig.h"

GTextField::GTextField() {
    touchable_ = false;
    style_.size = UIConfig::defaultFontSize;
    style_.color = UIConfig::defaultTextColor;
}

void GTextField::SetText(std::string_view t) {
    // Setting the same text again keeps the finished layout, so callers may do it every frame.
    if (t == text_) return;
    text_ = std::string(t);
    dirty_ = true;
}

GTextField* GTextField::SetVar(std::string_view n, std::string_view v) {
    // Setting a variable turns substitution on, even if Setup found no placeholder in the text.
    varsOn_ = true;
    auto it = vars_.find(n);
    if (it == vars_.end()) vars_.emplace(std::string(n), std::string(v));
    else it->second = std::string(v);
    dirty_ = true;
    return this;
}

std::string GTextField::Var(std::string_view n) const {
    auto it = vars_.find(n);
    return it == vars_.end() ? std::string() : it->second;
}

std::string GTextField::Source() const { return varsOn_ ? ApplyTemplateVars(text_, vars_) : text_; }

std::string GTextField::DisplayText() {
    const std::string s = Source();
    return ubb_ ? StripRichText(s) : s;
}

// Counts code points rather than bytes, the same unit the visible-character cut uses, and ignores
// that cut.
int GTextField::CharCount() {
    const std::string s = DisplayText();
    int n = 0;
    for (std::size_t i = 0; i < s.size();) {
        NextCodepoint(s, i);
        ++n;
    }
    return n;
}

void GTextField::EnsureLayout() {
    if (!dirty_) return;
    dirty_ = false;
    const std::string src = Source();
    std::vector<TextSpan> spans = ubb_ ? ParseRichText(src) : std::vector<TextSpan>{TextSpan{src, std::nullopt, false}};
    // The budget runs on across spans: with 4 visible, "abc" and "de" become "abc" and "d", and
    // later spans become empty. Cutting after parsing means tags neither use up the budget nor get
    // split.
    if (visibleChars_ >= 0) {
        int left = visibleChars_;
        for (auto& sp : spans) {
            std::size_t i = 0;
            while (i < sp.text.size() && left > 0) {
                NextCodepoint(sp.text, i);
                --left;
            }
            sp.text.resize(i);
        }
    }
    const bool fixedWidth = autoSize_ != AutoSize::Both;
    const bool wrap = !singleLine_ && fixedWidth;
    const float maxW = fixedWidth ? w_ : 0;
    // 0 means no height limit. AutoSize::Height passes that because its box grows to the text.
    const float maxH = (autoSize_ == AutoSize::None || autoSize_ == AutoSize::Shrink) ? h_ : 0;
    FontMetrics& fm = UIFonts();
    if (autoSize_ == AutoSize::Shrink) {
        // Shrinks a copy, so style_ keeps the set size and a larger box can bring it back. These
        // trials pass no height limit, to measure the full text.
        TextStyle st = style_;
        layout_ = LayoutText(spans, st, maxW, 0, wrap, false, fm);
        // Smaller type until the text fits, and until no Latin word has to be broken inside to fit.
        while (st.size > minFontSize_ && (layout_.width > maxW + 0.5f || (maxH > 0 && layout_.height > maxH + 0.5f) || layout_.brokeWord)) {
            // From size 20 with a floor of 8 this makes at most 13 layouts, counting the first.
            st.size -= 1;
            layout_ = LayoutText(spans, st, maxW, 0, wrap, false, fm);
        }
        // A broken word alone doesn't bring the ellipsis; only overflow does.
        if (layout_.width > maxW + 0.5f || (maxH > 0 && layout_.height > maxH + 0.5f)) layout_ = LayoutText(spans, st, maxW, maxH, wrap, true, fm);
    } else {
        layout_ = LayoutText(spans, style_, maxW, maxH, wrap, ellipsis_ && autoSize_ == AutoSize::None, fm);
    }
    // Keeps OnSizeChanged from marking the layout stale because of our own resize, which would
    // force a rebuild on every call.
    sizing_ = true;
    if (autoSize_ == AutoSize::Both) SetSize(std::ceil(layout_.width), std::ceil(std::max(layout_.height, layout_.lineHeight)));
    else if (autoSize_ == AutoSize::Height) SetHeight(std::ceil(std::max(layout_.height, layout_.lineHeight)));
    sizing_ = false;
}

void GTextField::Layout() { EnsureLayout(); }

void GTextField::Setup(const ChildDef& def, GComponent& owner) {
    const Attrs& a = def.attrs;
    try {
        if (auto* v = a.Find("fontSize")) style_.size = ParseFloat(*v);
        if (auto* v = a.Find("color")) style_.color = ParseColor(*v);
        if (auto* v = a.Find("bold")) style_.bold = ParseBool(*v);
        if (auto* v = a.Find("lineGap")) style_.lineGap = ParseFloat(*v);
        // Unknown alignments fall back to left, and to top below, while an unknown autoSize
        // throws.
        if (auto* v = a.Find("align")) align_ = *v == "center" ? HAlign::Center : *v == "right" ? HAlign::Right : HAlign::Left;
        if (auto* v = a.Find("valign")) valign_ = *v == "middle" ? VAlign::Middle : *v == "bottom" ? VAlign::Bottom : VAlign::Top;
        if (auto* v = a.Find("singleLine")) singleLine_ = ParseBool(*v);
        if (auto* v = a.Find("ellipsis")) ellipsis_ = ParseBool(*v);
        if (auto* v = a.Find("minFontSize")) minFontSize_ = ParseFloat(*v);
        if (auto* v = a.Find("ubb")) ubb_ = ParseBool(*v);
        if (auto* v = a.Find("autoSize")) {
            autoSize_ = *v == "none" ? AutoSize::None : *v == "height" ? AutoSize::Height : *v == "shrink" ? AutoSize::Shrink
                      : *v == "both" ? AutoSize::Both : throw PlainError("autoSize is none, both, height or shrink");
        } else {
            // Without the attribute, an authored size fixes the box; otherwise the box follows the
            // text.
            autoSize_ = a.Has("size") ? AutoSize::None : AutoSize::Both;
        }
        if (auto* v = a.Find("text")) text_ = *v;
        if (auto* v = a.Find("shadow")) {  // dx,dy,#colour
            const auto p = SplitWords(*v);
            if (p.size() != 3) throw PlainError("a text shadow wants dx,dy,#colour");
            shadow = Shadow{ParseFloat(p[0]), ParseFloat(p[1]), ParseColor(p[2])};
        }
        if (auto* v = a.Find("stroke")) stroke = ParseColor(*v);
        // An explicit value wins over detecting placeholders.
        if (auto* v = a.Find("vars")) varsOn_ = ParseBool(*v);
        else varsOn_ = varsOn_ || HasTemplateVars(text_);
    } catch (const PlainError& e) {
        // Adds the object's name so a bad attribute can be traced.
        throw PlainError(def.name + ": " + e.what());
    }
    GObject::Setup(def, owner);
    dirty_ = true;
}

void GTextField::DrawSelf(DrawContext& dc, const Rect& d) {
    EnsureLayout();
    if (layout_.lines.empty()) return;
    const float s = dc.scale;
    float y0 = 0;
    // Goes negative when the text is taller than the box: 60 in 40 gives -10, spilling equally
    // above and below.
    if (valign_ == VAlign::Middle) y0 = (h_ - layout_.height) / 2;
    else if (valign_ == VAlign::Bottom) y0 = h_ - layout_.height;
    // Glyph size follows the horizontal scale only; line positions use scaleY vertically.
    const float px = std::round(layout_.fontSize * s);
    for (const auto& line : layout_.lines) {
        float x0 = 0;
        if (align_ == HAlign::Center) x0 = (w_ - line.width) / 2;
        else if (align_ == HAlign::Right) x0 = w_ - line.width;
        for (const auto& run : line.runs) {
            const Vec2 at{std::round(d.x + (x0 + run.x) * s), std::round(d.y + (y0 + line.y) * dc.scaleY)};
            auto tone = [&](Color c) { return (dc.grey ? c.Grey() : c).WithAlpha(dc.alpha); };
            // Under-layers first: the same cached run drawn offset in the shadow or outline colour.
            if (shadow) dc.renderer->DrawText(run.text, px, run.bold, {at.x + std::round(shadow->dx * s), at.y + std::round(shadow->dy * s)}, tone(shadow->color));
            if (stroke) {
                // At least one device pixel, so the outline survives small scales: at 0.2, 0.4
                // rounds to 0 and becomes 1.
                const float k = std::max(1.f, std::round(2 * s));
                for (const Vec2 o : {Vec2{-k, 0}, Vec2{k, 0}, Vec2{0, -k}, Vec2{0, k}, Vec2{-k, -k}, Vec2{k, k}, Vec2{-k, k}, Vec2{k, -k}})
                    dc.renderer->DrawText(run.text, px, run.bold, {at.x + o.x, at.y + o.y}, tone(*stroke));
            }
            dc.renderer->DrawText(run.text, px, run.bold, at, tone(run.color));
        }
    }
}
