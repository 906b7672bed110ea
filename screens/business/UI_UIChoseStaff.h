#pragma once
// Choosing the one candidate of a finished recruitment who joins the staff; the others return to the
// pool. Holds the clock.
#include <vector>

#include "VeltranePackage/UI_UIChoseStaffBase.h"
#include "data/ConfigEnums.h"
#include "data/Person.h"

class UI_UIChoseStaff : public UI_UIChoseStaffBase {
public:
    void Init(InviteType kind);
    [[nodiscard]] int Selected() const { return selected_; }

private:
    void Choose(int index);
    void Close();
    InviteType kind_ = InviteType::Net;
    std::vector<Person> candidates_;
    int selected_ = -1;
};
