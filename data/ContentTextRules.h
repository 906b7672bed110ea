#pragma once
// The content checker's reading of the texts against what goes with them: the amount a choice pays, the
// goods, item or staff it grants, the fame it moves; the points an interaction shows; the count a
// settlement line names; the month a dated newspaper comes out in; and the year from which a text can be
// read, against words for things the country did not have yet.
#include <functional>
#include <string>

#include "data/Config.h"

namespace ContentTextRules {

// Calls add(where, message) for every problem, naming entries as the checker does ("List[i] (Id n)").
void Check(const Config& config, const std::function<void(std::string, std::string)>& add);

// The whole number a run of Chinese numerals or ASCII digits stands for ("二十五" 25, "一百万" 1000000,
// "3000" 3000); -1 when the text is not such a run.
long long ParseNumber(const std::u32string& digits);

}  // namespace ContentTextRules
