#pragma once
// One holding on the staff assignment page, with the member in charge of it (who raises the chance of a
// rise by their management) or the button to put one in charge.
#include <cstdint>

#include "VeltranePackage/UI_CompanyItemDisBase.h"
#include "data/Company.h"

class UI_CompanyItemDis : public UI_CompanyItemDisBase {
public:
    void Fill(const Company& holding);

private:
    std::int32_t companyId_ = 0;
    bool wired_ = false;
};
