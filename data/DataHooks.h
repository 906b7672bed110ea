#pragma once
// DataController's calls that tests may want to record. The settlement's cash milestones default to the
// real call; a replaced record is reported to whoever listens (the UI shows the player a notice).
#include <cstdint>
#include <functional>
#include <string>

#include "business/SettleManager.h"
#include "data/ConfigEnums.h"
#include "data/GuideType.h"

// A stored record that could not be read and was replaced by a fresh one.
struct RecordRepair {
    std::string Key;      // the record's key, e.g. "GoodsData"
    std::string Problem;  // what was wrong, in words ("at OnSellGoods[1].Price: expected a whole number, ...")
    std::string KeptAs;   // the key now holding the unreadable text; empty when the record was missing
};

namespace DataHooks {
// SettleManager::Instance().AddSettleText(type, num, id): after every setCash.
inline void SettleText(SettleType type, std::int64_t num, std::int32_t id) {
    SettleManager::Instance().AddSettleText(type, num, id);
}
inline std::function<void(SettleType, std::int64_t, std::int32_t)> AddSettleText = SettleText;
// A record was unreadable or missing and has been replaced (the UI shows the player a notice). It has
// already been logged.
inline std::function<void(const RecordRepair&)> RecordRepaired = [](const RecordRepair&) {};

// Back to the defaults above (tests).
inline void Reset() {
    AddSettleText = SettleText;
    RecordRepaired = [](const RecordRepair&) {};
}
}  // namespace DataHooks
