#pragma once
// The short end story over the settlement after the run was ended early, the first time: when its
// animation ends it goes, and the settlement window plays its entrance.
#include "VeltranePackage/UI_UIEndQuickStoryBase.h"

class UI_UIEndQuickStory : public UI_UIEndQuickStoryBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIEndQuickStory";
    void Init();
};
