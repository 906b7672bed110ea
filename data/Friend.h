/*
 * Plain record of six whole numbers, all zero by default, that hands each one with its name to a
 * visitor, so const and mutable visits share one field list.
 */
#pragma once
// A legend person the player has befriended.
#include <cstdint>

struct Friend {
    std::int32_t Id = 0;
    std::int32_t RelationShip = 0;
    std::int32_t Mind = 0;
    std::int32_t WillPower = 0;
    std::int32_t Management = 0;
    std::int32_t DinnerCost = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("RelationShip", s.RelationShip);
        v("Mind", s.Mind);
        v("WillPower", s.WillPower);
        v("Management", s.Management);
        v("DinnerCost", s.DinnerCost);
    }
    bool operator==(const Friend&) const = default;
};
