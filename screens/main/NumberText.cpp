/*
 * Formats integers as text: Grouped places commas by position, and Cash uses it for small amounts
 * but scales larger ones to a unit. Both work on the magnitude and add the sign separately.
 */
#include "screens/main/NumberText.h"

#include <fmt/format.h>

namespace NumberText {

std::string Grouped(std::int64_t n) {
    // The magnitude as unsigned, so the smallest int64 has one too.
    const bool negative = n < 0;
    const std::uint64_t m = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const std::string digits = std::to_string(m);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 1234567 gets commas at i = 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Cash(std::int64_t n) {
    const bool negative = n < 0;
    const std::uint64_t m = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (m < 10'000'000) return Grouped(n);
    const std::uint64_t unit = m < 100'000'000 ? 10'000 : 100'000'000;
    // 12345678 has unit 10000, so it is divided by 100 to 123456 and shown as 1234.56.
    const std::uint64_t hundredths = m / (unit / 100);  // cut, not rounded
    return fmt::format("{}{}.{:02}{}", negative ? "-" : "", hundredths / 100, hundredths % 100,
                       unit == 10'000 ? "万" : "亿");
}

}  // namespace NumberText
