#pragma once
// The cash reward of the top bar: a fiftieth of the highest cash reached plus 3000, once every five real
// minutes. While the wait runs the window shows the time left, counting down each second, and its claim
// button is greyed.
#include "VeltranePackage/UI_UIADSCashBase.h"

class UI_UIADSCash : public UI_UIADSCashBase {
public:
    void Init();
    // Shows the wait or the active button, from the device clock.
    void ReflashCooldown();

    bool OnShowing = false;  // open; the countdown stops once it is closed

private:
    void CountDown();
};
