#pragma once
// The training screen, opened from the start screen: one card per legend person met, trained with
// time sand.
#include "VeltranePackage/UI_UIResearch2Base.h"

class UI_UIResearch2 : public UI_UIResearch2Base {
public:
    static constexpr const char* ScreenName = "m_UI_UIResearch2";
    void Init();
    void ReflashTimeSand();
};
