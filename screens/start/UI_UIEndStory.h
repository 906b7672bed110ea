#pragma once
// The end story over the settlement window the first time a run reaches its end: the last year, then
// back in the office; a tap goes on, and after the second page the settlement window plays its entrance.
#include "VeltranePackage/UI_UIEndStoryBase.h"

class UI_UIEndStory : public UI_UIEndStoryBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIEndStory";
    void Init();

private:
    void OnTap();
};
