#pragma once
// An item or a research gained again: it is turned into time sand when the window opens. Queued, or
// opened at once by a place's filler reward and the item advertisement; it reports its closing.
#include <cstdint>

#include "VeltranePackage/UI_UIReappearItemOrResearchBase.h"

class UI_UIReappearItemOrResearch : public UI_UIReappearItemOrResearchBase {
public:
    void Init(std::int32_t Id, bool IsItem);
};
