#pragma once
// What DataController reports or sets off above itself, and the report of a replaced record.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/ConfigEnums.h"
#include "data/GuideType.h"

// A stored record that could not be read and was replaced by a fresh one.
struct RecordRepair {
    std::string Key;      // the record's key, e.g. "GoodsData"
    std::string Problem;  // what was wrong, in words ("at OnSellGoods[1].Price: expected a whole number, ...")
    std::string KeptAs;   // the key now holding the unreadable text; empty when the record was missing
};

// DataController's calls above the data layer. The composition layer installs the real calls
// (game/GameSetup); a fresh DataController (after Singletons::ResetAll) has none, and the writes then
// have no side effects beyond the record.
struct DataHooks {
    // After every setCash: the settlement's cash milestones (SettleManager::AddSettleText).
    std::function<void(SettleType, std::int64_t, std::int32_t)> AddSettleText;
    // After every setCash and setFame: the guides' cash and fame triggers.
    std::function<void()> CheckGuideCondition;
    // A record was unreadable or missing and has been replaced (the UI shows the player a notice). It has
    // already been logged.
    std::function<void(const RecordRepair&)> RecordRepaired;
    // Every change of the player's cash, with the reason its writer gave (empty when none was given):
    // setCash, and a whole player record written with another cash. Nothing installs it in the game; a
    // checker (the exploration walk) books the changes against what the store shows.
    std::function<void(std::int64_t before, std::int64_t after, std::string_view reason)> CashChanged;
};
