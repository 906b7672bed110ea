#pragma once
// The player's summary on the people page: name, title of the prestige level, age and fame.
#include "VeltranePackage/UI_PlayerInfo01Base.h"

class UI_PlayerInfo01 : public UI_PlayerInfo01Base {
public:
    // Fills the summary and keeps it current on ReflashPersonalInfo.
    void Init();
    void ReflashUserDate();
};
