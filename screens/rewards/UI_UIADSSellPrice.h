#pragma once
// The selling-price reward of the used-item market: +20 % on every sale for the rest of the run.
#include "VeltranePackage/UI_UIADSSellPriceBase.h"

class UI_UIADSSellPrice : public UI_UIADSSellPriceBase {
public:
    void Init();
};
