#pragma once
// Buying the next project slot.
#include "VeltranePackage/UI_UIUnlockProjectBase.h"

class UI_UIUnlockProject : public UI_UIUnlockProjectBase {
public:
    void Init();
};
