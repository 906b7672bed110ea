#pragma once
// The tutorial guide window of this feature; see GuideWindow.
#include "VeltranePackage/UI_UIGuideCompanyBase.h"
#include "screens/people/GuideWindow.h"

class UI_UIGuideCompany : public GuideWindow<UI_UIGuideCompanyBase> {};
