#pragma once
// The x4 speed of the calendar strips, unlocked for the rest of the run.
#include "VeltranePackage/UI_UIADSTimeSpeedUpBase.h"

class UI_UIADSTimeSpeedUp : public UI_UIADSTimeSpeedUpBase {
public:
    void Init();
};
