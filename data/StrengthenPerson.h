/*
 * A flat record of five integers, zero by default; VisitFields gives a visitor each under its
 * name, and records are equal only when all five match.
 */
#pragma once
// The trained attributes of one legend person, kept across runs.
#include <cstdint>

struct StrengthenPerson {
    std::int32_t Id = 0;
    std::int32_t Mind = 0;
    std::int32_t WillPower = 0;
    std::int32_t Management = 0;
    std::int32_t StrengthenTimes = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Mind", s.Mind);
        v("WillPower", s.WillPower);
        v("Management", s.Management);
        v("StrengthenTimes", s.StrengthenTimes);
    }
    bool operator==(const StrengthenPerson&) const = default;
};
