#include "business/SettleManager.h"

#include "trade/PriceBoard.h"

#include <algorithm>
#include <limits>

#include "business/BusinessDate.h"
#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/StaffManager.h"
#include "core/Text.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "data/DataController.h"
#include "data/DateTime.h"
#include "data/SaveMoment.h"
#include "people/EventManager.h"
#include "people/FriendManager.h"
#include "people/InviteManager.h"
#include "people/RumorManager.h"
#include "platform/rules/umengController.h"
#include "trade/ItemManager.h"
#include "trade/ShopManager.h"

namespace {
std::string Level(std::int32_t n) { return "Level" + std::to_string(n); }
}  // namespace

void SettleManager::Init() {
    auto& data = DataController::inst();
    Achievement = data.GetAchievementData();
    LoadRun();
}

void SettleManager::LoadRun() {
    auto run = DataController::inst().GetSettleData();
    SettleText = std::move(run.SettleText);
    SettlementConfigs = std::move(run.SettlementConfigs);
}

std::vector<SettlementConfig> SettleManager::GetTypeSettlement(SettleType Type) const {
    std::vector<SettlementConfig> result;
    if (!SettlementConfigs) return result;
    for (const auto& row : *SettlementConfigs)
        if (row.Type == Type) result.push_back(row);
    return result;
}

std::string SettleManager::NameOf(SettleType Type, std::int32_t Id) {
    switch (Type) {
        case SettleType::Friend: {
            const LegendPersonConfig* person = ConfigManager::GetLegendPersonConfig(Id);
            if (!person) throw PlainError("no legend person " + std::to_string(Id));
            return ConfigManager::Zh(person->Name);
        }
        case SettleType::Project: return ConfigManager::Zh(ConfigManager::GetProjectName(Id));
        case SettleType::Company: return ConfigManager::Zh(ConfigManager::GetCompanyConfig(Id).Name);
        case SettleType::Item: return ConfigManager::Zh(ConfigManager::GetItemConfig(Id).Name);
        default: return {};
    }
}

void SettleManager::AddSettleText(SettleType Type, std::int64_t Num, std::int32_t Id) {
    if (!SettlementConfigs || !SettleText) return;  // no run loaded: nothing to chronicle
    auto& rows = *SettlementConfigs;
    const bool named = Type == SettleType::Friend || Type == SettleType::Project || Type == SettleType::Company ||
                       Type == SettleType::Item;
    std::optional<std::int32_t> year;
    for (auto it = rows.begin(); it != rows.end();) {
        if (it->Type != Type || it->TargetNum > Num) {
            ++it;
            continue;
        }
        std::string text = it->Text;
        // The chronicle is saved in Chinese (ContentText::Show reads it in the current language).
        if (named) text = ContentText::ReplaceMarker(text, "xx", NameOf(Type, Id), Lang::Zh);
        if (!year) year = CurrentGameDate().Year;
        SettleText->push_back(TrFormatIn(Lang::Zh, "business.settle_line", fmt::arg("year", *year), fmt::arg("text", text)));
        it = rows.erase(it);
    }
}

// With an EndYear of 2017 the span is 20: a current year of 2015 makes n 19 and shows the warning,
// 2016 makes n 20 and goes on to EndSettle.
void SettleManager::SettleNotice() {
    const std::int32_t n = CurrentGameDate().Year - FirstYear + 1;
    auto& analytics = umengController::instance();
    analytics.FinishLevel(Level(n));
    analytics.StartLevel(Level(n + 1));
    const std::int32_t span = TimeController::Instance().EndYear - FirstYear;
    // At or past the end: a run whose extra year was bought before the app restarted (the extension
    // lives only in memory) still ends, one year later, instead of running on for ever.
    if (n >= span) EndSettle();
    else if (span - n == 1) UIEventCenter::Instance().ShowSettleNotice(1);
}

std::int32_t SettleManager::RealDaysOfRun() {
    const DateTime start = DataController::inst().GetSettleData().StartTime;
    const std::int64_t days = DateTime::WholeDaysBetween(start, DateTime::Now()) + 1;
    // Clamped before the narrowing cast, so an extreme number of days cannot wrap around.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(days, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Settles only once the ads data has HasExtendTime set. Until then a call opens the offer and
// returns with the run untouched, so the settlement takes a later call.
void SettleManager::EndSettle() {
    auto& data = DataController::inst();
    if (!data.GetAdsData().HasExtendTime) {
        ExtendOfferOpen = true;
        UIEventCenter::Instance().OpenWindow("UI_UIExtendTime");
        return;
    }
    ExtendOfferOpen = false;
    const std::int32_t span = TimeController::Instance().EndYear - FirstYear;
    auto& analytics = umengController::instance();
    analytics.FinishLevel(Level(span));
    analytics.UmengEvent("Settlement_reality_days", {{"Settlement_reality_days", "days"}}, RealDaysOfRun());
    DoSettle(!data.GetGuideData().FinishEndStory);
}

std::int32_t SettleManager::SettleReward() {
    const std::int64_t A = QuarterReportManager::Instance().GetTotalAssets();
    return ConfigManager::CheckSettle(A) + 10 * (CurrentGameDate().Year - FirstYear);
}

void SettleManager::DoSettle(bool ShowEndStory) {
    const SaveMoment moment;  // the time sand, the achievements and the new run's records land together
    auto& data = DataController::inst();
    const std::int64_t A = QuarterReportManager::Instance().GetTotalAssets();
    const std::int32_t years = CurrentGameDate().Year - FirstYear;
    auto& analytics = umengController::instance();
    analytics.UmengEvent("Settlement_number");
    analytics.UmengEvent("Settlement_year", {{"Settlement_year", "days"}}, years + 1);
    analytics.UmengEvent("Legend_number", {{"Settlement_year", "days"}}, StaffManager::Instance().GetLegendStaffNum());
    analytics.UmengEvent("Settlement_coin", {{"Settlement_coin", std::to_string(A)}}, 1);

    const std::int32_t R = SettleReward();
    AddSettleText(SettleType::TimeSand, R, 0);
    data.setTimeSand(data.getUserData().TimeSand + R);
    UIEventCenter::Instance().OpenWindow("UI_UISettlement", {R});
    if (ShowEndStory) UIEventCenter::Instance().OpenWindow("UI_UIEndStory");

    Achievement = data.GetAchievementData();
    Achievement.HigestPrestigeLevel = std::max(Achievement.HigestPrestigeLevel, data.getUserData().PrestigeLevel);
    Achievement.HigestAssets = std::max(Achievement.HigestAssets, A);
    Achievement.TotalAssets += A;
    if (A > 99999999) Achievement.HunderdMillionTimes += 1;
    else if (A > 9999999) Achievement.TenMillionTimes += 1;
    else if (A > 999999) Achievement.MillionTimes += 1;
    Achievement.Times += 1;
    data.SetAchievementData(Achievement);
    ResetData();
}

void SettleManager::ReplaceRunRecords() {
    auto& data = DataController::inst();
    UserData user = DataController::NewUserData();
    // The one value the new user record takes from the old one, so it must be read before
    // setUserData overwrites it.
    user.TimeSand = data.getUserData().TimeSand;
    data.setUserData(user, "a new run");
    data.SetGoodsData(DataController::NewGoodsData());
    data.SetCompanyData(CompanyData{});
    data.SetEventData(EventData{});
    data.SetFriendData(FriendData{});
    data.SetItemData(ItemData{});
    data.SetProjectData(ProjectData{});
    data.SetReportData(data.NewReportData());
    data.SetStaffData(StaffData{});
    // Copied before the overwrite: the two time sand fields pass into the next run, and the other
    // ads fields return to their defaults.
    const AdsData oldAds = data.GetAdsData();
    AdsData ads;
    ads.GetTimeSandTimes = oldAds.GetTimeSandTimes;
    ads.LastTimeSandDay = oldAds.LastTimeSandDay;
    data.SetAdsData(ads);
    data.SetInviteData(DataController::NewInviteData());
    data.SetSettleData(DataController::NewSettleData());
}

void SettleManager::ResetData() {
    // The last save of the run, the fresh records and the managers' dropped lists are one moment. The
    // lists go before the moment ends, so its save finds nothing of the old run to write over the reset.
    const SaveMoment moment;
    auto& data = DataController::inst();
    data.SaveData();
    ReplaceRunRecords();
    PriceBoard::Clear();  // the next run has seen no prices yet

    EventManager::Instance().Settle();
    ItemManager::Instance().Settle();
    FriendManager::Instance().Settle();
    StaffManager::Instance().Settle();
    InviteManager::Instance().Settle();
    ProjectManager::Instance().Settle();
    ShopManager::Instance().Settle();
    CompanyManager::Instance().Settle();
    QuarterReportManager::Instance().Settle();
    RumorManager::Instance().Settle();
    // The settlement window has taken the chronicle; from here on the lists are the fresh run's, so a
    // save before the next run begins cannot write the old chronicle into it.
    LoadRun();

    auto& clock = TimeController::Instance();
    clock.ChangeState(TimeState::OnRunning);
    // A settlement can run inside the year-end signal; the rest of that day step must stamp the fresh
    // run's date, not the old run's next day, and the clock waits for the next run's start.
    clock.CurrentTime = data.getUserData().CurrentTime;
    clock.TempPause = true;
}

void SettleManager::SaveData() const {
    // Without loaded lists nothing is written, so the stored chronicle and milestones are kept.
    if (!SettleText || !SettlementConfigs) return;
    DataController::inst().SetSettleData(*SettleText, *SettlementConfigs);
}
