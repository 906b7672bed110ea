#pragma once
// The monthly newspaper: the date and issue, the month's dated and daily news, and what happened to the
// player with its reward. Queued by the popup queue; closing it tells the queue.
#include "VeltranePackage/UI_UINewsPaperBase.h"

struct EventConfig;

class UI_UINewsPaper : public UI_UINewsPaperBase {
public:
    void Init();

private:
    void ShowPersonal(const EventConfig& event);
    void ShowReward(const std::string& picture, const std::string& amount);
};
