#pragma once
// The staff assignment page of the main screen: the staff, the struggle period and owed wages, and
// under three tabs every sale slot, project position and holding with the staff member in charge of it.
#include "VeltranePackage/UI_Distrubute_8Base.h"

class UI_Distrubute_8 : public UI_Distrubute_8Base {
public:
    void Init();
    void Reflash();
    // The main screen left this page: back to the first tab, every list at its start.
    void ResetPos();

};
