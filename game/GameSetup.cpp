#include "game/GameSetup.h"

#include <algorithm>

#include "business/CompanyManager.h"
#include "business/PersonStrengthenManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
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

template <class Manager>
ClockStep InitOf(const char* name) {
    return {name, [] { Manager::Instance().Init(); }};
}

std::vector<ClockStep> Without(std::vector<ClockStep> steps, const std::vector<std::string>& names) {
    std::erase_if(steps, [&](const ClockStep& s) { return Contains(names, s.Name); });
    return steps;
}

// The project and company guides' red dot once the cash reaches them, the free friend at 100 fame.
void CheckGuideCondition() {
    const UserData u = DataController::inst().getUserData();
    const auto finished = [](GuideType type) { return GuideManager::Instance().HasFinish(type); };
    if ((!finished(GuideType::Project) && u.Cash >= 50000) || (!finished(GuideType::Company) && u.Cash >= 500000))
        UIEventCenter::Instance().CheckRedPoint.Raise();
    if (!finished(GuideType::Friend) && u.Fame >= 100) FriendManager::Instance().GetFreeFriend();
}

void InstallTriggerFacts() {
    auto& f = TriggerFacts::Instance();
    f.SellGoodsNum = [](GoodsType t) { return ShopManager::Instance().GetTypeOfGoodsNum(t); };
    f.HasItem = [](std::int32_t id) { return ItemManager::Instance().GetItem(id) != nullptr; };
    f.ItemNum = [] {
        const auto& items = ItemManager::Instance().ItemList;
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

void GameSetup::Install(const Options& options) {
    auto& clock = TimeController::Instance();
    clock.StartSteps = Without(StartUpSteps(), options.Without);
    clock.InitSteps = Without(InitSteps(), options.Without);

    auto& hooks = DataController::inst().Hooks;
    hooks.CheckGuideCondition = CheckGuideCondition;
    hooks.AddSettleText = [](SettleType type, std::int64_t num, std::int32_t id) {
        SettleManager::Instance().AddSettleText(type, num, id);
    };

    UIEventCenter::Instance().IsOnGuiding = [](GuideType type) { return GuideManager::Instance().IsOnGuiding(type); };
    InstallTriggerFacts();
}
