/*
 * Gathers one period's figures in a single value: three dictionaries keyed by 32-bit integers, and
 * plain totals that start at zero. VisitFields passes every field with its name to a visitor.
 */
#pragma once
// The quarter report being gathered.
#include <cstdint>

#include "data/CompanyReport.h"
#include "data/GoodsReport.h"
#include "data/OrderedDict.h"
#include "data/ProjectReport.h"

struct ReportData {
    OrderedDict<std::int32_t, GoodsReport> GoodsReports;
    OrderedDict<std::int32_t, CompanyReport> CompanyReports;
    OrderedDict<std::int32_t, ProjectReport> ProjectReports;
    std::int32_t SundriesExpenditure = 0;  // not used
    std::int64_t TotalAssets = 0;  // a new record starts at the stored cash: DataController::NewReportData()
    std::int64_t LastTotalAssets = 0;
    // From here on the amounts are 32-bit, unlike the two asset totals above, so a sum beyond
    // 2,147,483,647 does not fit.
    std::int32_t TransportCash = 0;
    std::int32_t PayWages = 0;
    std::int32_t InviteCost = 0;
    std::int32_t RiskReduceCash = 0;
    std::int32_t RiskReduceFame = 0;
    std::int32_t RiskRudeceEarnings = 0;
    std::int32_t RiskIncreaseRemainDay = 0;

    // Self is deduced, so one list serves const and mutable records; a field left out here would
    // still count in operator== but never reach a visitor.
    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("GoodsReports", s.GoodsReports);
        v("CompanyReports", s.CompanyReports);
        v("ProjectReports", s.ProjectReports);
        v("SundriesExpenditure", s.SundriesExpenditure);
        v("TotalAssets", s.TotalAssets);
        v("LastTotalAssets", s.LastTotalAssets);
        v("TransportCash", s.TransportCash);
        v("PayWages", s.PayWages);
        v("InviteCost", s.InviteCost);
        v("RiskReduceCash", s.RiskReduceCash);
        v("RiskReduceFame", s.RiskReduceFame);
        v("RiskRudeceEarnings", s.RiskRudeceEarnings);
        v("RiskIncreaseRemainDay", s.RiskIncreaseRemainDay);
    }
    bool operator==(const ReportData&) const = default;
};
