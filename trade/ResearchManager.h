#pragma once
// Research: the progress that outlives a run. Entries first become available (a new game makes the
// initial ones available; events, places and conversations add more) and are then researched with time
// sand. Grades of one bonus kind have consecutive ids; only the best researched grade of a kind is kept,
// and its bonus counts from the next time the buff set is built.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/ConfigEnums.h"
#include "data/OrderedDict.h"

class ResearchManager : public Singleton<ResearchManager> {
public:
    // Researched entries: at most one id per kind, in the order the kinds were first researched.
    std::optional<std::vector<std::int32_t>> ResearchList;
    // Available entries per kind, in the order the kinds were first added.
    std::optional<OrderedDict<BuffType, std::vector<std::int32_t>>> LockResearchDic;

    void Init();

    // Makes an entry available; false when it, or a better grade of its kind, is already researched or
    // it is already available.
    bool AddLockResearch(std::int32_t Id);
    // Researches an entry and pays its time sand. The caller checks the balance and that Id is the first
    // available grade of its kind (IsCanResearch).
    void UnlockResearch(std::int32_t Id);
    void RemoveLockResearch(std::int32_t Id);

    [[nodiscard]] std::int32_t GetHigestEffectResearch(std::int32_t Id) const;
    [[nodiscard]] std::int32_t GetHigestLockResearchId(std::int32_t Id) const;
    [[nodiscard]] std::int32_t GetLockReserchNum() const;
    // The Index-th available entry, kinds in their order, each kind's list in its order.
    [[nodiscard]] std::int32_t GetLockResearchFromIndex(std::int32_t Index) const;
    [[nodiscard]] bool IsCanResearch(std::int32_t Id) const;
    [[nodiscard]] bool IsOnResearchList(std::int32_t Id) const;
    [[nodiscard]] bool IsOnLockResearchList(std::int32_t Id) const;

    void SaveData() const;

private:
    std::vector<std::int32_t>& Researched();
    [[nodiscard]] const std::vector<std::int32_t>& Researched() const;
    OrderedDict<BuffType, std::vector<std::int32_t>>& Available();
    [[nodiscard]] const OrderedDict<BuffType, std::vector<std::int32_t>>& Available() const;
};
