#pragma once
// Amounts written out in a text: digits grouped in threes ("1,234,567"), as every window and report shows
// money.
#include <cstdint>
#include <string>

namespace Amount {
// "-1,234,567".
[[nodiscard]] std::string Grouped(std::int64_t n);
// Below ten million grouped; then in Chinese in 万 ("1234.56万") and from one hundred million in 亿
// ("12.34亿"), in English in millions ("12.34M", "350M") and from one thousand million in billions
// ("1.2B"). Two decimals cut (never rounded up, so a shown amount is never more than the player has).
[[nodiscard]] std::string Cash(std::int64_t n);
// An amount inside a sentence of the current language: Chinese keeps the plain digits its report lines
// have always had ("8000"), English groups them ("8,000").
[[nodiscard]] std::string InText(std::int64_t n);
}  // namespace Amount
