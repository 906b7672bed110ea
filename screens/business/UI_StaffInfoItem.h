#pragma once
// One idle member in the staff chooser, with the ability the post needs.
#include "VeltranePackage/UI_StaffInfoItemBase.h"
#include "business/DistrubuteType.h"
#include "data/Staff.h"

class UI_StaffInfoItem : public UI_StaffInfoItemBase {
public:
    void Fill(const Staff& member, DistrubuteType type);
};
