#pragma once
// The map of the seven areas: the birth map, where a tap chooses where a run starts, and the travel map,
// where a tap chooses the destination. The player's area is highlighted; the destination is flagged.
#include <functional>

#include "VeltranePackage/UI_UIMapBase.h"
#include "data/ConfigEnums.h"

class UI_StateEast;

class UI_UIMap : public UI_UIMapBase {
public:
    void resetPosition();
    [[nodiscard]] UI_StateEast* GetAreaMatchUI(AreaName area) const;
    void ShowCurrentArea();
    // areaChanged: the main screen's area change signal, raised by the buttons; updateAreaInfo: the
    // birth map page's refresh, run now and on every change.
    void InitBornMap(Signal<>& areaChanged, std::function<void()> updateAreaInfo);
    void InitMoveToMap();
    void ShowDestination();

    std::string hint_;  // the travel map's text while no destination is chosen
};
