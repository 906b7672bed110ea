#pragma once
// A research already made, on the research screen.
#include <cstdint>

#include "VeltranePackage/UI_UnLockResearchItemBase.h"

class UI_UnLockResearchItem : public UI_UnLockResearchItemBase {
public:
    void Init(std::int32_t researchId);
};
