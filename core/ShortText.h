#pragma once
// A text cut for a message: at most maxBytes, never inside a UTF-8 character, with "..." when it was cut.
#include <cstddef>
#include <string>
#include <string_view>

inline std::string Shorten(std::string_view text, std::size_t maxBytes = 40) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t cut = maxBytes > 3 ? maxBytes - 3 : 0;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}
