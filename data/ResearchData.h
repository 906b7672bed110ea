#pragma once
// Research: the finished research and the locked research grouped by the bonus it gives.
#include <cstdint>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/OrderedDict.h"

struct ResearchData {
    std::vector<std::int32_t> ResearchList;
    OrderedDict<BuffType, std::vector<std::int32_t>> LockResearchDic;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("ResearchList", s.ResearchList);
        v("LockResearchDic", s.LockResearchDic);
    }
    bool operator==(const ResearchData&) const = default;
};
