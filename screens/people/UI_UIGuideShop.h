#pragma once
// The trading guide, the first of the game: its pages are passed by the guided actions on the screens
// below it, its last page by a tap; see GuideWindow.
#include "VeltranePackage/UI_UIGuideShopBase.h"
#include "screens/people/GuideWindow.h"

class UI_UIGuideShop : public GuideWindow<UI_UIGuideShopBase> {
public:
    UI_UIGuideShop() { passedByActions_ = true; }
};
