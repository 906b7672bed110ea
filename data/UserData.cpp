#include "data/UserData.h"

// ConfigManager is landing right now; until it has, no prestige rows are known.
#if __has_include("data/ConfigManager.h")
#include "data/ConfigManager.h"
#define VELTRANE_CONFIG_MANAGER 1
#endif

std::int32_t UserData::CheckPrestigeLevel(std::int32_t Level) const {
#ifdef VELTRANE_CONFIG_MANAGER
    const auto rows = static_cast<std::int32_t>(ConfigManager::Instance().config.PrestigeConfigs.size());
    while (Level < rows) {
        const PrestigeConfig& next = ConfigManager::GetPrestigeConfig(Level + 1);
        if (Cash < next.TargetCash || Fame < next.TargetFame) break;
        ++Level;
    }
#endif
    return Level;
}
