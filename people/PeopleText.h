#pragma once
// Filling the placeholders of configured texts ("xx" a name, "yy" an item, "z" points, "x" an amount).
#include <string>
#include <string_view>

namespace PeopleText {
// Every occurrence of `what` in `text`, left to right, replaced by `with` (replacements are not rescanned).
inline std::string Replace(std::string text, std::string_view what, std::string_view with) {
    if (what.empty()) return text;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace PeopleText
