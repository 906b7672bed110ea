#pragma once
// What a collected project brought: its cash and its own fame (before the fame bonus).
#include <cstdint>

#include "VeltranePackage/UI_UIProjectGetEarningsBase.h"

class UI_UIProjectGetEarnings : public UI_UIProjectGetEarningsBase {
public:
    void Init(std::int32_t fame, std::int64_t money);
};
