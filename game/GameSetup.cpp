/*
 * Builds the tables of start-up, Init, signal and save steps, and Install hands them to the clock,
 * the player record, the popup queue and the trigger conditions. Each manager's step runs its Init
 * and then records its name in LoadedManagers; the signal handlers and save steps look that name
 * up whenever they run, so a manager whose step was left out stays silent. The name strings are
 * therefore keys shared by all the tables and must match exactly. Install itself runs no step: it
 * only places callbacks, which reach the managers when they are called.
 */
#include "game/GameSetup.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "business/CompanyManager.h"
#include "business/PersonStrengthenManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/Error.h"
#include "core/Signal.h"
#include "core/Singleton.h"
#include "core/Time.h"
#include "data/DataController.h"
#include "data/TriggerFacts.h"
#include "data/UIEventCenter.h"
#include "people/EventManager.h"
#include "people/FriendManager.h"
#include "people/GuideManager.h"
#include "people/InviteManager.h"
#include "people/RumorManager.h"
#include "trade/BuffManager.h"
#include "trade/ItemManager.h"
#include "trade/ResearchManager.h"
#include "trade/ShopManager.h"
#include "trade/TransportManager.h"
#include "core/Algorithm.h"

namespace {

using GameSetup::GameSignal;
using GameSetup::SignalAnswer;

// The managers whose Init step has run in this world: only they answer signals and save.
class LoadedManagers : public Singleton<LoadedManagers> {
public:
    // The transparent comparison lets Loaded look up a string_view without building a string.
    std::set<std::string, std::less<>> names;
    bool answersConnected = false;  // Install again in the same world connects nothing twice
};

// UIEventCenter has no Init step in these tables, so its own flag answers for it. For the others,
// Exists() is asked first, so a world where no step has run simply answers false.
bool Loaded(std::string_view manager) {
    if (manager == "UIEventCenter") return UIEventCenter::Exists() && UIEventCenter::Instance().HasBlendTimeEvent;
    return LoadedManagers::Exists() && LoadedManagers::Instance().names.contains(manager);
}

// The lambda keeps only the pointer `name`, so callers must pass text that outlives the step, as
// the string literals below do.
template <class Manager>
ClockStep InitOf(const char* name) {
    return {name, [name] {
                Manager::Instance().Init();
                // Recorded only after Init returns: a manager whose Init throws does not count as
                // loaded, and neither does one still in the middle of its Init.
                LoadedManagers::Instance().names.emplace(name);
            }};
}

template <class Manager>
SaveStep SaveOf(const char* name) {
    // The test is made when the save pass runs, not when the table is built, so the table can be
    // installed before any manager is loaded.
    return {name, [name] {
                if (Loaded(name)) Manager::Instance().SaveData();
            }};
}

// Returns the signal itself, by reference, for ConnectAnswers to add a handler to. All but
// AreaChange belong to the clock; that one lives in TransportManager, which Install therefore
// reaches before its Init step has run.
Signal<>& SignalOf(GameSignal signal) {
    auto& clock = TimeController::Instance();
    switch (signal) {
        case GameSignal::Day: return clock.SpendOneDay;
        case GameSignal::Week: return clock.SpendOneWeek;
        case GameSignal::TwoWeeks: return clock.SpendTwoWeek;
        case GameSignal::Month: return clock.SpendOneMonth;
        case GameSignal::Quarter: return clock.SpendOneQuarter;
        case GameSignal::Year: return clock.SpendOneYear;
        case GameSignal::TimeOver: return clock.OnTimeOver;
        case GameSignal::TimeStateChange: return clock.OnTimeStateChange;
        case GameSignal::AreaChange: return TransportManager::Instance().ChangeArea;
    }
    // Reached only by a value outside the enumerators. Leaving out a default label lets compilers
    // warn when a new signal has no case.
    throw PlainError("unknown game signal");
}

// One handler per signal runs that signal's answers in the table's order.
void ConnectAnswers() {
    auto& loaded = LoadedManagers::Instance();
    // The flag lives beside the loaded names, so dropping that singleton clears both and the next
    // Install connects again.
    if (loaded.answersConnected) return;
    loaded.answersConnected = true;
    // Grouping keeps the table's order within a signal, because push_back appends: Month becomes
    // one handler with seven answers, EventManager first and UIEventCenter last.
    std::map<GameSignal, std::vector<SignalAnswer>> bySignal;
    for (auto& answer : GameSetup::SignalAnswers()) bySignal[answer.Signal].push_back(std::move(answer));
    for (auto& [signal, answers] : bySignal)
        SignalOf(signal) += [answers = std::move(answers)] {
            // Loaded is asked for each answer at each raise, so handlers connected before the Init
            // steps start answering as soon as those have run.
            for (const SignalAnswer& answer : answers)
                if (Loaded(answer.Manager)) answer.Run();
        };
}

// Works on its own copy and keeps the order of what remains. A name that matches no step removes
// nothing and reports nothing.
std::vector<ClockStep> Without(std::vector<ClockStep> steps, const std::vector<std::string>& names) {
    std::erase_if(steps, [&](const ClockStep& s) { return Contains(names, s.Name); });
    return steps;
}

// The project and company guides' red dot once the cash reaches them, the free friend at 100 fame.
void CheckGuideCondition() {
    // A copy, so all the tests below judge the same moment even if a call they trigger changes the
    // record.
    const UserData u = DataController::inst().getUserData();
    const auto finished = [](GuideType type) { return GuideManager::Instance().HasFinish(type); };
    // Each threshold counts only while its own guide is unfinished: with 60000 cash the Project
    // guide raises the red dot, but once that is finished nothing is raised until 500000.
    if ((!finished(GuideType::Project) && u.Cash >= 50000) || (!finished(GuideType::Company) && u.Cash >= 500000))
        UIEventCenter::Instance().CheckRedPoint.Raise();
    if (!finished(GuideType::Friend) && u.Fame >= 100) FriendManager::Instance().GetFreeFriend();
}

// Each callback fetches its manager when asked and holds no reference to it. Installing again just
// replaces the callbacks.
void InstallTriggerFacts() {
    auto& f = TriggerFacts::Instance();
    f.SellGoodsNum = [](GoodsType t) { return ShopManager::Instance().GetTypeOfGoodsNum(t); };
    f.HasItem = [](std::int32_t id) { return ItemManager::Instance().GetItem(id) != nullptr; };
    f.ItemNum = [] {
        const auto& items = ItemManager::Instance().ItemList;
        // A list that is not there counts as no items, so a condition can be asked before
        // ItemManager is loaded.
        return static_cast<std::int64_t>(items ? items->size() : 0);
    };
    f.CompanyNum = [](ProjectType t) { return CompanyManager::Instance().GetTypeOfCompanyNum(t); };
    f.StaffNum = [] {
        const auto& staff = StaffManager::Instance().MyStaff;
        return staff ? static_cast<std::int32_t>(staff->size()) : 0;
    };
    f.LegendStaffNum = [] { return StaffManager::Instance().GetLegendStaffNum(); };
    f.FinishProjectNum = [] { return ProjectManager::Instance().FinishProjectNum; };
    f.ProjectRisk = [] { return ProjectManager::Instance().GetMyProjectHigestRisk(); };
    f.IsNeverAgain = [](std::int32_t id) { return EventManager::Instance().IsNeverAgain(id); };
    f.HasMet = [](std::int32_t id) { return FriendManager::Instance().HasMet(id); };
}

}  // namespace

std::vector<ClockStep> GameSetup::StartUpSteps() {
    return {
        InitOf<ResearchManager>("ResearchManager"),
        InitOf<PersonStrengthenManager>("PersonStrengthenManager"),
        InitOf<GuideManager>("GuideManager"),
    };
}

std::vector<ClockStep> GameSetup::InitSteps() {
    return {
        InitOf<EventManager>("EventManager"),
        InitOf<BuffManager>("BuffManager"),
        InitOf<SettleManager>("SettleManager"),
        InitOf<ItemManager>("ItemManager"),
        {"EndYear",
         [] {
             // A buff of 2 moves the end two years past Time::EndTime(). This step is not made by
             // InitOf, so it adds no name to the loaded set, yet it can be left out or run by name
             // like the others.
             TimeController::Instance().EndYear =
                 Time::EndTime().Year + BuffManager::Instance().GetBuffEffect(BuffType::Increase_GameTime);
         }},
        InitOf<FriendManager>("FriendManager"),
        InitOf<StaffManager>("StaffManager"),
        InitOf<InviteManager>("InviteManager"),
        InitOf<ProjectManager>("ProjectManager"),
        InitOf<ShopManager>("ShopManager"),
        InitOf<CompanyManager>("CompanyManager"),
        InitOf<RumorManager>("RumorManager"),
        InitOf<TransportManager>("TransportManager"),
        InitOf<QuarterReportManager>("QuarterReportManager"),
    };
}

std::vector<GameSetup::SignalAnswer> GameSetup::SignalAnswers() {
    using S = GameSignal;
    // Only the order within one signal matters, since ConnectAnswers regroups the rows. In Month,
    // CheckEvent applies the news results before wages are paid, and dividends are collected
    // before the companies are refreshed.
    return {
        {S::Day, "StaffManager", [] { StaffManager::Instance().ReduceBuffDay(); }},
        {S::Day, "InviteManager", [] { InviteManager::Instance().OnInvite(); }},
        {S::Day, "ProjectManager", [] { ProjectManager::Instance().CheckMyProject(); }},
        {S::Day, "ShopManager", [] { ShopManager::Instance().SellGoodsEveryDay(); }},
        {S::Day, "RumorManager", [] { RumorManager::Instance().ReduceDay(); }},
        {S::Day, "UIEventCenter", [] { UIEventCenter::Instance().SpendOneDay(); }},

        {S::Week, "UIEventCenter", [] { UIEventCenter::Instance().SpendOnWeek(); }},
        {S::TwoWeeks, "ProjectManager", [] { ProjectManager::Instance().CheckRisk(); }},

        {S::Month, "EventManager", [] { EventManager::Instance().CheckEvent(); }},
        {S::Month, "FriendManager", [] { FriendManager::Instance().RecoveryPower(); }},
        {S::Month, "StaffManager", [] { StaffManager::Instance().PayOutWages(); }},
        {S::Month, "ShopManager", [] { ShopManager::Instance().ReflashShopGoods(); }},
        {S::Month, "CompanyManager", [] { CompanyManager::Instance().GetDividends(); }},
        {S::Month, "CompanyManager", [] { CompanyManager::Instance().ReflashCompany(); }},
        {S::Month, "UIEventCenter", [] { UIEventCenter::Instance().SpendOneMonth(); }},

        {S::Quarter, "QuarterReportManager", [] { QuarterReportManager::Instance().GetReportText(); }},

        {S::Year, "SettleManager", [] { SettleManager::Instance().SettleNotice(); }},
        {S::Year, "StaffManager", [] { StaffManager::Instance().IncreaseSalary(); }},
        {S::Year, "RumorManager", [] { RumorManager::Instance().ReflashRumor(); }},
        {S::Year, "UIEventCenter", [] { UIEventCenter::Instance().SpendOneYear(); }},

        {S::TimeOver, "SettleManager", [] { SettleManager::Instance().EndSettle(); }},
        {S::TimeStateChange, "UIEventCenter", [] { UIEventCenter::Instance().TimeStateChange(); }},

        {S::AreaChange, "ShopManager", [] { ShopManager::Instance().OnAreaChange(); }},
        {S::AreaChange, "CompanyManager", [] { CompanyManager::Instance().ChangetArea(); }},
    };
}

// BuffManager, GuideManager, RumorManager and TransportManager have Init steps but no entry here,
// so this pass does not write them.
std::vector<SaveStep> GameSetup::SaveSteps() {
    return {
        SaveOf<ShopManager>("ShopManager"),
        SaveOf<ProjectManager>("ProjectManager"),
        SaveOf<CompanyManager>("CompanyManager"),
        SaveOf<StaffManager>("StaffManager"),
        SaveOf<FriendManager>("FriendManager"),
        SaveOf<EventManager>("EventManager"),
        SaveOf<InviteManager>("InviteManager"),
        SaveOf<ItemManager>("ItemManager"),
        SaveOf<PersonStrengthenManager>("PersonStrengthenManager"),
        SaveOf<QuarterReportManager>("QuarterReportManager"),
        SaveOf<ResearchManager>("ResearchManager"),
        SaveOf<PersonStrengthenManager>("PersonStrengthenManager"),
        SaveOf<SettleManager>("SettleManager"),
    };
}

// Searches the full tables, not the clock's filtered ones, so a step left out through Options can
// still be run here. Steps it depends on are not run for it: EndYear needs BuffManager first.
void GameSetup::RunStep(std::string_view name) {
    for (const auto& steps : {StartUpSteps(), InitSteps()})
        for (const ClockStep& step : steps)
            if (step.Name == name) return step.Run();
    throw PlainError(fmt::format("no start-up or Init step named {}", name));
}

void GameSetup::Install(const Options& options) {
    auto& clock = TimeController::Instance();
    // Leaving out a manager's step also silences its signal answers and its save, since both
    // depend on the name that step records.
    clock.StartSteps = Without(StartUpSteps(), options.Without);
    clock.InitSteps = Without(InitSteps(), options.Without);
    ConnectAnswers();

    auto& data = DataController::inst();
    // Needs no filtering by Options: a save step skips a manager that is not loaded.
    data.SaveSteps = SaveSteps();
    auto& hooks = data.Hooks;
    // These hooks let the data layer reach the managers without including their headers.
    hooks.CheckGuideCondition = CheckGuideCondition;
    hooks.AddSettleText = [](SettleType type, std::int64_t num, std::int32_t id) {
        SettleManager::Instance().AddSettleText(type, num, id);
    };

    UIEventCenter::Instance().IsOnGuiding = [](GuideType type) { return GuideManager::Instance().IsOnGuiding(type); };
    InstallTriggerFacts();
}
