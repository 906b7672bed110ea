#pragma once
// Calls from the trade rules into managers other engineers are still writing (staff, quarter report,
// settlement). Each hook does what a fresh game would answer until its owner points it at the
// real call (one line where that manager lands) and deletes it here. Tests set them to script or record
// what the other side answers; Reset() puts the defaults back.
#include <cstdint>
#include <functional>
#include <optional>

#include "data/ConfigEnums.h"

namespace TradeHooks {
// ---- staff ------------------------------------------------------------------------------------------
// StaffManager::Instance().GetManagerStaff(number)->Mind: the mind of the staff member in charge of a
// management number (sale slot k -> k + 1); nothing when nobody is.
inline std::function<std::optional<std::int32_t>(std::int32_t)> GetManagerStaffMind =
    [](std::int32_t) { return std::optional<std::int32_t>(); };
// StaffManager::Instance().OnStruggleBuff: the struggle period is running.
inline std::function<bool()> OnStruggleBuff = [] { return false; };

// ---- quarter report -----------------------------------------------------------------------------------
// QuarterReportManager::Instance().BuyGoods / SellGoods(goodsId, units, total) and AddTransCash(cash).
inline std::function<void(std::int32_t, std::int32_t, std::int32_t)> ReportBuyGoods = [](std::int32_t, std::int32_t,
                                                                                        std::int32_t) {};
inline std::function<void(std::int32_t, std::int32_t, std::int32_t)> ReportSellGoods = [](std::int32_t, std::int32_t,
                                                                                         std::int32_t) {};
inline std::function<void(std::int32_t)> AddTransCash = [](std::int32_t) {};
// QuarterReportManager::Instance().GetTotalAssets(): what the double-sale offer compares a batch with.
inline std::function<std::int64_t()> GetTotalAssets = [] { return std::int64_t{0}; };

// ---- settlement ---------------------------------------------------------------------------------------
// SettleManager::Instance().AddSettleText(type, num, id): an item was gained (num = items owned).
inline std::function<void(SettleType, std::int64_t, std::int32_t)> AddSettleText = [](SettleType, std::int64_t,
                                                                                     std::int32_t) {};

inline void Reset() {
    GetManagerStaffMind = [](std::int32_t) { return std::optional<std::int32_t>(); };
    OnStruggleBuff = [] { return false; };
    ReportBuyGoods = [](std::int32_t, std::int32_t, std::int32_t) {};
    ReportSellGoods = [](std::int32_t, std::int32_t, std::int32_t) {};
    AddTransCash = [](std::int32_t) {};
    GetTotalAssets = [] { return std::int64_t{0}; };
    AddSettleText = [](SettleType, std::int64_t, std::int32_t) {};
}
}  // namespace TradeHooks
