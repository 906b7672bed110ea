#pragma once
// Paying the wages owed after a month end the cash did not cover. Holds the clock.
#include "VeltranePackage/UI_UIContinuePayWagesBase.h"

class UI_UIContinuePayWages : public UI_UIContinuePayWagesBase {
public:
    enum Page { Offer = 0, Paid = 1, Short = 2 };
    void Init();

private:
    void Close();
};
