#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "core/ParseReal.h"

// ParseReal stands in for std::from_chars where a standard library lacks the real forms: it must read
// exactly what this library's from_chars reads, stop where it stops and fail as it fails.
namespace {

template <class Real>
void ExpectSameAsFromChars(std::string_view text) {
    SCOPED_TRACE(std::string(text));
    Real ours = -7, theirs = -7;
    const auto a = ParseReal(text.data(), text.data() + text.size(), ours);
    const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
    EXPECT_EQ(a.ec, b.ec);
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data());
    if (std::isnan(theirs)) EXPECT_TRUE(std::isnan(ours));
    else EXPECT_EQ(ours, theirs);
}

constexpr std::string_view kTexts[] = {
    "0", "-0", "1", "42", "3.25", "-3.25", ".5", "5.", "-.5", "1e3", "1E-3", "2.5e+2", "1e", "1e+", "1ex",
    "12abc", "0.1", "0.30000000000000004", "123456789012345678901234567890", "1e400", "-1e400", "1e-400",
    "inf", "-INF", "Infinity", "infinit", "nan", "NaN(abc)", "nan(", "", "-", "+1", " 1", ".", "-.", "e5",
    "48.5px", "256", "0x1p3", "1,5", "7 8", "1e-40", "1e-310",
};

}  // namespace

TEST(ParseReal, ReadsWhatFromCharsReads) {
    for (std::string_view text : kTexts) {
        ExpectSameAsFromChars<double>(text);
        ExpectSameAsFromChars<float>(text);
    }
    ExpectSameAsFromChars<float>("1e39");  // beyond a float, within a double
    ExpectSameAsFromChars<float>("3.4028235e38");
}
