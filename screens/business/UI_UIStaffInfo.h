#pragma once
// The staff chooser of a sale slot, project slot or holding: the idle staff, best first in the ability
// the post needs, the first one chosen at once. Holds the clock.
#include <cstdint>
#include <vector>

#include "VeltranePackage/UI_UIStaffInfoBase.h"
#include "business/DistrubuteType.h"
#include "data/Staff.h"

class UI_UIStaffInfo : public UI_UIStaffInfoBase {
public:
    static constexpr const char* ScreenName = "m_UI_UIStaffInfo";
    // Creates, sets up and shows the chooser for this management number.
    static UI_UIStaffInfo* Open(std::int32_t managementNumber, DistrubuteType type);
    void Init(std::int32_t managementNumber, DistrubuteType type);
    [[nodiscard]] int Selected() const { return selected_; }
    [[nodiscard]] const std::vector<Staff>& Listed() const { return staff_; }

private:
    void Choose(int index);
    void Close();
    std::int32_t managementNumber_ = 0;
    DistrubuteType type_ = DistrubuteType::Shop;
    std::vector<Staff> staff_;
    int selected_ = -1;
};
