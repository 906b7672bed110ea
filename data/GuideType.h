#pragma once
// The seven tutorial guides. Saved as dictionary keys by member name ("Shop" ... "Research"), so the names
// and values are part of the saved format: never rename or renumber a member.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/ConfigEnums.h"

enum class GuideType : std::int32_t { Shop, Project, Company, Invite, Distrubute, Friend, Research };

template <>
struct EnumInfo<GuideType> {
    static constexpr std::string_view TypeName = "GuideType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 7> Names = {"Shop",       "Project", "Company", "Invite",
                                                              "Distrubute", "Friend",  "Research"};
};
