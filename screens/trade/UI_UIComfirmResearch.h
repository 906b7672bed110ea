#pragma once
// Confirms a research: pays its time sand and turns to its done page, or says the time sand is short.
#include <cstdint>

#include "VeltranePackage/UI_UIComfirmResearchBase.h"

class UI_UIComfirmResearch : public UI_UIComfirmResearchBase {
public:
    void Init(std::int32_t researchId);

    std::int32_t ResearchId = 0;
};
