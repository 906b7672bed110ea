/*
 * Converts between UTF-8 bytes and code points; DecodeUtf8 repeats NextCodepoint until the text is
 * used up.
 */
#include "core/Utf8.h"

// i must be below s.size(), as the first byte is read without a check.
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The bounds test comes first, so a sequence cut off by the end of the text counts as
    // malformed and is not read past.
    auto cont = [&](std::size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    auto at = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    char32_t cp = 0xFFFD;
    // Malformed input uses up one byte, so decoding still moves on and resumes at the very next
    // byte.
    std::size_t n = 1;
    // The bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
    if (b < 0x80) cp = b;
    else if ((b & 0xE0) == 0xC0 && cont(1)) { cp = ((b & 0x1F) << 6) | at(1); n = 2; }
    else if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) { cp = ((b & 0x0F) << 12) | (at(1) << 6) | at(2); n = 3; }
    else if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) { cp = ((b & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3); n = 4; }
    i += n;
    return cp;
}

// The reverse split: 0xE9 is below 0x800 and becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) { out.push_back(static_cast<char>(0xC0 | (cp >> 6))); out.push_back(static_cast<char>(0x80 | (cp & 0x3F))); }
    else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) out += NextCodepoint(s, i);
    return out;
}
