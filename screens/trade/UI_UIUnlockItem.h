#pragma once
// Announces an item gained. Queued, or opened at once by a place's filler reward; it holds the clock
// and reports its closing.
#include <cstdint>

#include "VeltranePackage/UI_UIUnlockItemBase.h"

class UI_UIUnlockItem : public UI_UIUnlockItemBase {
public:
    void Init(std::int32_t itemId);
};
