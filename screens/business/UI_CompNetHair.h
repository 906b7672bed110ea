#pragma once
// The 网络招聘 entry of the places page (the places page fills it when it refreshes its recruitment area).
#include "VeltranePackage/UI_CompNetHairBase.h"

class UI_CompNetHair : public UI_CompNetHairBase {
public:
    void Fill();

private:
    bool wired_ = false;
};
