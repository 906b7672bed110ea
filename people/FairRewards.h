#pragma once
// The fair-rewards mode. By default every reward window grants at once, as often as the player presses
// it. A player may choose in the options that the next run is fair: then each reward kind has a cooldown
// and a daily limit (real time, from the configuration's RewardLimitConfigs). The mode is fixed when a
// run's birth area is confirmed and shown on its settlement. The run's mode and its claims are kept in the
// preferences store beside the documented records, under "FairRewards"; the choice for the next run under
// "FairRewardsNext".
#include <cstdint>
#include <string>
#include <string_view>

#include "data/DateTime.h"
#include <vector>

struct RewardClaims {
    std::string Kind;                         // the reward kind ("Cash", "Power", ...)
    DateTime Last;                            // the last claim, on the device clock
    std::int32_t Year = 0, Month = 0, Day = 0;  // the local day Count counts
    std::int32_t Count = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Kind", s.Kind);
        v("Last", s.Last);
        v("Year", s.Year);
        v("Month", s.Month);
        v("Day", s.Day);
        v("Count", s.Count);
    }
    bool operator==(const RewardClaims&) const = default;
};

struct FairRewardsData {
    bool Fair = false;
    std::vector<RewardClaims> Claims;  // one entry per reward kind claimed in the run

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Fair", s.Fair);
        v("Claims", s.Claims);
    }
    bool operator==(const FairRewardsData&) const = default;
};

namespace FairRewards {
inline constexpr std::string_view Key = "FairRewards";
inline constexpr std::string_view NextKey = "FairRewardsNext";

// The run's mode and claims: the default mode when none is stored (an unreadable text is kept aside).
FairRewardsData Read();
// The options' choice for the next run.
bool NextRunFair();
void SetNextRunFair(bool fair);
// A run begins (its birth area confirmed): its mode is the options' choice, with no claims yet.
void StartRun();
[[nodiscard]] bool Fair();
// Why a claim of `kind` is refused now in the fair mode ("" when it may be claimed).
std::string Refusal(std::string_view kind);
// A claim of `kind` was granted.
void Claimed(std::string_view kind);
}  // namespace FairRewards
