#pragma once
// A listed company in an area's market, or a holding of its shares.
#include <cstdint>

struct Company {
    std::int32_t Id = 0;
    std::int32_t Price = 0;
    std::int32_t LastWeekPrice = 0;
    std::int32_t WeekDay = 0;
    bool NewInvite = false;
    std::int64_t Num = 0;  // shares held

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Price", s.Price);
        v("LastWeekPrice", s.LastWeekPrice);
        v("WeekDay", s.WeekDay);
        v("NewInvite", s.NewInvite);
        v("Num", s.Num);
    }
    bool operator==(const Company&) const = default;
};
