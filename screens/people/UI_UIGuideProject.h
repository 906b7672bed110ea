#pragma once
// The tutorial guide window of this feature; see GuideWindow.
#include "VeltranePackage/UI_UIGuideProjectBase.h"
#include "screens/people/GuideWindow.h"

class UI_UIGuideProject : public GuideWindow<UI_UIGuideProjectBase> {};
