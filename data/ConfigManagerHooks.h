#pragma once
// The two pieces of saved state the configuration queries read: the player's current area and prestige
// level. They belong to DataController; until it is wired in here these hooks answer (a fresh player:
// no area yet, prestige level 1), and tests may set them.
#include <cstdint>
#include <functional>

#include "data/ConfigEnums.h"

struct ConfigManagerHooks {
    static inline std::function<AreaName()> CurrentArea = [] { return AreaName::None; };
    static inline std::function<std::int32_t()> PrestigeLevel = [] { return 1; };
};
