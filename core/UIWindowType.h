#pragma once
// The popup queue's priority: the lower value is shown first. Stored nowhere, but the order is a rule.
#include <cstdint>

enum class UIWindowType : std::int32_t {
    SettleNotice = 0,
    NewPaper = 1,
    ReappearGet = 2,
    UnlockItem = 3,
    AddResearch = 4,
    QuarterReport = 5,
    PrestigeLevelUp = 6,
    GuideUI = 7,
    FreeFriend = 8,
};
