#pragma once
// Calls from the trade rules into the business managers: the staff member in charge of a sale slot, the
// quarter report's bookings and totals, the settlement's milestones. Each is the real call; they stay
// hooks so that trade tests can record what the trade rules tell them. Reset() puts the real calls back.
#include <cstdint>
#include <functional>
#include <optional>

#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "data/ConfigEnums.h"

namespace TradeHooks {
// ---- staff ------------------------------------------------------------------------------------------
// StaffManager::Instance().GetManagerStaff(number)->Mind: the mind of the staff member in charge of a
// management number (sale slot k -> k + 1); nothing when nobody is.
inline std::optional<std::int32_t> ManagerStaffMind(std::int32_t number) {
    const Staff* manager = StaffManager::Instance().GetManagerStaff(number);
    return manager ? std::optional<std::int32_t>(manager->Mind) : std::nullopt;
}
inline std::function<std::optional<std::int32_t>(std::int32_t)> GetManagerStaffMind = ManagerStaffMind;
// StaffManager::Instance().OnStruggleBuff: the struggle period is running.
inline bool StruggleBuff() { return StaffManager::Instance().OnStruggleBuff; }
inline std::function<bool()> OnStruggleBuff = StruggleBuff;

// ---- quarter report -----------------------------------------------------------------------------------
// QuarterReportManager::Instance().BuyGoods / SellGoods(goodsId, units, total) and AddTransCash(cash).
inline void BookBuyGoods(std::int32_t id, std::int32_t num, std::int32_t total) {
    QuarterReportManager::Instance().BuyGoods(id, num, total);
}
inline void BookSellGoods(std::int32_t id, std::int32_t num, std::int32_t total) {
    QuarterReportManager::Instance().SellGoods(id, num, total);
}
inline void BookTransCash(std::int32_t cash) { QuarterReportManager::Instance().AddTransCash(cash); }
inline std::function<void(std::int32_t, std::int32_t, std::int32_t)> ReportBuyGoods = BookBuyGoods;
inline std::function<void(std::int32_t, std::int32_t, std::int32_t)> ReportSellGoods = BookSellGoods;
inline std::function<void(std::int32_t)> AddTransCash = BookTransCash;
// QuarterReportManager::Instance().GetTotalAssets(): what the double-sale offer compares a batch with.
inline std::int64_t TotalAssets() { return QuarterReportManager::Instance().GetTotalAssets(); }
inline std::function<std::int64_t()> GetTotalAssets = TotalAssets;

// ---- settlement ---------------------------------------------------------------------------------------
// SettleManager::Instance().AddSettleText(type, num, id): an item was gained (num = items owned).
inline void SettleText(SettleType type, std::int64_t num, std::int32_t id) {
    SettleManager::Instance().AddSettleText(type, num, id);
}
inline std::function<void(SettleType, std::int64_t, std::int32_t)> AddSettleText = SettleText;

inline void Reset() {
    GetManagerStaffMind = ManagerStaffMind;
    OnStruggleBuff = StruggleBuff;
    ReportBuyGoods = BookBuyGoods;
    ReportSellGoods = BookSellGoods;
    AddTransCash = BookTransCash;
    GetTotalAssets = TotalAssets;
    AddSettleText = SettleText;
}
}  // namespace TradeHooks
