#pragma once
// One member's card: abilities, number and salary, and the dismissal. Holds the clock.
#include <cstdint>

#include "VeltranePackage/UI_UIStaffInfoDetailBase.h"
#include "data/Staff.h"

class UI_UIStaffInfoDetail : public UI_UIStaffInfoDetailBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIStaffInfoDetail";
    static UI_UIStaffInfoDetail* Open(const Staff& member);
    void Init(const Staff& member);

private:
    std::int32_t staffId_ = 0;
};
