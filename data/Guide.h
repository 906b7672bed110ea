#pragma once
// Progress of one tutorial guide.
#include <cstdint>

struct Guide {
    bool HasFinish = false;
    std::int32_t GuideIndex = 0;  // not used

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("HasFinish", s.HasFinish);
        v("GuideIndex", s.GuideIndex);
    }
    bool operator==(const Guide&) const = default;
};
