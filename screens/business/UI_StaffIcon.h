#pragma once
// One member in the staff assignment page's staff list; a tap opens the member's card.
#include <cstdint>

#include "VeltranePackage/UI_StaffIconBase.h"
#include "data/Staff.h"

class UI_StaffIcon : public UI_StaffIconBase {
public:
    void Fill(const Staff& member);

private:
    std::int32_t staffId_ = 0;
    bool wired_ = false;
};
