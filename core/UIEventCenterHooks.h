#pragma once
// Calls from the popup queue into the tutorial guide, which is still being written. The guide's owner
// replaces the hook with GuideManager::Instance().IsOnGuiding(type) and deletes this file.
#include <functional>

#include "data/GuideType.h"

namespace UIEventCenterHooks {
inline std::function<bool(GuideType)> IsOnGuiding = [](GuideType) { return false; };
}  // namespace UIEventCenterHooks
