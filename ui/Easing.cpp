/*
 * Turns curve names into Ease values and maps linear progress to eased progress. The curves start
 * at 0 and end at 1, though BackOut and ElasticOut rise above 1 on the way.
 */
#include "ui/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Ease ParseEase(std::string_view n) {
    if (n == "linear") return Ease::Linear;
    if (n == "quadIn") return Ease::QuadIn;
    if (n == "quadOut") return Ease::QuadOut;
    if (n == "quadInOut") return Ease::QuadInOut;
    if (n == "cubicIn") return Ease::CubicIn;
    if (n == "cubicOut") return Ease::CubicOut;
    if (n == "cubicInOut") return Ease::CubicInOut;
    if (n == "sineInOut") return Ease::SineInOut;
    if (n == "backOut") return Ease::BackOut;
    if (n == "elasticOut") return Ease::ElasticOut;
    if (n == "bounceOut") return Ease::BounceOut;
    return Ease::QuadOut;
}

float Evaluate(Ease e, float t) {
    // Progress past the end, say 1.2, counts as 1, so callers may overshoot.
    t = std::clamp(t, 0.f, 1.f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return t * (2 - t);
        // The halves meet at t = 0.5, where both give 0.5.
        case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::CubicIn: return t * t * t;
        case Ease::CubicOut: { const float u = t - 1; return u * u * u + 1; }
        case Ease::CubicInOut: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::SineInOut: return -(std::cos(pi * t) - 1) / 2;
        case Ease::BackOut: { const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1; return 1 + c3 * u * u * u + c1 * u * u; }
        case Ease::ElasticOut:
            // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
            if (t == 0 || t == 1) return t;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::BounceOut: {
            const float n1 = 7.5625f, d1 = 2.75f;
            // Four parabolas, each shifted to its own lowest or highest point in time: t = 0.5
            // falls in the second, becomes about -0.045 and gives about 0.766.
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
            if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    return t;
}
