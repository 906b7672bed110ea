#pragma once
// The tutorial guide window of this feature; see GuideWindow.
#include "VeltranePackage/UI_UIGuideDistrubuteBase.h"
#include "screens/people/GuideWindow.h"

class UI_UIGuideDistrubute : public GuideWindow<UI_UIGuideDistrubuteBase> {};
