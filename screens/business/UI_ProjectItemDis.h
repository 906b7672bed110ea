#pragma once
// One project slot on the staff assignment page, with the member in charge of it (who raises its return
// by their will power) or the button to put one in charge.
#include <cstdint>

#include "VeltranePackage/UI_ProjectItemDisBase.h"

class UI_ProjectItemDis : public UI_ProjectItemDisBase {
public:
    void Fill(std::int32_t slot);

private:
    std::int32_t slot_ = 0;
    bool wired_ = false;
};
