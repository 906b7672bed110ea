/*
 * Two plain records for RecordCodec; a Project holds its ProjectRisk entries by value, so copying
 * or comparing it covers the risks too, in order.
 */
#pragma once
// A project on offer or in one of the player's project slots, with the risks that have hit it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ProjectRisk {
    // None is saved as null, an empty text as ""; the two stay distinct.
    std::optional<std::string> Describe;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Describe", s.Describe);
    }
    bool operator==(const ProjectRisk&) const = default;
};

struct Project {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::int32_t Price = 0;
    std::int32_t Risk = 0;
    std::int32_t RemainDay = 0;
    std::int32_t Earnings = 0;
    std::int32_t EventBuff = 0;
    std::int32_t Fame = 0;
    std::int32_t ReduceRiskEarning = 0;
    bool HasInvert = false;
    bool HasFinish = false;
    // A null list loads as empty, but a null entry is an error.
    std::vector<ProjectRisk> RiskList;

    // After renaming a string here, saves with the old name load with that field at its fresh
    // value.
    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Name", s.Name);
        v("Price", s.Price);
        v("Risk", s.Risk);
        v("RemainDay", s.RemainDay);
        v("Earnings", s.Earnings);
        v("EventBuff", s.EventBuff);
        v("Fame", s.Fame);
        v("ReduceRiskEarning", s.ReduceRiskEarning);
        v("HasInvert", s.HasInvert);
        v("HasFinish", s.HasFinish);
        v("RiskList", s.RiskList);
    }
    bool operator==(const Project&) const = default;
};
