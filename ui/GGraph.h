#pragma once
// A drawn shape: rectangle, rounded rectangle or ellipse, filled and/or outlined, with an optional
// soft shadow and a top-to-bottom gradient, or a line through points. Most panels and buttons are made
// of these.
#include <vector>

#include "ui/GObject.h"

enum class Shape { None, Rect, RoundRect, Ellipse, Polyline };

class GGraph : public GObject {
public:
    GGraph() { touchable_ = true; }
    Shape shape = Shape::Rect;
    Color fill = Color::White();
    std::optional<Color> fill2;  // bottom colour of a gradient
    Color line = Color::Transparent();
    float lineSize = 0, radius = 0;
    // Which corners are rounded (a header band rounds only its top): bit 0 top-left, 1 top-right,
    // 2 bottom-right, 3 bottom-left. Square corners are painted over, so use them with opaque fills.
    unsigned corners = 0xF;
    struct Shadow {
        float dx = 0, dy = 0, blur = 0;
        Color color = Color::Transparent();
    };
    std::optional<Shadow> shadow;
    // The colour laid outside a rounded shape up to its bounding box: with veils around the box, a dimmed
    // screen with a hole that has the rounded shape of the control it shows.
    std::optional<Color> outside;

    void DrawRect(float w, float h, float lineWidth, Color lineColor, Color fillColor);
    // A line through points (local coordinates), lineWidth wide: a chart's series.
    void DrawPolyline(float lineWidth, Color lineColor, std::vector<Vec2> points);
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }
    [[nodiscard]] Color GetColor() const override { return fill; }
    void SetColor(Color c) override { fill = c; }
    void Setup(const ChildDef& def, GComponent& owner) override;

protected:
    void DrawSelf(DrawContext& dc, const Rect& device) override;

private:
    void DrawOutsideCorners(Renderer& r, const Rect& d, float rad, Color c) const;
    std::vector<Vec2> points_;
};
