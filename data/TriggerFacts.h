#pragma once
// What the trigger conditions of the configuration ask about the run beyond the player record: counts and
// flags the managers keep. ConfigManager only matches rows against these answers; the composition layer
// (game/GameSetup) installs the managers' answers. Uninstalled, every answer is that of a fresh run
// (nothing sold, held, hired or met).
#include <cstdint>
#include <functional>
#include <utility>

#include "core/Singleton.h"
#include "data/ConfigEnums.h"

class TriggerFacts : public Singleton<TriggerFacts> {
public:
    std::function<std::int32_t(GoodsType)> SellGoodsNum;  // goods of a category on sale
    std::function<bool(std::int32_t)> HasItem;            // an item of that id is held
    std::function<std::int64_t()> ItemNum;                // items held
    std::function<std::int32_t(ProjectType)> CompanyNum;  // companies of a line of business
    std::function<std::int32_t()> StaffNum;
    std::function<std::int32_t()> LegendStaffNum;
    std::function<std::int32_t()> FinishProjectNum;
    std::function<std::int32_t()> ProjectRisk;  // the highest risk among the player's projects
    std::function<bool(std::int32_t)> IsNeverAgain;  // the event of that id may not come again
    std::function<bool(std::int32_t)> HasMet;        // the person of that id is a friend already

    // The answers, a fresh run's where nothing is installed.
    template <class R, class... A, class... P>
    static R Ask(const std::function<R(A...)>& fact, P&&... args) {
        return fact ? fact(std::forward<P>(args)...) : R{};
    }
};
