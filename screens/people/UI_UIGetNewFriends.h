#pragma once
// A legend person won through the reward joins the contacts; 0 shows that everyone has been met.
#include <cstdint>

#include "VeltranePackage/UI_UIGetNewFriendsBase.h"

class UI_UIGetNewFriends : public UI_UIGetNewFriendsBase {
public:
    void Init(std::int32_t personId);
};
