#pragma once
// The rich-text tags of the package and the configuration texts, and named template variables.
//   "[color=#c9ff6b]12[/color]元"  -> two spans, the first coloured
//   "资产：{Asset=0}"  with Asset = "1200"  -> "资产：1200"
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

struct TextSpan {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
};

// Understands [color=#RRGGBB] ... [/color] (nesting) and [b] ... [/b]. A tag it does not understand, or
// a broken one, stays in the text as written, so odd input is shown rather than lost.
std::vector<TextSpan> ParseRichText(std::string_view s);
std::string StripRichText(std::string_view s);

// Replaces {Name} and {Name=default} with the variable's value (the default, or nothing, when unset).
// Braces that do not form a variable are kept.
std::string ApplyTemplateVars(std::string_view tpl, const std::map<std::string, std::string, std::less<>>& vars);
bool HasTemplateVars(std::string_view s);
