#pragma once
// The tutorial guide window of this feature; see GuideWindow.
#include "VeltranePackage/UI_UIGuideResearchBase.h"
#include "screens/people/GuideWindow.h"

class UI_UIGuideResearch : public GuideWindow<UI_UIGuideResearchBase> {};
