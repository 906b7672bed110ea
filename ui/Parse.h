#pragma once
// Attribute value parsing for the package loader. Each throws PlainError with the offending text.
#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

float ParseFloat(std::string_view s);
bool ParseBool(std::string_view s);
// "x,y"; with allowSingle a lone "s" means "s,s".
Vec2 ParseVec2(std::string_view s, bool allowSingle = false);
Color ParseColor(std::string_view s);
// "a" (all sides), "v,h" or "l,t,r,b".
Insets ParseInsets(std::string_view s);
std::vector<std::string> SplitWords(std::string_view s, char sep = ',');
