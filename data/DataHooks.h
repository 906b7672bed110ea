#pragma once
// DataController's calls into managers that are still being written. Each owner points its hook at the
// real call when the manager lands (one line in the manager's Init or in the app's start-up) and may then
// delete the hook here; until then a hook does the least harmful thing.
#include <cstdint>
#include <functional>
#include <string>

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
inline std::function<void(SettleType, std::int64_t, std::int32_t)> AddSettleText = [](SettleType, std::int64_t,
                                                                                     std::int32_t) {};
// A record was unreadable or missing and has been replaced (the UI shows the player a notice). It has
// already been logged.
inline std::function<void(const RecordRepair&)> RecordRepaired = [](const RecordRepair&) {};

// Back to the defaults above (tests).
inline void Reset() {
    AddSettleText = [](SettleType, std::int64_t, std::int32_t) {};
    RecordRepaired = [](const RecordRepair&) {};
}
}  // namespace DataHooks
