#pragma once
// The research screen, opened from the start screen: the research available now (only the first grade
// of a kind can be researched), what is researched, and the time sand that pays for it.
#include "VeltranePackage/UI_UIResearchBase.h"

class UI_UIResearch : public UI_UIResearchBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIResearch";
    void Init();
    void ReflashResearch();
};
