/*
 * Plain record that RecordCodec can save and load through VisitFields, starting from a
 * default-constructed report.
 */
#pragma once
// This quarter's record of one project.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Time.h"

struct ProjectReport {
    std::int32_t ProjectId = 0;
    Time StartTime;
    std::int32_t BuyPrice = 0;
    Time EndTime;
    std::int32_t SellPrice = 0;
    // A null entry in the JSON loads as an empty text.
    std::vector<std::string> RiskDescribe;

    // Declared because the constructor below suppresses the implicit one, which RecordCodec needs
    // for its fresh value.
    ProjectReport() = default;
    explicit ProjectReport(std::int32_t projectId) : ProjectId(projectId) {}

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("ProjectId", s.ProjectId);
        v("StartTime", s.StartTime);
        v("BuyPrice", s.BuyPrice);
        v("EndTime", s.EndTime);
        v("SellPrice", s.SellPrice);
        v("RiskDescribe", s.RiskDescribe);
    }
    bool operator==(const ProjectReport&) const = default;
};
