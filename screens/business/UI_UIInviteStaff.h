#pragma once
// Starting a recruitment of one kind: what it is and what it costs. Holds the clock.
#include "VeltranePackage/UI_UIInviteStaffBase.h"
#include "data/ConfigEnums.h"

class UI_UIInviteStaff : public UI_UIInviteStaffBase {
public:
    void Init(InviteType kind);

private:
    void Close();
    InviteType kind_ = InviteType::Net;
};
