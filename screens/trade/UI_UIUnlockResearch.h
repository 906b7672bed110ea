#pragma once
// Announces a research made available. A queued window: it holds the clock and reports its closing.
#include <cstdint>

#include "VeltranePackage/UI_UIUnlockResearchBase.h"

class UI_UIUnlockResearch : public UI_UIUnlockResearchBase {
public:
    void Init(std::int32_t researchId);
};
