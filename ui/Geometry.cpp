/*
 * Converts colours from and to hex notation; Parse accepts three, six or eight digits after the
 * '#'.
 */
#include "ui/Geometry.h"

#include <fmt/format.h>

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::Parse(std::string_view s) {
    if (s.empty() || s[0] != '#') return std::nullopt;
    s.remove_prefix(1);
    // Checked up front, because the -1 of a bad digit would otherwise be mixed into a byte.
    for (char c : s)
        if (HexDigit(c) < 0) return std::nullopt;
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(HexDigit(s[i]) * 16 + HexDigit(s[i + 1])); };
    if (s.size() == 3) {
        // Times 17 doubles the digit: 'A' gives 10 * 17 = 170, which is 0xAA.
        auto nib = [&](std::size_t i) { return static_cast<std::uint8_t>(HexDigit(s[i]) * 17); };
        return Color{nib(0), nib(1), nib(2), 255};
    }
    if (s.size() == 6) return Color{byte(0), byte(2), byte(4), 255};
    if (s.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
    return std::nullopt;
}

std::string Color::Hex() const { return fmt::format("#{:02X}{:02X}{:02X}", r, g, b); }
