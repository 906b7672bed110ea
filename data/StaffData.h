/*
 * Keeps the staff list, the number counter and the wage flags in one value that VisitFields hands
 * over together.
 */
#pragma once
// The player's staff and the wage state.
#include <cstdint>
#include <vector>

#include "data/Staff.h"

struct StaffData {
    std::vector<Staff> StaffList;
    std::int32_t NextStaffNum = 1;
    bool Unpaid = false;
    bool UnNeedPaid = false;
    std::int32_t BuffRemainDay = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("StaffList", s.StaffList);
        v("NextStaffNum", s.NextStaffNum);
        v("Unpaid", s.Unpaid);
        v("UnNeedPaid", s.UnNeedPaid);
        v("BuffRemainDay", s.BuffRemainDay);
    }
    // The list compares element by element, so the same staff in another order are unequal.
    bool operator==(const StaffData&) const = default;
};
