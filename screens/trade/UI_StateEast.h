#pragma once
// One area on the map: its pin, highlighted for the player's area or the chosen destination, with the
// destination flag. On the birth map a tap makes it the player's area; on the travel map the destination.
#include <functional>

#include "VeltranePackage/UI_StateEastBase.h"
#include "data/ConfigEnums.h"

class UI_StateEast : public UI_StateEastBase {
public:
    void ConstructFromXML(const ComponentDef& xml) override;
    void Init(AreaName area);
    void Reset();
    void Highlight(bool destination);
    // areaChanged: the main screen's area change, raised after the player's area is set.
    void InBornMap(std::function<void()> areaChanged);
    void InMoveMap();

    AreaName Area = AreaName::None;

private:
    enum class Mode { None, BornMap, MoveMap } mode_ = Mode::None;
    std::function<void()> areaChanged_;
};
