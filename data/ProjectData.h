#pragma once
// The projects' saved state: the two offers, the player's project slots and counters.
#include <cstdint>
#include <optional>

#include "core/Time.h"
#include "data/OrderedDict.h"
#include "data/Project.h"

struct ProjectData {
    std::optional<Project> FirstProject;
    std::optional<Project> SecondProject;
    OrderedDict<std::int32_t, std::optional<Project>> ProjectDic;  // slot -> project; none = empty slot
    Time LastReflashDay;                                           // all five members 0 when fresh
    std::int32_t FinishProjectNum = 0;
    std::int32_t MaxProjectNum = 2;

    // Slots 0 .. MaxProjectNum - 1 exist from the start, each empty.
    ProjectData() {
        for (std::int32_t slot = 0; slot < MaxProjectNum; ++slot) ProjectDic.Set(slot, std::nullopt);
    }

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("FirstProject", s.FirstProject);
        v("SecondProject", s.SecondProject);
        v("ProjectDic", s.ProjectDic);
        v("LastReflashDay", s.LastReflashDay);
        v("FinishProjectNum", s.FinishProjectNum);
        v("MaxProjectNum", s.MaxProjectNum);
    }
    bool operator==(const ProjectData&) const = default;
};
