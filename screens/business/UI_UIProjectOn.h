#pragma once
// The player's projects: one item per slot and, while there are fewer than five, one to buy a slot.
// Holds the clock; queued windows wait while it is open.
#include "VeltranePackage/UI_UIProjectOnBase.h"

class UI_UIProjectOn : public UI_UIProjectOnBase {
public:
    static constexpr int kMostSlots = 5;
    void Init();
    // Fills every item again (after a collection or a bought slot).
    void Reflash();
};
