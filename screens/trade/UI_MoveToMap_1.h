#pragma once
// The travel page of the main screen: the travel map and, under it, the travel panel.
#include "VeltranePackage/UI_MoveToMap_1Base.h"

class UI_MoveToMap_1 : public UI_MoveToMap_1Base {
public:
    void Init();
    void updateAreaInfo() {}
};
