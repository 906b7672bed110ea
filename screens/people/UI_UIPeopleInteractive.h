#pragma once
// A friend's window: who the friend is, how close you are, and the five interactions, each offered from
// its relationship level on (a greyed one shows the hint instead). Holds the clock while open.
#include <cstdint>

#include "VeltranePackage/UI_UIPeopleInteractiveBase.h"

class UI_Button27;

class UI_UIPeopleInteractive : public UI_UIPeopleInteractiveBase {
public:
    // Builds, sets up and shows the window of the friend.
    static UI_UIPeopleInteractive* Open(std::int32_t friendId);
    void Init(std::int32_t friendId);

private:
    void Close(bool resume);
    // Every interaction first asks for power: without it the power reward window opens and this closes.
    bool HasPower();
    void Offer(UI_Button27* button, bool available, void (UI_UIPeopleInteractive::*action)());
    void Talk();
    void Gift();
    void Dinner();
    void TalkProject();
    void Invite();

    std::int32_t friendId_ = 0;
};
