#pragma once
// The active bonuses by kind, rebuilt from the saved research, items and advertisement flags whenever a
// run is initialised, and the one answer the rest of the game asks of them: the total of a kind.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/ConfigEnums.h"
#include "trade/Buff.h"

class BuffManager : public Singleton<BuffManager> {
public:
    static constexpr std::int32_t AdBuffId = 50;
    static constexpr std::int32_t AdBuffEffect = 20;

    // The buffs of each kind in the order added; a kind without buffs has no entry.
    std::map<BuffType, std::vector<std::unique_ptr<Buff>>> BuffDic;

    // Research buffs from the research list, then the advertisement's sell bonus; the item manager's Init
    // adds the item buffs right after.
    void Init();

    Buff& AddBuff(std::unique_ptr<Buff> buff);
    // Removes that very object (not an equal one).
    void RemoveBuff(const Buff& buff);
    void AddAdBuff();
    void AddItemBuff(std::int32_t ItemId);
    void RemoveItemBuff(std::int32_t ItemId);
    void AddResearchBuff(std::int32_t ResearchId);
    void RemoveResearchBuff(std::int32_t ResearchId);

    [[nodiscard]] std::int32_t GetBuffEffect(BuffType Type) const;
    // Sell bonus in percent for goods GoodsId sold from sale slot number Index (1-based).
    [[nodiscard]] std::int32_t GetSellGoodsBuffEffect(std::int32_t GoodsId, std::int32_t Index) const;
    [[nodiscard]] std::int32_t GetBuyGoodsBuffEffect(std::int32_t Id) const;
    [[nodiscard]] std::int32_t GetGoodsRedDegreeBuffEffect(std::int32_t Id) const;
    [[nodiscard]] std::int32_t GetProjectRiskBuffEffect(std::int32_t ProjectId) const;
    [[nodiscard]] std::int32_t GetProjectEarningsBuffEffect(std::int32_t ProjectId) const;
    [[nodiscard]] std::int32_t GetProjectTimeBuffEffect(std::int32_t ProjectId) const;

    static BuffType GetSellGoodsBuffType(GoodsType Type);
    static BuffType GetBuyGoodsBuffType(GoodsType Type);
    static BuffType GetGoodsRedBuffType(GoodsType Type);
    static BuffType GetProjectRiskBuffType(ProjectType Type);
    static BuffType GetProjectEarningsBuffType(ProjectType Type);
    static BuffType GetProjectTimeBuffType(ProjectType Type);

private:
    void RemoveSourceBuffs(BuffType type, std::int32_t id, bool refreshTransport);
};
