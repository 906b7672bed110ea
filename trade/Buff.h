#pragma once
// One active bonus: its kind, its size and the id of what grants it (an item, a research, or 50 for the
// advertisement's sell bonus).
#include <cstdint>
#include <string>

#include "data/ConfigEnums.h"

struct Buff {
    std::int32_t Id = 0;
    BuffType Type = BuffType::None;
    std::int32_t BuffEffect = 0;
    std::string BuffCondition;  // never set or read
};
