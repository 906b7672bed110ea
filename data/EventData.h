#pragma once
// News events: the ones that must not come again, this month's by position and the ones in effect.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/Config.h"

struct EventData {
    std::vector<std::int32_t> NeverAgainEvent;
    std::vector<std::optional<EventConfig>> CurrentEvent;  // time, daily, personal event; none when none came
    std::vector<EventConfig> EffectiveEvent;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("NeverAgainEvent", s.NeverAgainEvent);
        v("CurrentEvent", s.CurrentEvent);
        v("EffectiveEvent", s.EffectiveEvent);
    }
    bool operator==(const EventData&) const = default;
};
