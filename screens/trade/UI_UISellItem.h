#pragma once
// The sell window of an owned item. Selling turns the window to its sold page; it stays open until closed.
// UI_UISaleOrNot is the plainer confirmation of the same sale. Both hold the clock while open.
#include <cstdint>

#include "VeltranePackage/UI_UISellItemBase.h"

class UI_UISellItem : public UI_UISellItemBase {
public:
    void Init(std::int32_t itemId);

    std::int32_t ItemId = -1;
};
