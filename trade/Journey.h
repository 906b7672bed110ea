#pragma once
// The journey under way, kept in the preferences store beside the documented records so that a process
// killed in the middle of one does not keep the fare and the days spent while the player stays where they
// set off. The departure writes it in the same transaction as the fare, every day of the journey counts it
// down in that day's transaction, and the arrival clears it with the new area. A start that finds a journey
// still under way lands the player at its destination (TransportManager::Init).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/ConfigEnums.h"

struct JourneyData {
    bool OnMoving = false;  // a fare is paid and the player has not arrived yet
    AreaName Destination = AreaName::None;
    std::int32_t TransportId = 0;
    std::int32_t DaysLeft = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("OnMoving", s.OnMoving);
        v("Destination", s.Destination);
        v("TransportId", s.TransportId);
        v("DaysLeft", s.DaysLeft);
    }
    bool operator==(const JourneyData&) const = default;
};

namespace Journey {
inline constexpr std::string_view Key = "Journey";

// The stored journey: none under way when none was ever stored. A text that cannot be read is kept aside as
// "Journey.broken-N" (the fare it stood for cannot be given back without it) and reads as none under way.
JourneyData Read();
// The journey's problem, or an empty text when it reads or is absent (records-check).
std::string Problem();
void Write(const JourneyData& journey);
}  // namespace Journey
