#pragma once
// The first purchase of a company's shares: always a block of 10000. Holds the clock.
#include <cstdint>

#include "VeltranePackage/UI_UIFirstInverstCompanyBase.h"
#include "data/Company.h"

class UI_UIFirstInverstCompany : public UI_UIFirstInverstCompanyBase {
public:
    void Init(const Company& company);

private:
    std::int32_t companyId_ = 0;
};
