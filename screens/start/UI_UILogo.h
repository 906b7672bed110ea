#pragma once
// The logo screen at launch: the game's emblem, the version and the age-rating badge.
#include "VeltranePackage/UI_UILogoBase.h"

class UI_UILogo : public UI_UILogoBase {
public:
    // The version label reads "v " and the app's version text.
    void updateVersion();
};
