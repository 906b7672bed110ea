/*
 * Turns attribute strings into word lists, numbers, flags, vectors, colours and insets. The
 * splitter never rejects its input, while the value parsers throw a PlainError quoting the
 * offending text, so a caller gets either a complete value or an exception. Vectors and insets are
 * split first and each piece then goes through the float parser, which applies the same range
 * limit to every component. No state is kept between calls.
 */
#include "ui/Parse.h"

#include <charconv>

#include "core/Error.h"
#include "core/ParseReal.h"

std::vector<std::string> SplitWords(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else if (!(c == ' ' && sep != ' ' && cur.empty())) {
            cur.push_back(c);
        }
    }
    // Inner empty words survive but trailing ones are dropped: with ',' as separator, "a,,b,"
    // gives "a", "", "b".
    if (!cur.empty() || !out.empty()) out.push_back(cur);
    while (!out.empty() && out.back().empty()) out.pop_back();
    for (auto& w : out)
        while (!w.empty() && w.back() == ' ') w.pop_back();
    return out;
}

float ParseFloat(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    float v = 0;
    auto [p, ec] = ParseReal(s.data(), s.data() + s.size(), v);
    // The whole string must be consumed, so "12px" fails, and so does a trailing space; only
    // leading spaces are skipped.
    if (ec != std::errc{} || p != s.data() + s.size()) throw PlainError("'" + std::string(s) + "' is not a number");
    // Positions, sizes and alphas of a screen: anything beyond this (or inf, nan) is a slip of the pen that
    // would overflow the pixel arithmetic.
    if (!(v >= -kMaxPackageNumber && v <= kMaxPackageNumber))
        throw PlainError("'" + std::string(s) + "' is out of range (-" + std::to_string(static_cast<int>(kMaxPackageNumber)) +
                         " to " + std::to_string(static_cast<int>(kMaxPackageNumber)) + ")");
    return v;
}

int ParseCount(std::string_view s, int max) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    // Parsed wider than int so that a large value can be compared with max before the narrowing
    // cast.
    long long v = -1;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "-3" gets the range message, while "2.5" stops at the dot and falls through to the
    // whole-number one.
    if (ec == std::errc::result_out_of_range || (ec == std::errc{} && p == s.data() + s.size() && (v < 0 || v > max)))
        throw PlainError("'" + std::string(s) + "' is not a count from 0 to " + std::to_string(max));
    if (ec != std::errc{} || p != s.data() + s.size())
        throw PlainError("'" + std::string(s) + "' is not a whole number");
    return static_cast<int>(v);
}

// Exact, case-sensitive match without trimming: "True" or " 1" throws.
bool ParseBool(std::string_view s) {
    if (s == "true" || s == "1" || s == "yes") return true;
    if (s == "false" || s == "0" || s == "no") return false;
    throw PlainError("'" + std::string(s) + "' is not true or false");
}

Vec2 ParseVec2(std::string_view s, bool allowSingle) {
    const auto parts = SplitWords(s);
    if (parts.size() == 1 && allowSingle) {
        const float v = ParseFloat(parts[0]);
        return {v, v};
    }
    if (parts.size() != 2) throw PlainError("'" + std::string(s) + "' wants two numbers x,y");
    return {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

Color ParseColor(std::string_view s) {
    if (auto c = Color::Parse(s)) return *c;
    throw PlainError("'" + std::string(s) + "' is not a colour (#RRGGBB or #RRGGBBAA)");
}

Insets ParseInsets(std::string_view s) {
    const auto p = SplitWords(s);
    if (p.size() == 1) {
        const float v = ParseFloat(p[0]);
        return {v, v, v, v};
    }
    if (p.size() == 2) {
        const float v = ParseFloat(p[0]), h = ParseFloat(p[1]);
        // The first number fills the second and fourth fields, the second number the first and
        // third: "4,8" gives {8, 4, 8, 4}.
        return {h, v, h, v};
    }
    if (p.size() == 4) return {ParseFloat(p[0]), ParseFloat(p[1]), ParseFloat(p[2]), ParseFloat(p[3])};
    throw PlainError("'" + std::string(s) + "' wants 1, 2 or 4 numbers");
}
