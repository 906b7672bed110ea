#pragma once
// The legend-person reward on the places page: one tap earns a legend person, a second one claims them
// (they become a friend and the new-friend window shows them). At most five are won this way in a run;
// then the entry shows its limit page and the places page hides it (its switch c4).
#include "VeltranePackage/UI_CompAdsGetLegendPersonBase.h"

class Controller;

class UI_CompAdsGetLegendPerson : public UI_CompAdsGetLegendPersonBase {
public:
    // Shows the entry's state; placesLimit is the places page's switch that hides the entry at the limit.
    void Fill(Controller* placesLimit);

private:
    void Tap();
    bool wired_ = false;
};
