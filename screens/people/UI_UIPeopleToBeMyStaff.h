#pragma once
// A friend has accepted the invitation and joins the staff.
#include <cstdint>

#include "VeltranePackage/UI_UIPeopleToBeMyStaffBase.h"

class UI_UIPeopleToBeMyStaff : public UI_UIPeopleToBeMyStaffBase {
public:
    static UI_UIPeopleToBeMyStaff* Open(std::int32_t personId);
    void Init(std::int32_t personId);
};
