#pragma once
// The projects page of the main screen: the free or paid search for new offers, the two offers with
// their descriptions, and the way to the player's own projects (a red dot while a finished one waits).
#include "VeltranePackage/UI_Projects_4Base.h"
#include "screens/business/BusinessUi.h"

class UI_Projects_4 : public UI_Projects_4Base {
public:
    void Init();
    void ReflashSearchBtn();
    void ReflashProjects();
    void CheckRedPoint();

private:
    // 0 the first offer, 1 the second.
    void SelectOffer(int which);
    BusinessUi::Subscriptions subscriptions_;
};
