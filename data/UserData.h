#pragma once
// The player: name, portrait, prestige, age, cash, fame, time sand, areas, the game date and power.
// Kept in memory by DataController, read and written field by field through it at every change.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Time.h"
#include "data/ConfigEnums.h"

struct UserData {
    std::optional<std::string> Name;
    std::optional<std::string> HeadProtarit;
    std::int32_t PrestigeLevel = 1;
    std::int32_t Age = 18;
    std::int64_t Cash = 5000;
    std::int64_t MaxCash = 5000;
    std::int32_t Fame = 0;
    std::int32_t TimeSand = 0;
    AreaName BornArea = AreaName::East;
    AreaName CurrentArea = AreaName::None;  // None until a birth area is chosen
    Time CurrentTime = Time::StartTime();
    std::int32_t Power = 5;

    // The highest prestige level reachable from Level with this record's Cash and Fame.
    [[nodiscard]] std::int32_t CheckPrestigeLevel(std::int32_t Level) const;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Name", s.Name);
        v("HeadProtarit", s.HeadProtarit);
        v("PrestigeLevel", s.PrestigeLevel);
        v("Age", s.Age);
        v("Cash", s.Cash);
        v("MaxCash", s.MaxCash);
        v("Fame", s.Fame);
        v("TimeSand", s.TimeSand);
        v("BornArea", s.BornArea);
        v("CurrentArea", s.CurrentArea);
        v("CurrentTime", s.CurrentTime);
        v("Power", s.Power);
    }
    bool operator==(const UserData&) const = default;
};
