/*
 * Paints one shape from its fields, which come either from package attributes through Setup or
 * from code through DrawRect and DrawPolyline. DrawSelf works in device pixels from back to front:
 * shadow, colour outside the rounded corners, fill, squared-off corners, outline. A polyline takes
 * a separate, earlier path and uses only its points, line colour and width.
 */
#include "ui/GGraph.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/Renderer.h"

void GGraph::DrawRect(float w, float h, float lineWidth, Color lineColor, Color fillColor) {
    SetSize(w, h);
    shape = Shape::Rect;
    lineSize = lineWidth;
    line = lineColor;
    fill = fillColor;
}

void GGraph::DrawPolyline(float lineWidth, Color lineColor, std::vector<Vec2> points) {
    shape = Shape::Polyline;
    lineSize = lineWidth;
    line = lineColor;
    fill = Color::Transparent();
    points_ = std::move(points);
}

void GGraph::Setup(const ChildDef& def, GComponent& owner) {
    GObject::Setup(def, owner);
    const Attrs& a = def.attrs;
    try {
        const std::string s = a.Get("shape", a.Has("radius") ? "round" : "rect");
        if (s == "rect") shape = Shape::Rect;
        else if (s == "round") shape = Shape::RoundRect;
        else if (s == "ellipse" || s == "circle") shape = Shape::Ellipse;
        else if (s == "none") shape = Shape::None;
        else throw PlainError("shape is rect, round, ellipse or none");
        if (auto* v = a.Find("fill")) fill = ParseColor(*v);
        // Read after fill, so color wins where both are given.
        if (auto* v = a.Find("color")) fill = ParseColor(*v);
        if (auto* v = a.Find("fill2")) fill2 = ParseColor(*v);
        if (auto* v = a.Find("line")) line = ParseColor(*v);
        // An outline colour without a width gets width 2; a width alone shows nothing while the
        // line colour stays transparent.
        if (auto* v = a.Find("lineSize")) lineSize = ParseFloat(*v);
        else if (a.Has("line")) lineSize = 2;
        if (auto* v = a.Find("radius")) radius = ParseFloat(*v);
        if (auto* v = a.Find("outside")) outside = ParseColor(*v);
        if (auto* v = a.Find("corners")) {
            const std::string& c = *v;
            // Bits run clockwise from the top left, so left is bits 0 and 3 (0x9) and right is
            // bits 1 and 2 (0x6).
            corners = c == "all" ? 0xF : c == "top" ? 0x3 : c == "bottom" ? 0xC : c == "left" ? 0x9 : c == "right" ? 0x6
                    : c == "none" ? 0x0 : throw PlainError("corners is all, top, bottom, left, right or none");
        }
        if (auto* v = a.Find("shadow")) {  // dx,dy,blur,#colour
            const auto p = SplitWords(*v);
            if (p.size() != 4) throw PlainError("shadow wants dx,dy,blur,#colour");
            shadow = Shadow{ParseFloat(p[0]), ParseFloat(p[1]), ParseFloat(p[2]), ParseColor(p[3])};
        }
        // hit counts only where touchable is absent; a value other than true turns touches off.
        if (!a.Has("touchable")) touchable_ = a.Get("hit", "true") == "true";
    } catch (const PlainError& e) {
        throw PlainError(def.name + ": " + e.what());
    }
}

void GGraph::DrawSelf(DrawContext& dc, const Rect& d) {
    if (shape == Shape::None) return;
    Renderer& r = *dc.renderer;
    auto tone = [&](Color c) { return (dc.grey ? c.Grey() : c).WithAlpha(dc.alpha); };
    const float s = dc.scale;
    if (shape == Shape::Polyline) {
        if (line.a == 0 || points_.empty()) return;
        auto at = [&](Vec2 p) { return Vec2{d.x + p.x * s, d.y + p.y * dc.scaleY}; };
        // A single point becomes a line from the point to itself; the loop below then has no
        // segment to draw.
        if (points_.size() == 1) r.DrawLine(at(points_[0]), at(points_[0]), lineSize * s, tone(line));
        for (std::size_t i = 1; i < points_.size(); ++i) r.DrawLine(at(points_[i - 1]), at(points_[i]), lineSize * s, tone(line));
        return;
    }
    // Capped at half the shorter side: radius 30 at scale 2 is 60, but a box of 200 by 80 gets 40.
    // Other shapes get 0, which also keeps them out of the corner steps below.
    const float rad = shape == Shape::RoundRect ? std::min(radius * s, std::min(d.w, d.h) / 2) : 0;
    if (shadow && shadow->color.a > 0) {
        const Rect sr{d.x + shadow->dx * s, d.y + shadow->dy * s, d.w, d.h};
        r.DrawShadow(sr, shape == Shape::Ellipse ? std::min(d.w, d.h) / 2 : rad, shadow->blur * s, tone(shadow->color));
    }
    if (outside && outside->a > 0 && rad > 0) DrawOutsideCorners(r, d, rad, tone(*outside));
    if (fill.a > 0) {
        if (shape == Shape::Ellipse) r.FillEllipse(d, tone(fill));
        else if (fill2) r.FillRoundRectGradient(d, rad, tone(fill), tone(*fill2));
        else if (rad > 0) r.FillRoundRect(d, rad, tone(fill));
        else r.FillRect(d, tone(fill));
        // The fill above rounds all four corners, so each one whose bit is clear is covered with a
        // square of the radius rounded up (7.2 gives 8). With a gradient, the top squares take
        // fill and the bottom ones fill2.
        if (rad > 0 && corners != 0xF && shape == Shape::RoundRect) {
            const float k = std::ceil(rad);
            const Rect sq[4] = {{d.x, d.y, k, k}, {d.Right() - k, d.y, k, k}, {d.Right() - k, d.Bottom() - k, k, k}, {d.x, d.Bottom() - k, k, k}};
            for (int i = 0; i < 4; ++i)
                if (!(corners & (1u << i))) r.FillRect(sq[i], tone(fill2 ? (i < 2 ? fill : *fill2) : fill));
        }
    }
    if (lineSize > 0 && line.a > 0) {
        if (shape == Shape::Ellipse) r.StrokeEllipse(d, lineSize * s, tone(line));
        else r.StrokeRoundRect(d, rad, lineSize * s, tone(line));
    }
}

void GGraph::DrawOutsideCorners(Renderer& r, const Rect& d, float rad, Color c) const {
    // Row by row, the part of each corner square that lies outside the quarter circle. Rows of whole
    // device pixels do not overlap, so a translucent colour stays even.
    const int rows = static_cast<int>(std::ceil(rad));
    for (int j = 0; j < rows; ++j) {
        // Distance from the row's middle to the level of the arc's centre. For radius 10, row 0
        // has 9.5, and the strip outside the arc is 10 - sqrt(9.75), about 6.9 wide; by symmetry
        // that width serves all four corners.
        const float dy = rad - (static_cast<float>(j) + 0.5f);
        // Rounding up can add a row whose middle is past the centre: radius 7.2 gives 8 rows, and
        // row 7 has -0.3.
        if (dy <= 0) continue;
        const float w = rad - std::sqrt(std::max(0.f, rad * rad - dy * dy));
        if (w <= 0) continue;
        const float top = d.y + static_cast<float>(j), bottom = d.Bottom() - static_cast<float>(j) - 1;
        r.FillRect({d.x, top, w, 1}, c);
        r.FillRect({d.Right() - w, top, w, 1}, c);
        r.FillRect({d.x, bottom, w, 1}, c);
        r.FillRect({d.Right() - w, bottom, w, 1}, c);
    }
}
