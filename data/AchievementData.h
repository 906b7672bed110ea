/*
 * A plain record that hands its fields one by one, each with its name, to a visitor.
 */
#pragma once
// Lifetime statistics over all runs (stored under the key "Achievement").
#include <cstdint>

struct AchievementData {
    // 64-bit, since a 32-bit total would end at 2,147,483,647.
    std::int64_t HigestAssets = 0;
    std::int32_t Times = 0;
    std::int64_t TotalAssets = 0;
    std::int32_t HigestPrestigeLevel = 0;
    std::int32_t MillionTimes = 0;
    std::int32_t TenMillionTimes = 0;
    std::int32_t HunderdMillionTimes = 0;

    // Self is deduced as const or not, so one list serves both reading and writing.
    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("HigestAssets", s.HigestAssets);
        v("Times", s.Times);
        v("TotalAssets", s.TotalAssets);
        v("HigestPrestigeLevel", s.HigestPrestigeLevel);
        v("MillionTimes", s.MillionTimes);
        v("TenMillionTimes", s.TenMillionTimes);
        v("HunderdMillionTimes", s.HunderdMillionTimes);
    }
    bool operator==(const AchievementData&) const = default;
};
