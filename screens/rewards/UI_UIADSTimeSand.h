#pragma once
// The time-sand reward: 100, then 25 more each time in a run. Opened from the main screen's top bar (the
// clock is held while it is open), or from the research and training screens between runs (set-up
// argument TradeKit::TimeSandAdInResearch / TimeSandAdInStrengthPerson), which show the new total
// themselves once it is granted.
#include <cstdint>

#include "VeltranePackage/UI_UIADSTimeSandBase.h"

class UI_UIADSTimeSand : public UI_UIADSTimeSandBase {
public:
    void Init(std::int32_t openedFrom = 0);

    std::int32_t OpenedFrom = 0;
};
