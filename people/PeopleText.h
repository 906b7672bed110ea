#pragma once
// Filling the placeholders of configured texts ("xx" a name, "yy" an item, "z" points, "x" an amount).
#include <string>
#include <string_view>

#include "data/ContentText.h"

namespace PeopleText {
// Every `what` of `text`, left to right, replaced by `with` (replacements are not rescanned); in English
// only where it stands as a word of its own.
inline std::string Replace(std::string text, std::string_view what, std::string_view with) {
    return ContentText::ReplaceMarker(std::move(text), what, with);
}
}  // namespace PeopleText
