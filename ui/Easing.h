#pragma once
// Easing curves by name, as the package's transitions and the tweens use them.
#include <string_view>

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, SineInOut, BackOut, ElasticOut, BounceOut };

Ease ParseEase(std::string_view name);  // unknown or empty names are QuadOut, the toolkit's default
float Evaluate(Ease e, float t);         // t in [0, 1]
