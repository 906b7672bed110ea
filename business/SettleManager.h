#pragma once
// The end of a run: the chronicle of milestones, the yearly check with its warning a year before the
// end, the one extension offer, the settlement into time sand and lifetime achievements, and the reset
// to a fresh run that keeps what carries over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/AchievementData.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"

class SettleManager : public Singleton<SettleManager> {
public:
    // The run's chronicle, in order of achievement. Missing until Init.
    std::optional<std::vector<std::string>> SettleText;
    // The milestones of this run not yet reached.
    std::optional<std::vector<SettlementConfig>> SettlementConfigs;
    AchievementData Achievement;
    // The extension window is open and waits for the player's answer (not saved).
    bool ExtendOfferOpen = false;

    static constexpr std::int32_t FirstYear = 1997;

    void Init();
    [[nodiscard]] std::vector<SettlementConfig> GetTypeSettlement(SettleType Type) const;
    void AddSettleText(SettleType Type, std::int64_t Num, std::int32_t Id);
    void SettleNotice();
    void EndSettle();
    void DoSettle(bool ShowEndStory);
    // The time sand a settlement would give now: by the total assets and the game years played.
    [[nodiscard]] static std::int32_t SettleReward();
    void ResetData();
    void SaveData() const;

    // Whole real-world days since the run began, plus one (the analytics value of a settlement).
    [[nodiscard]] static std::int32_t RealDaysOfRun();

private:
    static std::string NameOf(SettleType Type, std::int32_t Id);
    void LoadRun();
    static void ReplaceRunRecords();
};
