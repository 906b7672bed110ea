/*
 * Runs recruitment as a countdown per channel over a shared pool of persons. StartInvite books an
 * entry, each OnInvite call counts it down until candidates are moved from the pool onto its list,
 * and InvitePeople or GiveUPInvite closes the entry and returns whoever was not hired. Pool and
 * entries are optionals that Init fills, SaveData writes back and Settle empties. Between Settle
 * and the next Init, Pool and Dic throw, while the read-only queries report nothing. Legend
 * persons take a separate path: they become friends and never touch the pool.
 */
#include "people/InviteManager.h"

#include <algorithm>

#include "business/QuarterReportManager.h"
#include "business/StaffManager.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/FriendManager.h"
#include "people/GuideManager.h"
#include "trade/BuffManager.h"
#include "core/Algorithm.h"

namespace {
std::int32_t StaffCount() {
    const auto& staff = StaffManager::Instance().MyStaff;
    // An unset staff list counts as zero staff.
    return staff ? static_cast<std::int32_t>(staff->size()) : 0;
}

// Random(min, max + 1): the configured ranges are inclusive.
std::int32_t Draw(std::int32_t min, std::int32_t max) { return Random::Range(min, max + 1); }
}  // namespace

// ---- building a candidate -------------------------------------------------------------------------------------

Person InviteManager::MakePerson(const PersonConfig& config) {
    // The three attributes are drawn anew on each call, so two persons built from one row can
    // differ. A range of 3 to 5 becomes Range(3, 6) and yields 3, 4 or 5.
    Person p;
    p.Id = config.Id;
    p.Name = ConfigManager::Zh(config.Name);  // saved in Chinese, shown through ContentText::Show
    p.SpritePath = config.SpritePath;
    p.Position = ConfigManager::Zh(config.Position);
    p.Salary = config.Salary;
    p.Mind = Draw(config.MinMind, config.MaxMind);
    p.WillPower = Draw(config.MinWillPower, config.MaxWillPower);
    p.Management = Draw(config.MinManagement, config.MaxManagement);
    return p;
}

Person InviteManager::MakePerson(std::int32_t personId) { return MakePerson(ConfigManager::GetPersonConfig(personId)); }

Person InviteManager::MakePerson(const LegendPersonConfig& config) {
    Person p;
    p.Id = config.Id;
    p.Name = ConfigManager::Zh(config.Name);
    p.SpritePath = config.SpritePath;
    p.Position = ConfigManager::Zh(config.Position);
    p.Salary = config.Salary;
    p.Mind = config.Mind;
    p.WillPower = config.WillPower;
    p.Management = config.Management;
    return p;
}

// ---- life cycle -------------------------------------------------------------------------------------------------

void InviteManager::Init() {
    // The limit is the saved base plus the buff as it stands now. No other method here
    // recalculates it, so a buff that changes later counts from the next Init.
    auto& data = DataController::inst();
    const InviteData saved = data.GetInviteData();
    InviteDic = saved.InviteDic;
    PersonConfigs = saved.PersonConfigs;
    HasWatchAd = saved.HasWatchAd;
    AdInvitedLegendTimes = data.GetAdsData().InviteLegendPersonTimes;
    MaxInviteNum = saved.BaseInviteNum + BuffManager::Instance().GetBuffEffect(BuffType::Increase_InviteStaffNum);
}

void InviteManager::SaveData() const {
    // Without this guard a save after Settle would dereference empty optionals.
    // AdInvitedLegendTimes is not written here; GetLegendPerson stores it itself.
    if (!IsLoaded()) return;
    DataController::inst().SetInviteData(*InviteDic, *PersonConfigs, HasWatchAd);
}

void InviteManager::Settle() {
    // Only these two decide IsLoaded. HasWatchAd and the counters keep their values until Init
    // overwrites them.
    PersonConfigs.reset();
    InviteDic.reset();
}

std::vector<PersonConfig>& InviteManager::Pool() {
    // The reference is to the member itself, so erasing or appending through it changes the pool
    // that SaveData writes.
    if (!PersonConfigs) throw PlainError("the invitation record is not loaded");
    return *PersonConfigs;
}

OrderedDict<InviteType, InviteResult>& InviteManager::Dic() {
    if (!InviteDic) throw PlainError("the invitation record is not loaded");
    return *InviteDic;
}

// ---- recruitment --------------------------------------------------------------------------------------------------

void InviteManager::StartInvite(InviteType type) {
    auto& dic = Dic();
    if (dic.ContainsKey(type)) return;
    const InviteConfig channel = ConfigManager::GetInviteConfig(type);
    // InvitePerson stays unset, which is what marks the recruitment as still running.
    InviteResult result;
    result.FinishDay = channel.CostDay;
    auto& data = DataController::inst();
    // The same cost goes to the cash and to the quarter report; both must use one amount or the
    // books disagree with the balance.
    data.setCash(data.getUserData().Cash - channel.CostCash, "hiring channel");
    QuarterReportManager::Instance().AddInviteCost(channel.CostCash);
    dic.Set(type, result);
}

void InviteManager::OnInvite() {
    if (!IsLoaded()) return;  // between a settlement and the next run's Init
    auto& dic = Dic();
    auto& center = UIEventCenter::Instance();

    const Time today = DataController::inst().getUserData().CurrentTime;
    // Requiring an empty dictionary means the Set below cannot replace a recruitment the player
    // has paid for.
    if (today.Year == 1997 && today.Month == 7 && today.Day == 1 && dic.empty() && StaffCount() == 0 &&
        !GuideManager::Instance().HasFinish(GuideType::Distrubute)) {
        // A first candidate for the player who has not found staff by mid-year; the person stays in the pool.
        const auto& persons = ConfigManager::Instance().config.PersonConfigs;
        const auto first = FindBy(persons, FreeFirstPersonId, &PersonConfig::Id);
        if (first != persons.end()) {
            // With its list already filled, the loop below treats this entry as finished and
            // neither counts it down nor draws for it.
            InviteResult free;
            free.InvitePerson = std::vector<Person>{MakePerson(*first)};
            dic.Set(InviteType::Advitise, free);
        } else {
            Log::Warn("the configuration has no person {}: no free first candidate", FreeFirstPersonId);
        }
    }

    for (auto& [type, result] : dic) {
        // The presence of a list, not the day count, tells finished from running. A FinishDay of 3
        // goes 2, 1, 0 and the third call fills the list. An empty list, from an empty pool, also
        // counts as finished.
        const bool hadCandidates = result.InvitePerson.has_value();
        if (!hadCandidates) --result.FinishDay;
        if (result.FinishDay > 0 || hadCandidates) continue;
        result.InvitePerson = RandomInvitePerson();
        const std::int32_t impact = ConfigManager::GetInviteConfig(type).AttributeImpact;
        // The bonus is a percentage in integer arithmetic, rounded toward zero: Mind 7 with impact
        // 20 gains 140 / 100 = 1 and becomes 8, while Mind 4 gains nothing.
        for (Person& p : *result.InvitePerson) {
            p.Mind += p.Mind * impact / 100;
            p.WillPower += p.WillPower * impact / 100;
            p.Management += p.Management * impact / 100;
        }
        center.CheckRedPoint.Raise();
    }
}

std::vector<Person> InviteManager::RandomInvitePerson() {
    auto& pool = Pool();
    // Fixed before the loop because the pool shrinks with each draw. With 10 persons and a limit
    // of 3, the indices come from 0-9, 0-8 and 0-7.
    const auto n = std::min<std::int64_t>(static_cast<std::int64_t>(pool.size()), MaxInviteNum);
    std::vector<Person> candidates;
    for (std::int64_t i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
        // Must precede the erase, after which the index names another row or none.
        candidates.push_back(MakePerson(pool[index].Id));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return candidates;
}

bool InviteManager::HasInvite() const {
    if (!InviteDic) return false;
    return AnyOf(*InviteDic, [](const auto& entry) { return entry.second.InvitePerson.has_value(); });
}

const std::vector<Person>* InviteManager::GetInvitePerson(InviteType type) const {
    if (!InviteDic) return nullptr;
    // The result points into the entry, so it must not be kept once the entry is removed or Settle
    // has run.
    const InviteResult* result = InviteDic->TryGet(type);
    return result && result->InvitePerson ? &*result->InvitePerson : nullptr;
}

void InviteManager::InvitePeople(InviteType type, std::int32_t index) {
    auto& dic = Dic();
    InviteResult* result = dic.TryGet(type);
    if (!result) return;
    // A copy, so the candidates outlive the entry's removal. A running recruitment yields an empty
    // list, and then every index throws before anything has changed.
    const std::vector<Person> candidates = result->InvitePerson.value_or(std::vector<Person>{});
    if (index < 0 || index >= static_cast<std::int32_t>(candidates.size()))
        throw PlainError("the recruitment has no candidate at that position");
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (static_cast<std::int32_t>(i) != index) AddPersonConfis(candidates[i].Id);
    StaffManager::Instance().InviteStaff(StaffManager::NewStaff(candidates[static_cast<std::size_t>(index)]));
    dic.Remove(type);
    UIEventCenter::Instance().CheckRedPoint.Raise();
}

void InviteManager::GiveUPInvite(InviteType type) {
    auto& dic = Dic();
    InviteResult* result = dic.TryGet(type);
    if (!result) return;
    // A recruitment still running has nobody to return and is simply dropped; its cost is not paid
    // back.
    if (result->InvitePerson)
        for (const Person& p : *result->InvitePerson) AddPersonConfis(p.Id);
    dic.Remove(type);
    UIEventCenter::Instance().CheckRedPoint.Raise();
}

// Takes a fresh configuration row by id, so the attributes drawn for the list and the channel's
// bonus are lost when a person returns.
void InviteManager::AddPersonConfis(std::int32_t id) { Pool().push_back(ConfigManager::GetPersonConfig(id)); }

void InviteManager::InvitePersonFree(std::int32_t n) {
    auto& pool = Pool();
    for (std::int32_t i = 0; i < n; ++i) {
        // If n exceeds the pool, the remaining rounds do nothing.
        if (pool.empty()) continue;
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
        const Person person = MakePerson(pool[index]);
        // Removes by id rather than by index, so repeated rows of the same person go as well.
        std::erase_if(pool, [&](const PersonConfig& c) { return c.Id == person.Id; });
        StaffManager::Instance().InviteStaff(StaffManager::NewStaff(person));
    }
}

// ---- the legend-person reward ----------------------------------------------------------------------------------------

void InviteManager::InviteLegendPerson() { HasWatchAd = true; }

std::int32_t InviteManager::GetLegendPerson() {
    const auto& legends = ConfigManager::Instance().config.LegendPersonConfigs;
    auto& friends = FriendManager::Instance();
    const LegendPersonConfig* drawn = nullptr;
    do {
        const auto index = Random::Range(0, static_cast<int>(legends.size()));
        // Catches an empty list, where no index is valid.
        if (index >= static_cast<int>(legends.size()))
            throw PlainError("the configuration has no legend persons to pick from");
        drawn = &legends[static_cast<std::size_t>(index)];
        HasWatchAd = false;
        // Ends the redraw when everyone has been found; without it the loop would have no unmet
        // person to stop at. The earned reward is already cleared by then.
        if (friends.HasFindFriendList.size() >= legends.size()) return 0;
    } while (friends.HasMet(drawn->Id));

    friends.AddFriend(FriendManager::MeetFriend(*drawn));
    ++AdInvitedLegendTimes;
    DataController::inst().SetAdsDataLegendAdTimes(AdInvitedLegendTimes);
    return drawn->Id;
}
