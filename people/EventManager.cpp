/*
 * Draws the month's news, applies its immediate results and answers what the events still running
 * add to prices, popularity and earnings. Init fills the pools from the configuration and the
 * three record lists from the saved data; Settle drops the lists until the next Init. At each
 * month end CheckEvent ages the running events, draws up to three new ones, stores a copy of each
 * in EffectiveEvent and applies its results. Effects that last are not applied then: the
 * Get...Buff queries read them from EffectiveEvent through ForMatching for as long as the copy
 * stays there.
 */
#include "people/EventManager.h"

#include <algorithm>

#include "business/ProjectManager.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/WeightedWalk.h"
#include "people/FriendManager.h"
#include "people/InviteManager.h"
#include "trade/BuffManager.h"
#include "trade/ItemManager.h"
#include "trade/ResearchManager.h"
#include "trade/ShopManager.h"
#include "trade/TransportManager.h"
#include "core/Algorithm.h"

namespace {

std::int32_t BuffOf(BuffType type) { return BuffManager::Instance().GetBuffEffect(type); }

// The pool must not be empty, which DailyCheck makes sure of. Range's upper bound is exclusive, so
// the index stays below the size.
const EventConfig* UniformPick(const std::vector<const EventConfig*>& pool) {
    const auto index = Random::Range(0, static_cast<int>(pool.size()));
    return pool[static_cast<std::size_t>(index)];
}

// AreaName::None in the list stands for every area; an empty list applies nowhere.
bool AppliesIn(const EventConfig& event, AreaName area) {
    return AnyOf(event.AreaList, [&](AreaName a) { return a == AreaName::None || a == area; });
}

}  // namespace

// ---- life cycle ---------------------------------------------------------------------------------------------------

void EventManager::Init() {
    // The pools hold pointers to the configuration's events, not copies, so they rely on those
    // events staying in place.
    DailyEventList = ConfigManager::GetTypeEventConfig(EventType::Daily);
    TimeEventList = ConfigManager::GetTypeEventConfig(EventType::Time);
    NagetivePersonalEvent = ConfigManager::GetPersonalEventConfig(false);
    PositivePersonEvent = ConfigManager::GetPersonalEventConfig(true);
    // A pool the configuration leaves empty draws nothing: that kind of news simply never comes.
    if (DailyEventList.empty()) Log::Warn("the configuration has no daily events");
    if (NagetivePersonalEvent.empty() || PositivePersonEvent.empty())
        Log::Warn("the configuration lacks one-off or recurring personal events");
    EventData saved = DataController::inst().GetEventData();
    CurrentEvent = std::move(saved.CurrentEvent);
    EffectiveEvent = std::move(saved.EffectiveEvent);
    NeverAgainEvent = std::move(saved.NeverAgainEvent);
}

// The guard comes before the dereferences, as Settle leaves the three lists unset.
void EventManager::SaveData() const {
    if (!IsLoaded()) return;
    DataController::inst().SetEventData(*CurrentEvent, *EffectiveEvent, *NeverAgainEvent);
}

// The pools stay; only the run's record goes. Until the next Init the buff queries give 0,
// IsNeverAgain gives false and AddNeverAgain throws.
void EventManager::Settle() {
    CurrentEvent.reset();
    EffectiveEvent.reset();
    NeverAgainEvent.reset();
}

// ---- the month end ---------------------------------------------------------------------------------------------------

void EventManager::CheckEvent() {
    if (!IsLoaded()) return;  // between a settlement and the next run's Init
    auto& running = *EffectiveEvent;
    for (auto it = running.begin(); it != running.end();) {
        // Ageing comes before this month's events are added, so a new one keeps its full length: a
        // duration of 3 goes to 2, then 1, and is erased at the third month end after its draw.
        // erase already returns the next element, so only the other branch advances.
        if (--it->DurationTime < 1)
            it = running.erase(it);
        else
            ++it;
    }

    // The saved record still holds the last day of the month that has just ended.
    const Time date = DataController::inst().getUserData().CurrentTime;
    auto& current = *CurrentEvent;
    // Always three slots in the order dated, daily, personal. A kind that brings nothing keeps its
    // empty slot, so a position always means the same kind.
    current.clear();
    current.push_back(TimeCheck(date));
    current.push_back(DailyCheck());
    current.push_back(PersonalCheck());

    for (const auto& event : current) {
        if (!event) continue;
        // The copy is stored first, so a buff query made while the results are applied already
        // sees this event.
        running.push_back(EffectCopy(*event));
        GetEventResult(*event);
    }
    UIEventCenter::Instance().ShowNewsPaper();
}

// Clears the two fields that matter only for drawing. Id, AreaList, Results and DurationTime must
// survive: the repeat check, ForMatching and the ageing read them.
EventConfig EventManager::EffectCopy(const EventConfig& event) {
    EventConfig copy = event;
    copy.Probability = 0;
    copy.LoopTrigger = false;
    return copy;
}

std::optional<EventConfig> EventManager::TimeCheck(const Time& date) const {
    // The first match in the configuration's order wins; a second event dated to the same month is
    // not reached.
    for (const EventConfig* e : TimeEventList)
        if (e->TrigerYear == date.Year && e->TrigerMonth == date.Month) return ConfigManager::ZhCopy(*e);
    return std::nullopt;
}

std::optional<EventConfig> EventManager::DailyCheck() const {
    // One month in four has no daily event. The roll comes before the test for an empty pool, so
    // it is taken from the random sequence either way.
    if (Random::Range(0, 4) == 3) return std::nullopt;
    if (DailyEventList.empty()) return std::nullopt;
    const EventConfig* event = UniformPick(DailyEventList);
    const bool running = AnyOf(*EffectiveEvent, [&](const EventConfig& e) { return e.Id == event->Id; });
    // The second draw is not checked, so it may bring the same event or another one that is
    // running. Two copies then run side by side, and the queries that sum count both.
    if (running) event = UniformPick(DailyEventList);  // one more draw, taken as it comes
    return ConfigManager::ZhCopy(*event);
}

std::optional<EventConfig> EventManager::PersonalCheck() {
    // One roll in four means no personal event, unless the buff is above zero. The buff is read
    // only when the roll is 3.
    if (Random::Range(0, 4) == 3 && BuffOf(BuffType::AbsoluteInterActionSuccess) <= 0) return std::nullopt;
    const std::int32_t reduce = BuffOf(BuffType::Reduce_NegativeProbality);
    const bool positive = Random::Range(0, 100) < 60 - reduce * 60 / 100;
    const auto& pool = positive ? PositivePersonEvent : NagetivePersonalEvent;
    // An empty pool means no event this month; the other pool is not tried instead.
    if (pool.empty()) return std::nullopt;
    const auto index = WeightedWalk(pool, [](const EventConfig* e) { return e->Probability; });
    // When the walk settles on no entry, the first one is taken, which the test above guarantees
    // exists.
    const EventConfig* event = pool[index ? static_cast<std::size_t>(*index) : 0];
    // Recorded at the draw, before the results are applied; IsNeverAgain, which the trigger
    // conditions also ask, reports the id from then on.
    if (!event->LoopTrigger) NeverAgainEvent->push_back(event->Id);
    return ConfigManager::ZhCopy(*event);
}

// ---- immediate results ---------------------------------------------------------------------------------------------

std::int32_t EventManager::WithFameBuff(std::int32_t n) {
    // Only gains are raised; losses pass unchanged. Integer division drops fractions: with a buff
    // of 10, a gain of 50 becomes 55 but a gain of 7 stays 7.
    if (n > 0) n += n * BuffOf(BuffType::Increase_FameGetValue) / 100;
    return n;
}

void EventManager::GetEventResult(const EventConfig& event) {
    for (const Result& result : event.Results) ApplyResult(event, result);
}

void EventManager::ApplyResult(const EventConfig& event, const Result& result) {
    auto& center = UIEventCenter::Instance();
    auto& data = DataController::inst();
    switch (result.Type) {
        // Prices and popularity have nothing to do at once: the queries below read their numbers
        // from the running copy.
        case ResultType::GoodsPrice:
        case ResultType::GoodsReddegree:
        case ResultType::CompanyPrice:
        case ResultType::TimeSand:  // a news event pays no time sand
            break;
        case ResultType::FreeGoods: {
            // ResultId names the category the newspaper's words promise ("家乡特产": food)
            const GoodsConfig& goods = ConfigManager::GetFreeGoodsConfig(result.ResultId);
            ShopManager::Instance().AddGoodsFree(goods.Id, result.ResultNum);
            // Holds one entry only, so a later free-goods result replaces it.
            FreeGetGoods = Goods{goods.Id, 0, result.ResultNum, 0};
            center.ReflashShopGoods.Raise();
            break;
        }
        case ResultType::LossGoods:
            LossGoods = ShopManager::Instance().LossGoods(result.ResultNum);
            center.ReflashShopMyGoods.Raise();
            break;
        case ResultType::ProjectRisk: ProjectManager::Instance().ClearAllProjectRisk(); break;
        case ResultType::ProjectTime:
            // The areas are passed on as listed; None is not expanded here as AppliesIn does.
            for (AreaName area : event.AreaList)
                ProjectManager::Instance().ChangeProjectTime(area, static_cast<ProjectType>(result.ResultId), result.ResultNum);
            break;
        // Acts twice: this call now, and the result's number through GetProjectEearningBuff while
        // the event runs.
        case ResultType::ProjectEarnings: ProjectManager::Instance().ChangeProjectEarnings(); break;
        case ResultType::Research:
            // False from the add call leads to the other notice, whose last argument is false for
            // research and true for an item.
            if (ResearchManager::Instance().AddLockResearch(result.ResultId))
                center.ShowAddResearch(result.ResultId);
            else
                center.ShowReappearGet(result.ResultId, false);
            break;
        case ResultType::Item:
            if (ItemManager::Instance().AddItem(result.ResultId))
                center.ShowUnlockItem(result.ResultId);
            else
                center.ShowReappearGet(result.ResultId, true);
            center.ReflashItem.Raise();
            break;
        case ResultType::LoseItem: ItemManager::Instance().LoseItem(); break;
        case ResultType::GoodWill: FriendManager::Instance().AddAllRelationShip(result.ResultNum); break;
        case ResultType::TransportTime: TransportManager::Instance().NextTimeDoubleDay = true; break;
        case ResultType::Fame:
            data.setFame(data.getUserData().Fame + WithFameBuff(result.ResultNum));
            center.ReflashUserResource.Raise();
            break;
        case ResultType::Cash:
            data.setCash(data.getUserData().Cash + result.ResultNum, "event result");
            center.ReflashUserResource.Raise();
            break;
    }
}

// ---- effect queries --------------------------------------------------------------------------------------------------

template <class F>
void EventManager::ForMatching(ResultType type, std::int32_t id, std::int32_t allIds, AreaName area, F&& f) const {
    // With no record loaded `f` is never called, so each query returns its starting 0.
    if (!EffectiveEvent) return;
    for (const EventConfig& event : *EffectiveEvent) {
        if (!AppliesIn(event, area)) continue;
        // `allIds` is the value that stands for every type: a result carrying it matches whichever
        // type is asked for.
        for (const Result& r : event.Results)
            if (r.Type == type && (r.ResultId == id || r.ResultId == allIds)) f(r.ResultNum);
    }
}

// Matches replace each other instead of adding up. New events are appended, so the latest one
// wins: 10 followed by 20 gives 20.
std::int32_t EventManager::GetGoodsPriceBuff(GoodsType type) const {
    std::int32_t value = 0;
    ForMatching(ResultType::GoodsPrice, EnumValue(type), EnumValue(GoodsType::None), DataController::inst().getArea(),
                [&](std::int32_t n) { value = n; });
    return value;
}

// Here matches add up: 10 and 20 give 30.
std::int32_t EventManager::GetGoodsReddegreeBuff(GoodsType type) const {
    std::int32_t sum = 0;
    ForMatching(ResultType::GoodsReddegree, EnumValue(type), EnumValue(GoodsType::None),
                DataController::inst().getArea(), [&](std::int32_t n) { sum += n; });
    return sum;
}

// The last match wins, as for goods prices.
std::int32_t EventManager::GetProjectEearningBuff(ProjectType type) const {
    std::int32_t value = 0;
    ForMatching(ResultType::ProjectEarnings, EnumValue(type), EnumValue(ProjectType::None),
                DataController::inst().getArea(), [&](std::int32_t n) { value = n; });
    return value;
}

// Sums for the area the caller names, which need not be the one the player is in.
std::int32_t EventManager::GetCompanyEventBuff(ProjectType type, AreaName area) const {
    std::int32_t sum = 0;
    ForMatching(ResultType::CompanyPrice, EnumValue(type), EnumValue(ProjectType::None), area,
                [&](std::int32_t n) { sum += n; });
    return sum;
}

// ---- trigger events ----------------------------------------------------------------------------------------------------

const TriggerEventConfig* EventManager::GetTigerEvent(EventPlace place) {
    // The goodwill event needs a friend: draw again for a player without one. The selection offers it
    // only as a filler, so a place whose only filler it is would draw it for ever; after enough draws it
    // is taken as it is (its goodwill then finds nobody).
    constexpr int kMaxRedraws = 1000;
    const TriggerEventConfig* event = ConfigManager::GetTriggerEvent(place);
    // A null draw ends the loop and is returned, so callers must expect null. At most 1001 draws
    // are made, counting the first.
    for (int i = 0; i < kMaxRedraws && event && event->Id == FriendGoodWillEventId; ++i) {
        const auto& friends = FriendManager::Instance().FriendList;
        if (friends && !friends->empty()) break;
        event = ConfigManager::GetTriggerEvent(place);
    }
    return event;
}

// Unlike ApplyResult, this pays time sand and raises no refresh signal, so showing the new amounts
// is left to others. Staff uses only RewardNum, and types not listed give nothing.
void EventManager::GetReward(const EventReward& reward) {
    auto& data = DataController::inst();
    switch (reward.Type) {
        case RewardType::Fame:
            data.setFame(data.getUserData().Fame + WithFameBuff(reward.RewardNum));
            break;
        case RewardType::Cash: data.setCash(data.getUserData().Cash + reward.RewardNum, "event reward"); break;
        case RewardType::TimeSand: data.setTimeSand(data.getUserData().TimeSand + reward.RewardNum); break;
        case RewardType::Goods: ShopManager::Instance().AddGoodsFree(reward.RewardId, reward.RewardNum); break;
        case RewardType::Staff: InviteManager::Instance().InvitePersonFree(reward.RewardNum); break;
        default: break;
    }
}

bool EventManager::IsNeverAgain(std::int32_t id) const {
    return NeverAgainEvent && Contains(*NeverAgainEvent, id);
}

// Throws where IsNeverAgain would quietly answer false, so an id is not lost unnoticed. Adding the
// same id twice stores it twice, which does not change the membership test.
void EventManager::AddNeverAgain(std::int32_t id) {
    if (!NeverAgainEvent) throw PlainError("the event record is not loaded");
    NeverAgainEvent->push_back(id);
}
