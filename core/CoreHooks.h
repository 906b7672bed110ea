#pragma once
// Calls from core/ into classes that are still being written. Each hook is replaced by the real call once
// its class lands; until then it does the least harmful thing.
#include <functional>
#include <string>

#include "data/ConfigEnums.h"

namespace CoreHooks {
// ConfigManager::GetAreaConfig(type).Describe2
inline std::function<std::string(AreaName)> AreaDescribe2 = [](AreaName) { return std::string(); };
}  // namespace CoreHooks
