/*
 * Files each granted bonus as an object of its own under its kind and answers queries by adding up
 * a kind on demand. No total is cached, so a grant or removal counts from the next query on.
 * Research, items and the advertisement differ only in where the id, kind and effect come from;
 * removal finds an entry again by kind and source id. The goods and project queries first turn a
 * goods or project type into a kind by a fixed offset, then read that kind's total. Init empties
 * the dictionary, so other sources must grant their buffs after it.
 */
#include "trade/BuffManager.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "trade/ResearchManager.h"
#include "business/StaffManager.h"
#include "trade/TransportManager.h"

namespace {
constexpr bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }
}  // namespace

void BuffManager::Init() {
    // Starting from empty keeps a second Init from counting the same research twice.
    BuffDic.clear();
    auto& research = ResearchManager::Instance();
    if (!research.ResearchList) research.Init();  // normally loaded at start-up, before any run
    for (const std::int32_t id : *research.ResearchList) {
        try {
            // The row is fetched before a buff is made, so an id that fails leaves nothing half
            // added and the loop goes on with the next one.
            AddResearchBuff(id);
        } catch (const std::exception& e) {
            // A research the configuration no longer has: its bonus is skipped, the saved list keeps it.
            Log::Warn("research {} has no configuration row; its bonus is not applied ({})", id, e.what());
        }
    }
    if (DataController::inst().GetAdsData().HasUnlockSellBuff) AddAdBuff();
}

// Takes ownership. The returned reference stays valid while the list grows, because the list holds
// pointers, and ends when the buff is removed or Init clears the dictionary.
Buff& BuffManager::AddBuff(std::unique_ptr<Buff> buff) {
    auto& list = BuffDic[buff->Type];
    list.push_back(std::move(buff));
    return *list.back();
}

void BuffManager::RemoveBuff(const Buff& buff) {
    auto it = BuffDic.find(buff.Type);
    if (it == BuffDic.end()) return;
    // Erasing destroys the object, so the caller's reference must not be used afterwards.
    std::erase_if(it->second, [&](const std::unique_ptr<Buff>& b) { return b.get() == &buff; });
}

void BuffManager::AddAdBuff() {
    AddBuff(std::make_unique<Buff>(Buff{AdBuffId, BuffType::Increase_SellPrice, AdBuffEffect, {}}));
}

void BuffManager::AddItemBuff(std::int32_t ItemId) {
    const ItemConfig& item = ConfigManager::GetItemConfig(ItemId);
    AddBuff(std::make_unique<Buff>(Buff{item.Id, item.buffType, item.BuffEffect, {}}));
    // Comes after AddBuff so that the refresh runs with the new unlock already in the dictionary.
    if (item.buffType == BuffType::UnLockTransport) TransportManager::Instance().ReflashTransportFunction();
}

void BuffManager::RemoveItemBuff(std::int32_t ItemId) {
    const ItemConfig& item = ConfigManager::GetItemConfig(ItemId);
    RemoveSourceBuffs(item.buffType, ItemId, item.buffType == BuffType::UnLockTransport);
}

void BuffManager::AddResearchBuff(std::int32_t ResearchId) {
    const ResearchConfig& research = ConfigManager::GetResearchConfig(ResearchId);
    AddBuff(std::make_unique<Buff>(Buff{research.Id, research.buffType, research.BuffResult, {}}));
}

void BuffManager::RemoveResearchBuff(std::int32_t ResearchId) {
    const ResearchConfig& research = ConfigManager::GetResearchConfig(ResearchId);
    Log::Info("removing the research bonus {} of kind {}", ResearchId, EnumName(research.buffType));
    RemoveSourceBuffs(research.buffType, ResearchId, false);
}

// Walks the kind's list by position. After a removal the walk moves on to the next position, so the buff
// that slid into the freed one is not looked at: a source grants one buff per kind, so this only matters
// for ids shared by two sources.
void BuffManager::RemoveSourceBuffs(BuffType type, std::int32_t id, bool refreshTransport) {
    auto it = BuffDic.find(type);
    if (it == BuffDic.end()) return;
    auto& list = it->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->Id != id) continue;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        // The erase comes first, so the refresh no longer finds this buff in the list.
        if (refreshTransport) TransportManager::Instance().ReflashTransportFunction();
        if (list.empty()) {
            // This destroys the vector that list refers to, so the loop can't continue and the
            // method returns at once.
            BuffDic.erase(it);
            return;
        }
    }
}

// Effects of one kind add up rather than compound: two buffs of 10 and 5 give 15. A kind without
// an entry gives 0.
std::int32_t BuffManager::GetBuffEffect(BuffType Type) const {
    auto it = BuffDic.find(Type);
    if (it == BuffDic.end()) return 0;
    std::int32_t sum = 0;
    for (const auto& b : it->second) sum += b->BuffEffect;
    return sum;
}

std::int32_t BuffManager::GetSellGoodsBuffEffect(std::int32_t GoodsId, std::int32_t Index) const {
    std::int32_t effect = GetBuffEffect(BuffType::Increase_SellPrice);
    const auto& staff = StaffManager::Instance();
    // A slot without a manager adds nothing. Whole-number division drops the remainder: a Mind of
    // 50 adds 25 while OnStruggleBuff is set and 12 otherwise.
    if (const Staff* manager = staff.GetManagerStaff(Index))
        effect += staff.OnStruggleBuff ? manager->Mind / 2 : manager->Mind / 4;
    // Three parts are summed into one percentage, for example 20 general, 12 from the manager and
    // 5 for the goods type make 37.
    return effect + GetBuffEffect(GetSellGoodsBuffType(ConfigManager::GetGoodsType(GoodsId)));
}

std::int32_t BuffManager::GetBuyGoodsBuffEffect(std::int32_t Id) const {
    return GetBuffEffect(BuffType::Reduce_BuyPrice) + GetBuffEffect(GetBuyGoodsBuffType(ConfigManager::GetGoodsType(Id)));
}

std::int32_t BuffManager::GetGoodsRedDegreeBuffEffect(std::int32_t Id) const {
    return GetBuffEffect(GetGoodsRedBuffType(ConfigManager::GetGoodsType(Id)));
}

std::int32_t BuffManager::GetProjectRiskBuffEffect(std::int32_t ProjectId) const {
    return GetBuffEffect(BuffType::Reduce_ProjectRisk) +
           GetBuffEffect(GetProjectRiskBuffType(ConfigManager::GetProjectType(ProjectId)));
}

std::int32_t BuffManager::GetProjectEarningsBuffEffect(std::int32_t ProjectId) const {
    return GetBuffEffect(GetProjectEarningsBuffType(ConfigManager::GetProjectType(ProjectId)));
}

std::int32_t BuffManager::GetProjectTimeBuffEffect(std::int32_t ProjectId) const {
    return GetBuffEffect(GetProjectTimeBuffType(ConfigManager::GetProjectType(ProjectId)));
}

// Relies on the numeric order of both enums: goods types 0 to 7 map to kinds 1 to 8, so reordering
// either one silently redirects bonuses. A type outside the range gives None, whose total is then
// looked up like that of any other kind.
BuffType BuffManager::GetSellGoodsBuffType(GoodsType Type) {
    const auto t = EnumValue(Type);
    return InRange(t, 0, 7) ? static_cast<BuffType>(t + 1) : BuffType::None;
}

// Same scheme with another offset: goods types 0 to 7 map to kinds 13 to 20.
BuffType BuffManager::GetBuyGoodsBuffType(GoodsType Type) {
    const auto t = EnumValue(Type);
    return InRange(t, 0, 7) ? static_cast<BuffType>(t + 13) : BuffType::None;
}

BuffType BuffManager::GetGoodsRedBuffType(GoodsType Type) {
    return Type == GoodsType::Food ? BuffType::Increase_FoodReddegree : BuffType::None;
}

// Project types 0 to 5 map to kinds 29 to 34.
BuffType BuffManager::GetProjectRiskBuffType(ProjectType Type) {
    const auto t = EnumValue(Type);
    return InRange(t, 0, 5) ? static_cast<BuffType>(t + 29) : BuffType::None;
}

// Project types 0 to 5 map to kinds 22 to 27.
BuffType BuffManager::GetProjectEarningsBuffType(ProjectType Type) {
    const auto t = EnumValue(Type);
    return InRange(t, 0, 5) ? static_cast<BuffType>(t + 22) : BuffType::None;
}

// Project types 0 to 5 map to kinds 35 to 40, directly after the risk kinds.
BuffType BuffManager::GetProjectTimeBuffType(ProjectType Type) {
    const auto t = EnumValue(Type);
    return InRange(t, 0, 5) ? static_cast<BuffType>(t + 35) : BuffType::None;
}
