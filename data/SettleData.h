#pragma once
// The run: when it began in real time, the settlement lines gathered and the lines still to be earned.
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/DateTime.h"

struct SettleData {
    DateTime StartTime;  // empty until the run starts
    std::vector<std::string> SettleText;
    std::vector<SettlementConfig> SettlementConfigs;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("StartTime", s.StartTime);
        v("SettleText", s.SettleText);
        v("SettlementConfigs", s.SettlementConfigs);
    }
    bool operator==(const SettleData&) const = default;
};
