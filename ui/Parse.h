#pragma once
// Attribute value parsing for the package loader. Each throws PlainError with the offending text.
#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

inline constexpr float kMaxPackageNumber = 1e7f;
// A number from -kMaxPackageNumber to kMaxPackageNumber.
float ParseFloat(std::string_view s);
bool ParseBool(std::string_view s);
// A whole number from 0 to max (counts of pages, items, columns): anything else, however large, is an error.
int ParseCount(std::string_view s, int max);
// The largest counts a package may ask for: far above any real screen, small enough to build at once.
inline constexpr int kMaxPackagePages = 10000;
inline constexpr int kMaxPackageItems = 10000;
// "x,y"; with allowSingle a lone "s" means "s,s".
Vec2 ParseVec2(std::string_view s, bool allowSingle = false);
Color ParseColor(std::string_view s);
// "a" (all sides), "v,h" or "l,t,r,b".
Insets ParseInsets(std::string_view s);
std::vector<std::string> SplitWords(std::string_view s, char sep = ',');
