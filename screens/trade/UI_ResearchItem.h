#pragma once
// An available research on the research screen. Only the first available grade of a kind can be
// researched; a later grade names the one to research first.
#include <cstdint>

#include "VeltranePackage/UI_ResearchItemBase.h"

class UI_ResearchItem : public UI_ResearchItemBase {
public:
    void ConstructFromXML(const ComponentDef& xml) override;
    void Init(std::int32_t researchId);

    std::int32_t ResearchId = 0;
};
