#pragma once
// One project slot among the player's projects: empty, a project (running or ready to collect), or the
// slot that can be bought next.
#include <cstdint>

#include "VeltranePackage/UI_ProjectOnItemBase.h"

class UI_ProjectOnItem : public UI_ProjectOnItemBase {
public:
    void Fill(std::int32_t slot);
    [[nodiscard]] std::int32_t Slot() const { return slot_; }

private:
    void Wire();
    std::int32_t slot_ = 0;
    bool wired_ = false;
};
