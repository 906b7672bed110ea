/*
 * Climbs the prestige table from a given level, using the record's cash and fame.
 */
#include "data/UserData.h"

#include "data/ConfigManager.h"

std::int32_t UserData::CheckPrestigeLevel(std::int32_t Level) const {
    const auto rows = static_cast<std::int32_t>(ConfigManager::Instance().config.PrestigeConfigs.size());
    while (Level < rows) {
        const PrestigeConfig& next = ConfigManager::GetPrestigeConfig(Level + 1);
        // Both targets must be met, and the first level missed ends the climb.
        if (Cash < next.TargetCash || Fame < next.TargetFame) break;
        ++Level;
    }
    return Level;
}
