#pragma once
// Advertisement rewards of the run, and the struggle period the staff manager keeps here.
#include <cstdint>

#include "data/DateTime.h"

struct AdsData {
    bool Rumor = false;  // not used
    bool HasUnlockSpeedUp = false;
    bool HasUnlockSellBuff = false;
    bool HasExtendTime = false;
    std::int32_t InviteLegendPersonTimes = 0;
    bool HasUnlockStruggleBuff = false;
    std::int32_t StruggleRemainDay = 0;
    std::int32_t LastTimeSandDay = 0;  // never set; carried into the next run
    std::int32_t GetTimeSandTimes = 0;
    DateTime LastCashAdTime;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Rumor", s.Rumor);
        v("HasUnlockSpeedUp", s.HasUnlockSpeedUp);
        v("HasUnlockSellBuff", s.HasUnlockSellBuff);
        v("HasExtendTime", s.HasExtendTime);
        v("InviteLegendPersonTimes", s.InviteLegendPersonTimes);
        v("HasUnlockStruggleBuff", s.HasUnlockStruggleBuff);
        v("StruggleRemainDay", s.StruggleRemainDay);
        v("LastTimeSandDay", s.LastTimeSandDay);
        v("GetTimeSandTimes", s.GetTimeSandTimes);
        v("LastCashAdTime", s.LastCashAdTime);
    }
    bool operator==(const AdsData&) const = default;
};
