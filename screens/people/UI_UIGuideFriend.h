#pragma once
// The tutorial guide window of this feature; see GuideWindow.
#include "VeltranePackage/UI_UIGuideFriendBase.h"
#include "screens/people/GuideWindow.h"

class UI_UIGuideFriend : public GuideWindow<UI_UIGuideFriendBase> {};
