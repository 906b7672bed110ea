#pragma once
// The rise to a new prestige level: its badge and title. The level joins the run's chronicle when the
// window is made. Queued; tells the queue when it closes.
#include <cstdint>

#include "VeltranePackage/UI_UIPrestigeLevelUpBase.h"

class UI_UIPrestigeLevelUp : public UI_UIPrestigeLevelUpBase {
public:
    void Init(std::int32_t level);
};
