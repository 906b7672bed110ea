#pragma once
// The tutorial guide window of this feature; see GuideWindow.
#include "VeltranePackage/UI_UIGuideInviteBase.h"
#include "screens/people/GuideWindow.h"

class UI_UIGuideInvite : public GuideWindow<UI_UIGuideInviteBase> {};
