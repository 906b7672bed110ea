/*
 * Moves research ids from the available lists, kept per bonus kind, to the researched list, where
 * a kind has one id. Grades are compared by id, the higher id being the better grade.
 * AddLockResearch puts an id on offer, and UnlockResearch takes the time sand and records it. Init
 * has to load both records first, as the accessors throw until then.
 */
#include "trade/ResearchManager.h"

#include <algorithm>

#include "core/Error.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "core/Algorithm.h"

namespace {
BuffType KindOf(std::int32_t id) { return ConfigManager::GetResearchConfig(id).buffType; }
}  // namespace

void ResearchManager::Init() {
    auto data = DataController::inst().GetResearchData();
    ResearchList = std::move(data.ResearchList);
    LockResearchDic = std::move(data.LockResearchDic);
}

std::vector<std::int32_t>& ResearchManager::Researched() {
    if (!ResearchList) throw PlainError("the research record is not loaded");
    return *ResearchList;
}
const std::vector<std::int32_t>& ResearchManager::Researched() const {
    if (!ResearchList) throw PlainError("the research record is not loaded");
    return *ResearchList;
}
OrderedDict<BuffType, std::vector<std::int32_t>>& ResearchManager::Available() {
    if (!LockResearchDic) throw PlainError("the research record is not loaded");
    return *LockResearchDic;
}
const OrderedDict<BuffType, std::vector<std::int32_t>>& ResearchManager::Available() const {
    if (!LockResearchDic) throw PlainError("the research record is not loaded");
    return *LockResearchDic;
}

bool ResearchManager::AddLockResearch(std::int32_t Id) {
    // The best researched grade is 0 when the kind has none, so a positive id passes. With 12
    // researched, 11 and 12 are refused and 13 goes on.
    if (GetHigestEffectResearch(Id) >= Id) return false;
    const BuffType kind = KindOf(Id);
    auto& available = Available();
    if (auto* list = available.TryGet(kind)) {
        if (Contains(*list, Id)) return false;
        list->push_back(Id);
        // IsCanResearch looks only at the front of the list, so the lowest grade has to stand
        // there.
        std::sort(list->begin(), list->end());
        return true;
    }
    available.Add(kind, {Id});
    return true;
}

void ResearchManager::UnlockResearch(std::int32_t Id) {
    const ResearchConfig& research = ConfigManager::GetResearchConfig(Id);
    // A kind with nothing on offer ends here, before any time sand is taken.
    if (!Available().ContainsKey(research.buffType)) return;
    auto pay = [&] {
        auto& data = DataController::inst();
        data.setTimeSand(data.getUserData().TimeSand - research.CostTimeSand);
        RemoveLockResearch(Id);
    };
    auto& researched = Researched();
    for (auto& r : researched) {
        if (KindOf(r) != research.buffType) continue;
        // An equal or better grade is already researched: leaving before pay() keeps the time sand
        // and the offer untouched.
        if (r >= Id) return;
        pay();
        // Replacing in place keeps one id per kind and the kind's position: 3, 12 becomes 3, 13.
        // The reference is still good after pay(), which changes only the available lists.
        r = Id;
        return;
    }
    pay();
    researched.push_back(Id);
}

void ResearchManager::RemoveLockResearch(std::int32_t Id) {
    const BuffType kind = KindOf(Id);
    auto& available = Available();
    auto* list = available.TryGet(kind);
    if (!list) return;
    // With 11, 12 and 13 listed, removing 13 drops the whole kind, while removing 11 leaves 12 and
    // 13. A last remaining entry is also the highest, so no empty list stays behind.
    if (Id == GetHigestLockResearchId(Id)) {
        available.Remove(kind);  // lower grades still listed go with it
        return;
    }
    if (auto it = std::find(list->begin(), list->end(), Id); it != list->end()) list->erase(it);
}

std::int32_t ResearchManager::GetHigestEffectResearch(std::int32_t Id) const {
    const BuffType kind = KindOf(Id);
    std::int32_t best = 0;
    for (const std::int32_t r : Researched())
        if (KindOf(r) == kind) best = std::max(best, r);
    return best;
}

std::int32_t ResearchManager::GetHigestLockResearchId(std::int32_t Id) const {
    const auto* list = Available().TryGet(KindOf(Id));
    // 0 stands for a kind with nothing available.
    if (!list || list->empty()) return 0;
    return *std::max_element(list->begin(), list->end());
}

std::int32_t ResearchManager::GetLockReserchNum() const {
    std::size_t n = 0;
    for (const auto& [kind, list] : Available()) n += list.size();
    return static_cast<std::int32_t>(n);
}

std::int32_t ResearchManager::GetLockResearchFromIndex(std::int32_t Index) const {
    if (Index >= 0) {
        // Each list passed takes its length off the index. With lists of 2 and 3 entries, index 3
        // skips the first list and gives the second entry of the next.
        auto left = static_cast<std::size_t>(Index);
        for (const auto& [kind, list] : Available()) {
            if (left < list.size()) return list[left];
            left -= list.size();
        }
    }
    throw PlainError("there is no available research at position " + std::to_string(Index));
}

bool ResearchManager::IsCanResearch(std::int32_t Id) const {
    const auto* list = Available().TryGet(KindOf(Id));
    return list && !list->empty() && list->front() == Id;
}

bool ResearchManager::IsOnResearchList(std::int32_t Id) const {
    return Contains(Researched(), Id);
}

bool ResearchManager::IsOnLockResearchList(std::int32_t Id) const {
    const auto* list = Available().TryGet(KindOf(Id));
    return list && Contains(*list, Id);
}

void ResearchManager::SaveData() const {
    // Both records must be loaded, so that a save before Init does not replace stored progress.
    if (!ResearchList || !LockResearchDic) return;
    DataController::inst().SetResearchData(*ResearchList, *LockResearchDic);
}
