#pragma once
// The item reward of the item page: a random item. A new one opens its own window (UI_UIADSGetItem),
// one already owned the already-owned notice; either takes the clock's hold over and releases it.
#include "VeltranePackage/UI_UIADSItemBase.h"

class UI_UIADSItem : public UI_UIADSItemBase {
public:
    void Init();
};
