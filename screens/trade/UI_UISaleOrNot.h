#pragma once
// A second confirmation before an owned item is sold. Holds the clock while open.
#include <cstdint>

#include "VeltranePackage/UI_UISaleOrNotBase.h"

class UI_UISaleOrNot : public UI_UISaleOrNotBase {
public:
    void Init(std::int32_t itemId);

    std::int32_t ItemId = -1;
};
