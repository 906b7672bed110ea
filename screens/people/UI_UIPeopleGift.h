#pragma once
// The gift window: the player's items, one chosen at a time, and the give and cancel buttons.
#include <cstdint>

#include "VeltranePackage/UI_UIPeopleGiftBase.h"

class UI_UIPeopleGift : public UI_UIPeopleGiftBase {
public:
    static UI_UIPeopleGift* Open(std::int32_t friendId);
    void Init(std::int32_t friendId);

private:
    void Give();
    std::int32_t friendId_ = 0;
    int selected_ = -1;
};
