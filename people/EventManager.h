#pragma once
// The news of the world and of the player's life. At every month end up to three events start: the dated
// historical event of that month, a daily event and a personal one. Each applies its immediate results
// at once and may stay in effect for some months, moving goods prices, goods heat, company prices and
// project earnings in the areas it names. Also the trigger event met at a place and the rewards of its
// choices (the selection itself is ConfigManager::GetTriggerEvent).
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "core/Time.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "data/Goods.h"

class EventManager : public Singleton<EventManager> {
public:
    // The trigger event that needs a friend to give goodwill to: never shown to a player without one.
    static constexpr std::int32_t FriendGoodWillEventId = 20;

    // The pools, rebuilt from the configuration at every Init (pointers into the configuration).
    std::vector<const EventConfig*> DailyEventList;
    std::vector<const EventConfig*> TimeEventList;
    std::vector<const EventConfig*> NagetivePersonalEvent;  // personal events that never loop
    std::vector<const EventConfig*> PositivePersonEvent;    // personal events that may come again
    // The saved lists; missing until Init (and after Settle). CurrentEvent is empty until the first month
    // end of a run, then holds three entries: time, daily and personal event, none where none started.
    std::optional<std::vector<std::optional<EventConfig>>> CurrentEvent;
    std::optional<std::vector<EventConfig>> EffectiveEvent;  // copies; DurationTime counts months left
    std::optional<std::vector<std::int32_t>> NeverAgainEvent;
    std::optional<Goods> LossGoods;     // the latest goods-loss result, Num negative
    std::optional<Goods> FreeGetGoods;  // the latest free-goods result: Id and Num

    void Init();
    // The month end.
    void CheckEvent();

    // ---- the running events' effects -------------------------------------------------------------------
    // Price percentage and project earnings: the last matching result wins. Heat and company price: summed.
    [[nodiscard]] std::int32_t GetGoodsPriceBuff(GoodsType type) const;
    [[nodiscard]] std::int32_t GetGoodsReddegreeBuff(GoodsType type) const;
    [[nodiscard]] std::int32_t GetProjectEearningBuff(ProjectType type) const;
    [[nodiscard]] std::int32_t GetCompanyEventBuff(ProjectType type, AreaName area) const;

    // ---- trigger events --------------------------------------------------------------------------------
    // The event met at a place; null when no event qualifies there.
    const TriggerEventConfig* GetTigerEvent(EventPlace place);
    // A choice reward that the places page does not handle itself (fame, cash, time sand, goods, staff).
    void GetReward(const EventReward& reward);
    [[nodiscard]] bool IsNeverAgain(std::int32_t id) const;
    void AddNeverAgain(std::int32_t id);

    void SaveData() const;
    void Settle();

    [[nodiscard]] bool IsLoaded() const { return CurrentEvent && EffectiveEvent && NeverAgainEvent; }

    // Fame gains grow by the fame buff; losses do not shrink.
    static std::int32_t WithFameBuff(std::int32_t n);

private:
    std::optional<EventConfig> TimeCheck(const Time& date) const;
    std::optional<EventConfig> DailyCheck() const;
    std::optional<EventConfig> PersonalCheck();
    void GetEventResult(const EventConfig& event);
    void ApplyResult(const EventConfig& event, const Result& result);
    static EventConfig EffectCopy(const EventConfig& event);
    // Walks the running events' results of one type that apply to `id` (or to all ids) in `area`.
    template <class F>
    void ForMatching(ResultType type, std::int32_t id, std::int32_t allIds, AreaName area, F&& f) const;
};
