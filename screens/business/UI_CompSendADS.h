#pragma once
// The 广告招聘 entry of the places page (the places page fills it when it refreshes its recruitment area).
#include "VeltranePackage/UI_CompSendADSBase.h"

class UI_CompSendADS : public UI_CompSendADSBase {
public:
    void Fill();

private:
    bool wired_ = false;
};
