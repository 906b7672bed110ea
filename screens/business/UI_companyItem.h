#pragma once
// One company on the companies page, listed or held: its logo, prices, shares held and dividend. A tap
// opens the share window for a holding and the first purchase otherwise.
#include <cstdint>

#include "VeltranePackage/UI_companyItemBase.h"
#include "data/Company.h"

class UI_companyItem : public UI_companyItemBase {
public:
    void Fill(const Company& company);

private:
    std::int32_t companyId_ = 0;
    Color priceColor_;
    bool wired_ = false;
};
