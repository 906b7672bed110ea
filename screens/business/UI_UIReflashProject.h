#pragma once
// The paid search for new offers before the free one is due: one point of power. Holds the clock.
#include "VeltranePackage/UI_UIReflashProjectBase.h"

class UI_UIReflashProject : public UI_UIReflashProjectBase {
public:
    void Init();
};
