#pragma once
// The lifetime achievements over all settled runs, opened from the start screen.
#include <cstdint>
#include <string>

#include "core/Text.h"
#include "VeltranePackage/UI_UIAchievementBase.h"

class UI_UIAchievement : public UI_UIAchievementBase {
public:
    // Shown for the highest prestige before any run was settled (level 0 has no title of its own).
    static constexpr TextRef NoPrestigeYet{"business.achievement.no_title"};
    void Init();
    [[nodiscard]] static std::string PrestigeName(std::int32_t level);
};
