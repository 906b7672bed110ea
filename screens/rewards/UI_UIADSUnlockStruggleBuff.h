#pragma once
// A year without wages for every staff member (the struggle period), from the distribution page.
#include "VeltranePackage/UI_UIADSUnlockStruggleBuffBase.h"

class UI_UIADSUnlockStruggleBuff : public UI_UIADSUnlockStruggleBuffBase {
public:
    void Init();
};
