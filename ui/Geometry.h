#pragma once
// Small value types shared by the toolkit and its renderers. Toolkit coordinates are logical pixels of
// the design (720 x 1280); renderers receive device pixels.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    [[nodiscard]] bool Empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] float Right() const { return x + w; }
    [[nodiscard]] float Bottom() const { return y + h; }
    [[nodiscard]] Rect Intersect(const Rect& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return Rect{l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
    }
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    bool operator==(const Rect&) const = default;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool Empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Transparent() { return {0, 0, 0, 0}; }

    // "#RGB", "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    static std::optional<Color> Parse(std::string_view s);
    [[nodiscard]] std::string Hex() const;  // "#RRGGBB", alpha left out
    [[nodiscard]] Color WithAlpha(float factor) const {
        return {r, g, b, static_cast<std::uint8_t>(std::clamp(a * factor, 0.f, 255.f) + 0.5f)};
    }
    // The same colour as a grey of equal brightness: how greyed-out controls are drawn.
    [[nodiscard]] Color Grey() const {
        const auto l = static_cast<std::uint8_t>(0.299f * r + 0.587f * g + 0.114f * b + 0.5f);
        return {l, l, l, a};
    }
    // Straight multiply, as a tint is applied to a picture.
    [[nodiscard]] Color Modulate(Color o) const {
        return {static_cast<std::uint8_t>(r * o.r / 255), static_cast<std::uint8_t>(g * o.g / 255),
                static_cast<std::uint8_t>(b * o.b / 255), static_cast<std::uint8_t>(a * o.a / 255)};
    }
    [[nodiscard]] static Color Lerp(Color p, Color q, float t) {
        auto mix = [t](std::uint8_t u, std::uint8_t v) {
            return static_cast<std::uint8_t>(std::clamp(u + (v - u) * t, 0.f, 255.f) + 0.5f);
        };
        return {mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
    }
    bool operator==(const Color&) const = default;
};
