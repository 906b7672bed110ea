/*
 * Follows projects through their life: two offers are drawn, one is invested into a slot, days and
 * risks act on it, and at the end its earnings are fixed and collected. The fixture scripts the
 * first pair of offers, and Place puts a project into a slot directly where the offers do not
 * matter. Results are read from the shared managers for cash, fame, staff and quarter reports.
 * Draws are consumed strictly in order, so a script has to be loaded after any Place call, which
 * loads one itself.
 */
#include <vector>

#include "business/BusinessActions.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "tests/business/BusinessFixture.h"
#include "game/GameSetup.h"

namespace {

// One offer drawn in the East: type draw, level draw, the food project at `row` (ids 1..8), its price
// (by default the lowest of the row: 20000 + 1000 x row).
std::vector<double> Offer(int row, int price = 0) {
    // A price of 0 selects the default, so Offer(1) scripts 21000; ids are one above the row,
    // which makes it project 2.
    return {0, 0, static_cast<double>(row), static_cast<double>(price ? price : 20000 + 1000 * row)};
}

std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    // Flattens the offers into one run of draws, keeping their order.
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class ProjectTest : public BusinessTest {
protected:
    void SetUp() override {
        BusinessTest::SetUp();
        GameSetup::RunStep("SettleManager");
        GameSetup::RunStep("StaffManager");
        GameSetup::RunStep("QuarterReportManager");
        // The second price is deliberately not a round hundred, so the rounding can be seen.
        Random::Script(Join({Offer(0, 25000), Offer(1, 26050)}));
        GameSetup::RunStep("ProjectManager");
    }
    static ProjectManager& Projects() { return ProjectManager::Instance(); }
    // A running project of food row 1 (id 1) in the first free slot, without the offers.
    static Project& Place(std::int32_t id = 1, std::int32_t price = 25000, std::int32_t remainDay = 30) {
        const ProjectConfig& config = ConfigManager::GetProjectConfig(id);
        Random::Script({static_cast<double>(config.MinPriceFluctuationRate)});
        Project p = ProjectManager::MakeProject(config);
        p.Price = price;
        p.RemainDay = remainDay;
        EXPECT_TRUE(Projects().InvestProject(p));
        return *Projects().GetProject(id);
    }
};

TEST_F(ProjectTest, OffersComeFromTheAreaAndPriceRoundsDownToHundreds) {
    ASSERT_TRUE(Projects().FirstProject && Projects().SecondProject);
    EXPECT_EQ(Projects().FirstProject->Id, 1);
    EXPECT_EQ(Projects().FirstProject->Price, 25000);
    EXPECT_EQ(Projects().SecondProject->Id, 2);
    EXPECT_EQ(Projects().SecondProject->Price, 26000);
    EXPECT_EQ(Projects().FirstProject->EventBuff, 100);
    // The waiting time for a free search counts from this date.
    EXPECT_EQ(Projects().LastReflashTime, Time::StartTime());
    ASSERT_TRUE(Projects().MyProject);
    EXPECT_EQ(Projects().MyProject->size(), 2u);
    EXPECT_TRUE(Projects().HasEmptyProject());
}

TEST_F(ProjectTest, AnOfferEqualToTheOtherOrHeldInASlotDrawsBothAgain) {
    // Must come before the script below, as it replaces the scripted draws.
    Place(3);
    // equal pair, then one held in a slot, then a good pair
    Random::Script(Join({Offer(4), Offer(4), Offer(2), Offer(5), Offer(6),
                         Offer(7)}));
    Projects().ReflashProject();
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    EXPECT_EQ(Projects().FirstProject->Id, 7);
    EXPECT_EQ(Projects().SecondProject->Id, 8);
}

TEST_F(ProjectTest, BuyingSlotsCostsMoreEachTimeAndNothingWithoutTheCash) {
    struct Step {
        std::int64_t cash;
        bool bought;
        int slots;
    };
    // The prices are 500000, 5000000 and 10000000. The first two are tried one unit short and then
    // exactly, and a refusal leaves the cash untouched.
    const Step steps[] = {{499999, false, 2}, {500000, true, 3}, {4999999, false, 3},
                          {5000000, true, 4}, {10000000, true, 5}};
    for (const auto& s : steps) {
        SetCash(s.cash);
        EXPECT_EQ(BusinessActions::UnlockProjectSlot().ok, s.bought) << s.cash;
        EXPECT_EQ(Projects().MaxProjectNum, s.slots);
        EXPECT_EQ(Projects().MyProject->size(), static_cast<std::size_t>(s.slots));
        EXPECT_EQ(Cash(), s.bought ? 0 : s.cash);
    }
    // With five slots, even ample cash buys no more, and asking again changes nothing.
    SetCash(100000000);
    const auto full = BusinessActions::UnlockProjectSlot();
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.notice, BusinessActions::AllSlotsUnlocked);
    EXPECT_EQ(BusinessActions::UnlockProjectSlot().ok, false);
}

TEST_F(ProjectTest, InvestingTakesThePriceReportsItAndLeavesTheOfferShownAsInvested) {
    SetCash(30000);
    ASSERT_TRUE(BusinessActions::InvestOffer(1).ok);
    EXPECT_EQ(Cash(), 5000);
    EXPECT_TRUE(Projects().FirstProject->HasInvert);
    ASSERT_TRUE(Projects().IsOnMyProject(1));
    EXPECT_EQ(Projects().GetProjectIndex(1), 0);
    const auto& report = QuarterReportManager::Instance().ProjectReports->at(1);
    EXPECT_EQ(report.BuyPrice, 25000);
    // shown as invested: not again
    EXPECT_EQ(BusinessActions::InvestOffer(1).notice, BusinessActions::OfferTaken);
    // not enough cash for the second
    EXPECT_EQ(BusinessActions::InvestOffer(2).notice, BusinessActions::InsufficientBalance);
    SetCash(100000);
    ASSERT_TRUE(BusinessActions::InvestOffer(2).ok);
    // With the mark cleared and 74000 in hand, the id already in a slot is the sole reason left to
    // refuse.
    Projects().SecondProject->HasInvert = false;  // a fresh offer of a held id is refused too
    EXPECT_EQ(BusinessActions::InvestOffer(2).notice, BusinessActions::OfferTaken);
}

TEST_F(ProjectTest, NoEmptySlotRefusesWithTheWindowsNotice) {
    // Ids 5 and 6 differ from both offers and the cash is ample, which leaves the full slots as
    // the cause.
    Place(5);
    Place(6);
    SetCash(100000);
    EXPECT_EQ(BusinessActions::InvestOffer(1).notice, BusinessActions::MaxProjectNum);
    EXPECT_EQ(Cash(), 100000);
}

TEST_F(ProjectTest, AnEventProjectTakesNoCashReportsNothingAndRefusesADuplicate) {
    SetCash(1000);
    Project special = ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(90));
    EXPECT_EQ(special.Fame, 30);
    EXPECT_EQ(special.Price, 200000);
    EXPECT_EQ(special.RemainDay, 180);
    EXPECT_TRUE(Projects().InvestProject(special));
    // One of the two slots is still free, so this refusal is about the repeated id and not about
    // room.
    EXPECT_FALSE(Projects().InvestProject(special));
    EXPECT_EQ(Cash(), 1000);
    EXPECT_TRUE(QuarterReportManager::Instance().ProjectReports->empty());
}

TEST_F(ProjectTest, AProjectWithOneDayLeftFinishesAtTheNextDayAndIsFixedThen) {
    // Kept as a reference into the slot, so the checks below see what the daily step does to it.
    Project& p = Place(1, 25000, 1);
    auto& settle = SettleManager::Instance();
    const auto chronicle = settle.SettleText->size();
    Projects().CheckMyProject();
    EXPECT_TRUE(p.HasFinish);
    EXPECT_EQ(p.RemainDay, 0);
    // Earnings changes its meaning at the finish: a percentage while the project runs, an amount
    // of cash afterwards.
    EXPECT_EQ(p.Earnings, 30000);  // 120 % of 25000: now cash
    EXPECT_EQ(Projects().FinishProjectNum, 1);
    ASSERT_EQ(settle.SettleText->size(), chronicle + 1);
    EXPECT_EQ(settle.SettleText->back(), "1997完成了第一个项目食品项目1");
    EXPECT_TRUE(Projects().HasFinishProject());
    // a finished project is not counted down again
    Projects().CheckMyProject();
    EXPECT_EQ(p.RemainDay, 0);
    EXPECT_EQ(Projects().FinishProjectNum, 1);
}

TEST_F(ProjectTest, ATimeBuffLongerThanTheProjectFinishesItAtTheNextDay) {
    // Has to be active before the project is placed, since the days are reduced on investing: 30 -
    // 40 = -10.
    AddBuff(BuffType::Reduce_FoodProjectTime, 40);
    Project& p = Place(1, 25000, 30);
    EXPECT_EQ(p.RemainDay, -10);
    // Negative days alone do not finish a project; the daily check does.
    EXPECT_FALSE(p.HasFinish);
    // Not collectable before its earnings are fixed.
    EXPECT_EQ(BusinessActions::CollectProject(0).notice, BusinessActions::ProjectRunning);
    Projects().CheckMyProject();
    EXPECT_TRUE(p.HasFinish);
}

TEST_F(ProjectTest, FinalEarningsWithBuffsEventsAndTheSlotsManager) {
    struct Case {
        int earningsBuff, eventBuff, willPower;
        bool struggle;
        std::int32_t expected;
    };
    // base 120 (+ buff), price 25000 -> 250 hundreds
    const Case cases[] = {
        {0, 100, 0, false, 30000},       // 120 x 250
        {10, 100, 0, false, 32500},      // base 130
        {0, 110, 0, false, 33000},       // 132
        {0, 100, 50, false, 45000},      // 120 + 60
        {0, 100, 50, true, 60000},       // 120 + 120
        {10, 110, 50, false, 52000},     // 130*110/100=143, +65 = 208
    };
    for (const auto& c : cases) {
        // Buffs and staff would pile up from row to row, so each case starts from fresh singletons
        // and runs the fixture's setup again.
        Singletons::ResetAll();
        SetUp();
        if (c.earningsBuff) AddBuff(BuffType::Increase_FoodProjectEarnings, c.earningsBuff);
        AddBuff(BuffType::Increase_BusinessProjectEarnings, 1000);  // another type's buff counts for nothing
        Project& p = Place();
        p.EventBuff = c.eventBuff;
        if (c.willPower) {
            Staff s;
            s.Id = 10;
            s.WillPower = c.willPower;
            StaffManager::Instance().MyStaff->push_back(s);
            // The appointment is keyed by the index the manager gives for the project, not by the
            // project id.
            StaffManager::Instance().AppointStaff(Projects().GetProjectStaffManagedIndex(1), 10);
        }
        StaffManager::Instance().OnStruggleBuff = c.struggle;
        EXPECT_EQ(Projects().GetProjectFinalEarnings(1), c.expected)
            << c.earningsBuff << " " << c.eventBuff << " " << c.willPower << " " << c.struggle;
    }
}

TEST_F(ProjectTest, RiskStrikesWhenTheDrawComesUnderTheRiskLessTheRiskBuffs) {
    struct Case {
        int risk, buff, draw;
        bool strikes;
    };
    // The draw must be strictly below risk minus buff: with 10 and 5 the bar is 5, so 4 strikes
    // and 5 does not. A buff larger than the risk makes the bar negative, which even a draw of 0
    // cannot get under.
    const Case cases[] = {{0, 0, 0, false},  {10, 0, 9, true},  {10, 0, 10, false},
                          {10, 5, 4, true},  {10, 5, 5, false}, {10, 15, 0, false}};
    for (const auto& c : cases) {
        Singletons::ResetAll();
        SetUp();
        if (c.buff) AddBuff(BuffType::Reduce_FoodProjectRisk, c.buff);
        Project& p = Place();
        p.Risk = c.risk;
        // the draw, then (on a strike) the level-1 earnings risk and its strength
        Random::Script(c.strikes ? std::vector<double>{static_cast<double>(c.draw), 0, 2}
                                 : std::vector<double>{static_cast<double>(c.draw)});
        Projects().CheckRisk();
        EXPECT_EQ(Random::ScriptedLeft(), 0u) << c.risk << " " << c.buff << " " << c.draw;
        EXPECT_EQ(p.RiskList.size(), c.strikes ? 1u : 0u) << c.risk << " " << c.buff << " " << c.draw;
    }
}

TEST_F(ProjectTest, AnEarningsRiskLowersTheReturnByItsShareAndTheTextShowsTheCash) {
    Project& p = Place(1, 25000);
    Random::Script({0, 4});  // level 1 has one risk: earnings, strength 4
    Projects().DoRisk(p);
    // Whole-number division cuts 4.8 to 4 points, so the return drops by 4 x 250 = 1000, while the
    // text multiplies the cash in before dividing and shows 1200.
    EXPECT_EQ(p.ReduceRiskEarning, 4);              // 4 x 120 / 100
    ASSERT_EQ(p.RiskList.size(), 1u);
    EXPECT_EQ(p.RiskList[0].Describe, "收益减少1200");  // 250 x 4 x 120 / 100
    EXPECT_EQ(Projects().GetProjectFinalEarnings(1), (120 - 4) * 250);
    EXPECT_EQ(QuarterReportManager::Instance().RiskRudeceEarnings, 1200);
}

// Runs the same project setup with a changed configuration: the Configure override turns the
// level-1 risks into `kind`, so one draw of 0 picks the wanted effect. Risks of other levels keep
// their type.
class ProjectRiskKindTest : public ProjectTest {
protected:
    // Every level-1 risk becomes the kind under test.
    Config Configure(Config config) override {
        for (auto& e : config.ProjectRiskEventConfigs)
            if (e.Level == 1) e.Type = kind;
        return config;
    }
    // A subclass that wants another kind must assign it before the base SetUp runs, because the
    // configuration is built there.
    ProjectRiskEventType kind = ProjectRiskEventType::Fame;
};

TEST_F(ProjectRiskKindTest, AFameRiskTakesAtMostTheFameThereIs) {
    Project& p = Place();
    Data().setFame(3);
    // Strength 5 against a fame of 3: the loss stops at 3, and both the text and the report carry
    // the amount really taken.
    Random::Script({0, 5});
    Projects().DoRisk(p);
    EXPECT_EQ(Data().getUserData().Fame, 0);
    EXPECT_EQ(p.RiskList[0].Describe, "收益减少3");
    EXPECT_EQ(QuarterReportManager::Instance().RiskReduceFame, 3);
}

class ProjectCashRiskTest : public ProjectRiskKindTest {
protected:
    void SetUp() override {
        // Set ahead of the base call; afterwards the level-1 risks would already be fame risks.
        kind = ProjectRiskEventType::Cash;
        ProjectRiskKindTest::SetUp();
    }
};

TEST_F(ProjectCashRiskTest, ACashRiskMayTakeTheCashBelowZero) {
    Project& p = Place(1, 25000);
    SetCash(100);
    Random::Script({0, 3});
    Projects().DoRisk(p);
    // Unlike fame, cash is not held at zero: 100 - 750 leaves -650.
    EXPECT_EQ(Cash(), 100 - 750);  // 3 % of 25000
    EXPECT_EQ(QuarterReportManager::Instance().RiskReduceCash, 750);
}

TEST_F(ProjectTest, ForcedRisksHitRunningProjectsOnlyAndNothingWithoutThem) {
    Projects().AddRisk(3);  // nothing runs: no draw at all
    Project& done = Place(1, 25000, 1);
    // Finishes the first project before the second is placed, so the second keeps all its days.
    Projects().CheckMyProject();
    Project& running = Place(2, 25000, 30);
    // Three draws per forced risk: which running project, which risk, and its strength.
    Random::Script({0, 0, 1, 0, 0, 2});  // the one running project, twice
    Projects().AddRisk(2);
    EXPECT_EQ(running.RiskList.size(), 2u);
    EXPECT_TRUE(done.RiskList.empty());
}

TEST_F(ProjectTest, ClearingRisksZeroesFinishedProjectsToo) {
    // One project is finished and one still runs, to show that clearing does not depend on the
    // state.
    Project& done = Place(1, 25000, 1);
    Projects().CheckMyProject();
    Project& running = Place(2);
    EXPECT_EQ(Projects().GetMyProjectHigestRisk(), 10);
    Projects().ClearAllProjectRisk();
    EXPECT_EQ(done.Risk, 0);
    EXPECT_EQ(running.Risk, 0);
    EXPECT_EQ(Projects().GetMyProjectHigestRisk(), 0);
}

TEST_F(ProjectTest, AnEventCanShortenAProjectToItsEnd) {
    Project& p = Place(1, 25000, 10);
    Projects().ChangeProjectTime(AreaName::East, ProjectType::Business, -20);  // another line: untouched
    EXPECT_EQ(p.RemainDay, 10);
    // None matches any project type. The days stop at 0 instead of going to -10, and the project
    // finishes at once, without waiting for the next daily check.
    Projects().ChangeProjectTime(AreaName::East, ProjectType::None, -20);
    EXPECT_EQ(p.RemainDay, 0);
    EXPECT_TRUE(p.HasFinish);
    EXPECT_EQ(p.Earnings, 30000);
}

TEST_F(ProjectTest, EventEarningsRaiseAnOfferOnceAndNeverAFinishedProject) {
    RunningEvents({{ResultType::ProjectEarnings, EnumValue(ProjectType::Food), 15}});
    Project& done = Place(1, 25000, 1);
    // The project must be finished before the event is applied, or it would be raised like a
    // running one.
    Projects().CheckMyProject();
    Projects().ChangeProjectEarnings();
    // The repeated call must not add the 15 again: 115, not 130.
    Projects().ChangeProjectEarnings();
    EXPECT_EQ(Projects().FirstProject->EventBuff, 115);
    EXPECT_EQ(Projects().SecondProject->EventBuff, 115);
    EXPECT_EQ(done.EventBuff, 100);
}

TEST_F(ProjectTest, CollectingPaysCashAndFameOnceAndDoubledPaysTwice) {
    AddBuff(BuffType::Increase_FameGetValue, 50);
    Place(1, 25000, 1);
    Place(2, 25000, 1);
    // One check brings both projects to their end, since each has a single day left.
    Projects().CheckMyProject();
    SetCash(0);
    ASSERT_TRUE(BusinessActions::CollectProject(0).ok);
    EXPECT_EQ(Cash(), 30000);
    EXPECT_EQ(Data().getUserData().Fame, 15);  // 10 + 10 x 50 / 100
    // Collecting empties the slot but keeps it, so it can be filled again and a second collection
    // finds no project there.
    EXPECT_FALSE(Projects().MyProject->at(0).has_value());
    EXPECT_EQ(BusinessActions::CollectProject(0).notice, BusinessActions::NoProjectInSlot);
    // Doubling applies to the cash, 2 x 30000, and to the fame before its buff is added.
    ASSERT_TRUE(BusinessActions::CollectProject(1, true).ok);
    EXPECT_EQ(Cash(), 90000);
    EXPECT_EQ(Data().getUserData().Fame, 15 + 30);  // 20 + 20 x 50 / 100
    // The report holds the doubled amount, as it was paid.
    EXPECT_EQ(QuarterReportManager::Instance().ProjectReports->at(2).SellPrice, 60000);
    EXPECT_FALSE(Projects().HasFinishProject());
}

TEST_F(ProjectTest, TheSearchIsFreeAfterFifteenDaysAndCostsPowerBefore) {
    // Fourteen days after the first offers, so one day of waiting is left and the search costs
    // power.
    SetDate(Time(1997, 1, 15));
    EXPECT_EQ(BusinessActions::ProjectSearchDaysLeft(), 1);
    Random::Script(Join({Offer(2), Offer(3)}));
    ASSERT_TRUE(BusinessActions::SearchProjects().ok);
    EXPECT_EQ(Data().getUserData().Power, 4);
    // A paid search restarts the full wait as well.
    EXPECT_EQ(BusinessActions::ProjectSearchDaysLeft(), 15);
    // Exactly fifteen days after the last search, which is enough: the power stays at 4.
    SetDate(Time(1997, 1, 30));
    Random::Script(Join({Offer(4), Offer(5)}));
    ASSERT_TRUE(BusinessActions::SearchProjects().ok);
    EXPECT_EQ(Data().getUserData().Power, 4);
    // The free search has just been used, so the next one needs power and there is none.
    Data().setPower(0);
    EXPECT_EQ(BusinessActions::SearchProjects().notice, BusinessActions::NoPower);
}

TEST_F(ProjectTest, SavedAndLoadedAgainThenDroppedAtTheEndOfARun) {
    Place(1, 25000, 7);
    Projects().SaveData();
    auto saved = Data().GetProjectData();
    ASSERT_TRUE(saved.ProjectDic.at(0).has_value());
    EXPECT_EQ(saved.ProjectDic.at(0)->RemainDay, 7);
    Projects().Settle();
    EXPECT_FALSE(Projects().MyProject);
    // Blanks the stored data first, so anything written by the save after Settle would show up in
    // slot 0.
    Data().SetProjectData(ProjectData{});
    Projects().SaveData();  // nothing loaded: nothing written
    EXPECT_FALSE(Data().GetProjectData().ProjectDic.at(0).has_value());
    // The new run finds no stored projects, so the step draws a fresh pair of offers and needs a
    // script for it.
    Random::Script(Join({Offer(0, 25000), Offer(1, 26050)}));
    GameSetup::RunStep("ProjectManager");
    EXPECT_EQ(Projects().OnDoingProject(), 0);
}

}  // namespace
