#include "people/RumorManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/FriendManager.h"
#include "core/Algorithm.h"

void RumorManager::Init() {
    ReflashRumor();
    RumorData = DataController::inst().GetRumorData();
}

void RumorManager::ReflashRumor() {
    SuitableRumor.clear();
    const auto& friends = FriendManager::Instance();
    for (const TriggerEventConfig* event : ConfigManager::GetSuitableTrigerEvent()) {
        const std::int32_t id = event->SecondResults.Rewards.front().RewardId;
        // A person met in this run is not rumored: a friend needs no hint, and one who has joined the staff
        // has left the friend list but can never be met again, so a hint about them would send the player
        // looking for nobody.
        if (friends.IsInFrendList(id) || friends.HasMet(id)) continue;
        const auto& rumors = ConfigManager::Instance().config.RumorConfigs;
        const auto rumor = FindBy(rumors, id, &RumorConfig::RumorID);
        if (rumor == rumors.end()) {
            // A hint missing from the configuration costs the player one rumor, not the run.
            Log::Warn("the configuration has no rumor with RumorID {} (trigger event {})", id, event->Id);
            continue;
        }
        SuitableRumor.push_back(ConfigManager::ZhCopy(*rumor));  // saved in Chinese
    }
}

void RumorManager::ReduceDay() {
    if (RumorData.RemainTime <= 0) return;
    if (--RumorData.RemainTime == 0) GetRumor();
    Keep();
}

void RumorManager::GetRumor() {
    if (!SuitableRumor.empty()) {
        const auto index = Random::Range(0, static_cast<int>(SuitableRumor.size()));
        RumorData.Rumor = SuitableRumor[static_cast<std::size_t>(index)];
    }
    RumorData.Index = 0;
    RumorData.RemainTime = RumorDays;
    Keep();
}

void RumorManager::GetNewRumor() {
    RumorData.Index = RevealedLine;
    Keep();
}

void RumorManager::Settle() {
    RumorData = {};
    Keep();
}

void RumorManager::Keep() const { DataController::inst().SetRumorData(RumorData); }

bool RumorManager::InSuitableRumor(std::int32_t id) const {
    return AnyOf(SuitableRumor, [&](const RumorConfig& r) { return r.RumorID == id; });
}

const std::string* RumorManager::CurrentLine() const {
    if (!RumorData.Rumor) return nullptr;
    const auto& lines = RumorData.Rumor->RumorText;
    if (RumorData.Index < 0 || RumorData.Index >= static_cast<std::int32_t>(lines.size())) return nullptr;
    return &lines[static_cast<std::size_t>(RumorData.Index)];
}
