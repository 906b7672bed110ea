#pragma once
// The people page of the main screen: the calendar, the player's summary and the contacts.
#include "VeltranePackage/UI_Peoples_5Base.h"

class UI_Peoples_5 : public UI_Peoples_5Base {
public:
    // Once, when the main screen sets up its pages.
    void Init();
};
