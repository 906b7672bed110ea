/*
 * Decides whether a reward may be claimed now and records the claims that were granted. Nothing is
 * held in memory between calls: each reads the stored record afresh, and StartRun and Claimed
 * write it back whole. Claimed does not check the limits, so Refusal has to be asked first.
 * Outside the fair mode Refusal answers empty and Claimed writes nothing.
 */
#include "people/FairRewards.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Algorithm.h"
#include "core/Text.h"
#include "data/ConfigManager.h"
#include "data/SideRecord.h"
#include "platform/rules/PrefsStore.h"

namespace FairRewards {

namespace {

const RewardLimitConfig* LimitOf(std::string_view kind) {
    const auto& limits = ConfigManager::Instance().config.RewardLimitConfigs;
    const auto it = FindBy(limits, kind, &RewardLimitConfig::Kind);
    return it == limits.end() ? nullptr : &*it;
}

void Write(const FairRewardsData& data) { SideRecord::Write(Key, data); }

bool SameDay(const RewardClaims& c, const DateTime& now) {
    return c.Year == now.Year && c.Month == now.Month && c.Day == now.Day;
}

}  // namespace

FairRewardsData Read() { return SideRecord::Read<FairRewardsData>(Key, "the fair-rewards record"); }

bool NextRunFair() { return PrefsStore::Current().GetInt(NextKey, 0) == 1; }
void SetNextRunFair(bool fair) { PrefsStore::Current().SetInt(NextKey, fair ? 1 : 0); }

void StartRun() { Write(FairRewardsData{NextRunFair(), {}}); }

bool Fair() { return Read().Fair; }

std::string Refusal(std::string_view kind) {
    const FairRewardsData data = Read();
    if (!data.Fair) return {};
    const RewardLimitConfig* limit = LimitOf(kind);
    const auto found = FindBy(data.Claims, kind, &RewardClaims::Kind);
    if (!limit || found == data.Claims.end()) return {};
    const RewardClaims* claims = &*found;
    const DateTime now = DateTime::Now();
    // Count is reset only by the next claim, so on a later day it still holds the old number and
    // the day must match too. A DailyLimit of zero or less sets no daily limit.
    if (limit->DailyLimit > 0 && SameDay(*claims, now) && claims->Count >= limit->DailyLimit)
        return TrCount("people.fair.daily_limit", limit->DailyLimit);
    const double since = DateTime::SecondsBetween(claims->Last, now);
    // A last claim dated in the future (the device clock was put back) holds nothing back.
    if (since >= 0 && since < limit->CooldownSeconds) {
        // Rounded up, so the text never shows zero time while the claim is still refused: a
        // cooldown of 90 with 29.5 seconds passed leaves 60.5, shown as 1 minute 1 second.
        const int left = static_cast<int>(std::ceil(limit->CooldownSeconds - since));
        return TrFormat("people.fair.cooldown", fmt::arg("minutes", left / 60), fmt::arg("seconds", left % 60));
    }
    return {};
}

void Claimed(std::string_view kind) {
    FairRewardsData data = Read();
    if (!data.Fair) return;
    auto found = FindBy(data.Claims, kind, &RewardClaims::Kind);
    if (found == data.Claims.end()) {
        RewardClaims first;
        first.Kind = std::string(kind);
        found = data.Claims.insert(data.Claims.end(), first);
    }
    RewardClaims& claims = *found;
    const DateTime now = DateTime::Now();
    // A new entry has a zero date, so it takes this branch too.
    if (!SameDay(claims, now)) {
        claims.Year = now.Year;
        claims.Month = now.Month;
        claims.Day = now.Day;
        claims.Count = 0;
    }
    ++claims.Count;
    claims.Last = now;
    Write(data);
}

}  // namespace FairRewards
