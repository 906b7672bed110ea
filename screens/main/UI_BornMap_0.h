#pragma once
// The birth map page of the main screen (page 0, "m_UI_BornMap_0"): the calendar strip, the player's
// card, the map of the seven areas (the trade area's birth map), the chosen area's name and description,
// and the confirm button that starts the run in that area.
#include "VeltranePackage/UI_BornMap_0Base.h"

class UI_BornMap_0 : public UI_BornMap_0Base {
public:
    void Init();
    // The chosen area's name and description (also on every ShowCurrentArea, raised when an area is tapped).
    void updateAreaInfo();

private:
    void Confirm();
};
