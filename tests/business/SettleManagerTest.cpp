/*
 * Covers the end of a run: the year-end warning, the offer of an extra year, the settlement with
 * its reward, and the reset to a fresh run. Many tests set the saved date to 31 December and send
 * the year-end signal, then answer the offer through BusinessActions and look at the windows, the
 * saved data and the analytics log. ExtendTimeOffered comes between the signal and the answer. The
 * log lies in a temporary folder, so each test starts with an empty one. Milestones and lifetime
 * achievements are checked by calling the settle manager directly.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "business/PersonStrengthenManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/Paths.h"
#include "platform/rules/umengController.h"
#include "tests/business/BusinessFixture.h"
#include "tests/clock/TempDir.h"
#include "game/GameSetup.h"

namespace {

using nlohmann::json;

class SettleTest : public BusinessTest {
protected:
    void SetUp() override {
        // The data folder has to point at the temporary directory before the base fixture and the
        // managers start, so that what they write lands there.
        Paths::SetDataFolder(dir.path());
        BusinessTest::SetUp();
        umengController::instance().umengLogin();
        GameSetup::RunStep("PersonStrengthenManager");
        GameSetup::RunStep("SettleManager");
        GameSetup::RunStep("StaffManager");
        GameSetup::RunStep("QuarterReportManager");
    }
    void TearDown() override {
        // The base fixture is taken down while the folder is still redirected, and the override
        // ends after that. The directory itself outlives both, since members are destroyed after
        // TearDown.
        BusinessTest::TearDown();
        Paths::SetDataFolder(std::nullopt);
    }
    static SettleManager& Settle() { return SettleManager::Instance(); }
    // The analytics events sent so far, as "name" or "name value".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& line : TempDir::Lines(dir.path() / "analytics.log")) {
            const json e = json::parse(line);
            std::string text = e["event"].get<std::string>();
            // An event with no value, or a null one, is listed by name alone. dump() writes a
            // number as plain digits, giving "Settlement_year 6", but would keep the quotes around
            // a string value.
            if (e.contains("value") && !e["value"].is_null()) {
                text += ' ';
                text += e["value"].dump();
            }
            out.push_back(text);
        }
        return out;
    }
    bool Sent(const std::string& event) const {
        const auto events = Events();
        // The whole text must match, so "Level1" is not found in "Level10", and an event with a
        // value is not found by its name alone.
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // The year-end signal of `year`: the saved date still shows its last day.
    void YearEnd(int year) {
        SetDate(Time(year, 12, 31));
        Settle().SettleNotice();
    }

    TempDir dir;
};

TEST_F(SettleTest, TheWarningComesAtTheEndOf2000AndTheEndOfTheRunAtTheEndOf2001) {
    for (int year = 1997; year <= 1999; ++year) YearEnd(year);
    EXPECT_EQ(Created("UI_UISettleNotice"), 0);
    YearEnd(2000);
    ASSERT_EQ(Created("UI_UISettleNotice"), 1);
    EXPECT_EQ(windows->made.back()->args, UIWindowArgs{1});
    YearEnd(2001);
    EXPECT_EQ(Created("UI_UIExtendTime"), 1);
    EXPECT_EQ(Created("UI_UISettlement"), 0);
    EXPECT_TRUE(BusinessActions::ExtendOfferPending());
    EXPECT_TRUE(Sent("Level1"));
    EXPECT_TRUE(Sent("Level5"));
    EXPECT_TRUE(Sent("Level6"));
}

TEST_F(SettleTest, DecliningTheExtensionSettlesOnTheFirstDayOf2002) {
    SetCash(1000000);  // the second reward row: 50
    YearEnd(2001);
    BusinessActions::ExtendTimeOffered();
    // The reward adds ten for each year since 1997, so the date has to reach 2002 first: five
    // years give 50 on top of the 50 for the cash. Settlement_year counts the starting year too
    // and reads 6.
    SetDate(Time(2002, 1, 1));
    ASSERT_TRUE(BusinessActions::DeclineExtension().ok);
    ASSERT_EQ(Created("UI_UISettlement"), 1);
    EXPECT_EQ(windows->made.back()->windowClass, "UI_UIEndStory");
    // The ending story opens after the settlement, which makes the settlement the window before
    // the last.
    const auto* settlement = windows->made[windows->made.size() - 2].get();
    EXPECT_EQ(settlement->args, UIWindowArgs{100});  // 50 + 10 x 5
    EXPECT_EQ(Data().getUserData().TimeSand, 100);
    EXPECT_TRUE(Sent("Settlement_year 6"));
    EXPECT_TRUE(Sent("Settlement_number"));
    EXPECT_TRUE(Sent("Level5"));
    EXPECT_TRUE(Sent("Legend_number 0"));
    EXPECT_TRUE(Sent("Settlement_reality_days 1"));
    EXPECT_EQ(BusinessActions::DeclineExtension().notice, BusinessActions::NoExtendOffer);
}

TEST_F(SettleTest, ABoughtExtensionSettlesOneYearLaterInsideTheYearEndAndIsOfferedOnce) {
    SetCash(1000000);
    YearEnd(2001);
    BusinessActions::ExtendTimeOffered();
    ASSERT_TRUE(BusinessActions::AcceptExtension().ok);
    EXPECT_EQ(TimeController::Instance().EndYear, 2003);
    EXPECT_FALSE(BusinessActions::ExtendOfferPending());
    EXPECT_TRUE(Sent("Settlement_addtime"));
    YearEnd(2002);
    // The count is still the one from 2001, so the end of 2002 settles without a second offer.
    EXPECT_EQ(Created("UI_UIExtendTime"), 1);
    ASSERT_EQ(Created("UI_UISettlement"), 1);
    EXPECT_EQ(Data().getUserData().TimeSand, 100);  // the saved date still reads 2002: 50 + 10 x 5
}

TEST_F(SettleTest, AnExtensionLostWithARestartStillEndsTheRunAYearLater) {
    YearEnd(2001);
    BusinessActions::ExtendTimeOffered();
    ASSERT_TRUE(BusinessActions::AcceptExtension().ok);
    TimeController::Instance().EndYear = 2002;  // the app restarted: the extra year was only in memory
    // With EndYear back at 2002 the signal must still settle the run, so the bought year cannot be
    // judged from EndYear alone.
    YearEnd(2002);
    EXPECT_EQ(Created("UI_UISettlement"), 1);
}

TEST_F(SettleTest, MilestonesAreRecordedOnceEvenSeveralAtATime) {
    // One jump passes both cash targets, 10000 and 20000, and adds two texts together. The later
    // changes add none, not even the climb from 10 to 40000 in 1998, because a reached target is
    // not used again.
    SetCash(25000);
    SetCash(30000);
    SetDate(Time(1998, 3, 1));
    SetCash(10);
    SetCash(40000);
    EXPECT_EQ(*Settle().SettleText, (std::vector<std::string>{"1997现金突破一万", "1997现金突破两万"}));
    // GetTypeSettlement returns the targets still open: none for money, one for friends.
    EXPECT_TRUE(Settle().GetTypeSettlement(SettleType::Money).empty());
    EXPECT_EQ(Settle().GetTypeSettlement(SettleType::Friend).size(), 1u);
    Settle().AddSettleText(SettleType::Friend, 0, 200);  // below every target: nothing
    Settle().AddSettleText(SettleType::Friend, 1, 200);
    EXPECT_EQ(Settle().SettleText->back(), "1998结识了马先生");
    BusinessActions::PrestigeLevelUpShown(2);
    EXPECT_EQ(Settle().SettleText->back(), "1998声望升至二级");
    Settle().SaveData();
    // Four texts are saved: two for cash, one for the friend and one for prestige.
    EXPECT_EQ(Data().GetSettleData().SettleText.size(), 4u);
}

TEST_F(SettleTest, LifetimeAchievementsCountTheRangesOfTheFinalAssets) {
    struct Case {
        std::int64_t assets;
        int million, tenMillion, hundredMillion;
    };
    // The bounds are tested from both sides: 9999999 counts as a million run, 10000000 as a
    // ten-million run. A run is counted in its highest range and not in the ones below.
    const Case cases[] = {{999999, 0, 0, 0},     {1000000, 1, 0, 0},      {9999999, 1, 0, 0},
                          {10000000, 0, 1, 0},   {99999999, 0, 1, 0},     {100000000, 0, 0, 1}};
    for (const auto& c : cases) {
        // Achievements outlast a settlement, so they are cleared for each row; otherwise Times
        // would be 2 in the second one. The date and the areas are set again because the
        // settlement of the previous row reset the run.
        Data().SetAchievementData(AchievementData{});
        SetDate(Time(1999, 5, 1));
        Data().SetBornArea(AreaName::East);
        Data().setArea(AreaName::East);
        SetCash(c.assets);
        GameSetup::RunStep("SettleManager");
        Settle().DoSettle(false);
        const auto a = Data().GetAchievementData();
        EXPECT_EQ(a.MillionTimes, c.million) << c.assets;
        EXPECT_EQ(a.TenMillionTimes, c.tenMillion) << c.assets;
        EXPECT_EQ(a.HunderdMillionTimes, c.hundredMillion) << c.assets;
        EXPECT_EQ(a.HigestAssets, c.assets);
        EXPECT_EQ(a.Times, 1);
    }
}

TEST_F(SettleTest, AchievementsAddUpOverRuns) {
    Data().setPrestigeLevel(3);
    SetCash(2000000);
    Settle().DoSettle(false);
    SetCash(500000);  // the fresh run
    GameSetup::RunStep("SettleManager");
    Settle().DoSettle(false);
    const auto a = Data().GetAchievementData();
    EXPECT_EQ(a.Times, 2);
    // The highest assets keep the better run, while the total adds 2000000 + 500000. The second
    // run stays below a million, so MillionTimes remains 1.
    EXPECT_EQ(a.HigestAssets, 2000000);
    EXPECT_EQ(a.TotalAssets, 2500000);
    EXPECT_EQ(a.HigestPrestigeLevel, 3);
    EXPECT_EQ(a.MillionTimes, 1);
}

TEST_F(SettleTest, EndingARunEarlySettlesWithThisYearsFiguresAndNoEndingStory) {
    StaffManager::Instance().Settle();  // ProjectManager is not loaded: nothing to end
    EXPECT_EQ(BusinessActions::EndRunEarly().notice, BusinessActions::NoRun);
    GameSetup::RunStep("StaffManager");
    Random::Script({0, 0, 0, 20000, 0, 0, 1, 21000});
    GameSetup::RunStep("ProjectManager");
    SetDate(Time(1999, 6, 1));
    SetCash(100000);  // first reward row: 10
    ASSERT_TRUE(BusinessActions::EndRunEarly().ok);
    // The cash earns 10, and 1999 is two years after 1997, which adds 20.
    EXPECT_EQ(Data().getUserData().TimeSand, 10 + 20);
    EXPECT_EQ(Created("UI_UIEndStory"), 0);
    EXPECT_TRUE(Sent("Reopen_number"));
    EXPECT_TRUE(Sent("Reopen_reality_days 1"));
    EXPECT_TRUE(Sent("Settlement_year 3"));
}

TEST_F(SettleTest, TheEndingStoryIsShownUntilItWasSeen) {
    auto guides = Data().GetGuideData();
    guides.FinishEndStory = true;
    Data().SetGuideData(guides);
    YearEnd(2001);
    BusinessActions::ExtendTimeOffered();
    ASSERT_TRUE(BusinessActions::DeclineExtension().ok);
    EXPECT_EQ(Created("UI_UISettlement"), 1);
    EXPECT_EQ(Created("UI_UIEndStory"), 0);
}

TEST_F(SettleTest, TheResetStartsAFreshRunAndKeepsWhatCarriesOver) {
    PersonStrengthenManager::Instance().AddPerson(200);
    auto ads = Data().GetAdsData();
    ads.GetTimeSandTimes = 3;
    ads.HasUnlockSellBuff = true;
    Data().SetAdsData(ads);
    auto research = Data().GetResearchData();
    research.ResearchList.push_back(301);
    Data().SetResearchData(research);
    Data().setTimeSand(7);
    Data().setFame(55);
    SetCash(1000000);
    Person p;
    p.Id = 10;
    // This hire moves NextStaffNum from 1 to 2, and the million in cash adds milestone texts. The
    // later checks for 1 and for an empty list therefore prove a real reset.
    StaffManager::Instance().InviteStaff(StaffManager::NewStaff(p));
    YearEnd(2001);
    BusinessActions::ExtendTimeOffered();
    SetDate(Time(2002, 1, 1));
    ASSERT_TRUE(BusinessActions::DeclineExtension().ok);

    const auto user = Data().getUserData();
    // The 7 already owned are kept, and 50 for the cash plus 10 x 5 for the years are added, 107
    // in all.
    EXPECT_EQ(user.TimeSand, 7 + 50 + 50);
    EXPECT_EQ(user.Cash, 5000);
    EXPECT_EQ(user.Fame, 0);
    EXPECT_EQ(user.CurrentArea, AreaName::None);
    EXPECT_EQ(user.CurrentTime, Time::StartTime());
    EXPECT_EQ(Data().GetStaffData().StaffList.size(), 0u);
    EXPECT_EQ(Data().GetStaffData().NextStaffNum, 1);
    EXPECT_EQ(Data().GetReportData().TotalAssets, 5000);
    EXPECT_EQ(Data().GetInviteData().PersonConfigs.size(), ConfigManager::Instance().config.PersonConfigs.size());
    const auto freshAds = Data().GetAdsData();
    EXPECT_EQ(freshAds.GetTimeSandTimes, 3);
    EXPECT_FALSE(freshAds.HasUnlockSellBuff);
    EXPECT_FALSE(freshAds.HasExtendTime);
    const auto run = Data().GetSettleData();
    EXPECT_TRUE(run.SettleText.empty());
    EXPECT_EQ(run.SettlementConfigs.size(), ConfigManager::Instance().config.SettlementConfigs.size());
    // what carries over
    EXPECT_EQ(Data().GetPersonData().PersonList.size(), 1u);
    EXPECT_EQ(Data().GetResearchData().ResearchList, std::vector<std::int32_t>{301});
    EXPECT_EQ(Data().GetAchievementData().Times, 1);
    // the managers let go of the old run; a save before the next run writes nothing of it
    EXPECT_FALSE(StaffManager::Instance().MyStaff);
    EXPECT_FALSE(QuarterReportManager::Instance().IsLoaded());
    Data().SaveData();
    EXPECT_TRUE(Data().GetSettleData().SettleText.empty());
    EXPECT_TRUE(TimeController::Instance().TempPause);
    EXPECT_EQ(TimeController::Instance().CurrentState, TimeState::OnRunning);
}

}  // namespace

namespace {

// The clock's own day step at the turn of a year that ends the run: the settlement happens inside the
// year-end signal, and the rest of that day must belong to the fresh run.
TEST_F(SettleTest, ASettlementInsideTheYearEndLeavesTheFreshRunOnItsFirstDay) {
    SetCash(1000000);
    auto ads = Data().GetAdsData();
    ads.HasExtendTime = true;  // the offer was made a year ago and bought
    Data().SetAdsData(ads);
    auto& clock = TimeController::Instance();
    clock.Init();
    clock.EndYear = 2003;
    UIEventCenter::Instance().Init();
    // Both dates are set because the clock steps its own CurrentTime while the settlement reads
    // the saved one. PassOneDay then crosses into 2003, and the signal settles the run in the
    // middle of that step.
    Data().setTime(Time(2002, 12, 31, 7, 1));
    clock.CurrentTime = Time(2002, 12, 31, 7, 1);
    clock.PassOneDay();
    EXPECT_EQ(Created("UI_UISettlement"), 1);
    const auto user = Data().getUserData();
    // If the rest of the step wrote its own date afterwards, the fresh run would begin in 2003
    // instead of at StartTime.
    EXPECT_EQ(user.CurrentTime, Time::StartTime());
    EXPECT_EQ(user.CurrentArea, AreaName::None);
    EXPECT_EQ(user.Age, 18);
    EXPECT_EQ(user.TimeSand, 50 + 10 * 5);
    EXPECT_TRUE(clock.TempPause);
    EXPECT_EQ(Created("UI_UIQuarterReport"), 0);  // no report of a run that has ended
    clock.Update(5.0f);  // nothing runs until the next run begins
    EXPECT_EQ(Data().getUserData().CurrentTime, Time::StartTime());
}

}  // namespace
