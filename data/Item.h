#pragma once
// An item the player holds.
#include <cstdint>

struct Item {
    std::int32_t Id = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
    }
    bool operator==(const Item&) const = default;
};
