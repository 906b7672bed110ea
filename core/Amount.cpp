#include "core/Amount.h"

#include <array>

#include <fmt/format.h>

#include "core/Text.h"

namespace Amount {

std::string Grouped(std::int64_t n) {
    // The magnitude as unsigned, so the smallest int64 has one too.
    const bool negative = n < 0;
    const std::uint64_t m = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const std::string digits = std::to_string(m);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Cash(std::int64_t n) {
    const bool negative = n < 0;
    const std::uint64_t m = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (m < 10'000'000) return Grouped(n);
    // The two big units of the language: 万 and 亿 in Chinese, millions and billions in English.
    const bool english = Text::Current() == Lang::En;
    const std::array<std::uint64_t, 2> units = english ? std::array<std::uint64_t, 2>{1'000'000, 1'000'000'000}
                                                       : std::array<std::uint64_t, 2>{10'000, 100'000'000};
    const bool second = m >= units[1];
    const std::uint64_t unit = second ? units[1] : units[0];
    const std::uint64_t hundredths = m / (unit / 100);  // cut, not rounded
    std::string number = fmt::format("{}{}.{:02}", negative ? "-" : "", hundredths / 100, hundredths % 100);
    if (english) {  // "12.5M", "350M": no trailing zeros in the English labels
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
    }
    return TrFormat(second ? "number.large_2" : "number.large_1", fmt::arg("n", number));
}

std::string InText(std::int64_t n) { return Text::Current() == Lang::En ? Grouped(n) : std::to_string(n); }

}  // namespace Amount
