#pragma once
// The notice after a dismissal; closing it releases the clock held by the member's card.
#include "VeltranePackage/UI_UIDismissStaffBase.h"

class UI_UIDismissStaff : public UI_UIDismissStaffBase {
public:
    void Init();
};
