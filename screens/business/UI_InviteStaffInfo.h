#pragma once
// One candidate of a recruitment: portrait, name, abilities and salary.
#include "VeltranePackage/UI_InviteStaffInfoBase.h"
#include "data/Person.h"

class UI_InviteStaffInfo : public UI_InviteStaffInfoBase {
public:
    void Fill(const Person& person);
};
