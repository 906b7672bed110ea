#pragma once
// Numbers as a player reads them at a glance: digits grouped in threes ("1,234,567"), and large amounts
// in the language's big units so that a late game's cash still fits its field. Shared by every window.
#include <cstdint>
#include <string>

namespace NumberText {
// "-1,234,567".
std::string Grouped(std::int64_t n);
// Below ten million grouped; then in Chinese in 万 ("1234.56万") and from one hundred million in 亿
// ("12.34亿"), in English in millions ("12.34M", "350M") and from one thousand million in billions
// ("1.2B"). Two decimals cut (never rounded up, so a shown amount is never more than the player has).
std::string Cash(std::int64_t n);
}  // namespace NumberText
