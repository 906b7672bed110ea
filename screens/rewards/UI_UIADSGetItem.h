#pragma once
// The new item an item reward brought: its picture and name. Taking it closes the window and lets the
// clock go on (the reward window that opened it left the clock held).
#include <cstdint>

#include "VeltranePackage/UI_UIADSGetItemBase.h"

class UI_UIADSGetItem : public UI_UIADSGetItemBase {
public:
    void Init(std::int32_t itemId);
};
