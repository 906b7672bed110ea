#pragma once
// The dinner window: what a dinner with the friend costs; paying it dines.
#include <cstdint>

#include "VeltranePackage/UI_UIPayForDinnerBase.h"

class UI_UIPayForDinner : public UI_UIPayForDinnerBase {
public:
    static UI_UIPayForDinner* Open(std::int32_t friendId);
    void Init(std::int32_t friendId);

private:
    std::int32_t friendId_ = 0;
};
