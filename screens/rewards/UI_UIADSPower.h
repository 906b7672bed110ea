#pragma once
// The power reward, offered when power has run out: +5 power, above the monthly cap.
#include "VeltranePackage/UI_UIADSPowerBase.h"

class UI_UIADSPower : public UI_UIADSPowerBase {
public:
    void Init();
};
