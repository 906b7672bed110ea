#pragma once
// The free friend of a run: once the player's name is known, a legend person not met before comes to
// meet them. The person is drawn and befriended when the window is set up; its button closes it and tells
// the popup queue.
#include "VeltranePackage/UI_UIGetFreeFriendBase.h"

class UI_UIGetFreeFriend : public UI_UIGetFreeFriendBase {
public:
    void Init();
};
