/*
 * Checks how trades, shares, projects, risks and expenses of a quarter become the lines of the
 * quarter report, and how the report values assets and raises prestige. A test books entries
 * through the manager's recording calls, then calls GetReportText, which fills QuarterText, clears
 * what was booked and opens the report window. Recording moves no cash or holdings, so the closing
 * assets line follows the player's real state. The managers are singletons, so the fixture loads
 * them again for each test.
 */
#include <string>
#include <vector>

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/Text.h"
#include "tests/business/BusinessFixture.h"
#include "game/GameSetup.h"

namespace {

class ReportTest : public BusinessTest {
protected:
    void SetUp() override {
        BusinessTest::SetUp();
        GameSetup::RunStep("SettleManager");
        GameSetup::RunStep("QuarterReportManager");
    }
    static QuarterReportManager& Report() { return QuarterReportManager::Instance(); }
    // The arguments follow the printed order. The colour tags belong to the expected text, so a
    // new colour in the report needs the same change here.
    static std::string Assets(std::int64_t goods, std::int64_t projects, std::int64_t companies, std::int64_t cash) {
        return "拥有货物总价值[color=#a9fcff]" + std::to_string(goods) + "[/color],拥有项目总价值[color=#fffa76]" +
               std::to_string(projects) + "[/color],拥有公司总价值[color=#c4ec77]" + std::to_string(companies) +
               "[/color],现金[color=#ffd76c]" + std::to_string(cash) + "[/color]";
    }
};

TEST_F(ReportTest, AQuietQuarterGivesOnlyTheAssetsLineAndQueuesTheReport) {
    SetCash(7000);
    Report().GetReportText();
    EXPECT_EQ(Report().QuarterText, std::vector<std::string>{Assets(0, 0, 0, 7000)});
    EXPECT_EQ(Report().LastTotalAssets, 5000);  // a new run's record starts at its cash
    EXPECT_EQ(Report().TotalAssets, 7000);
    EXPECT_EQ(Created("UI_UIQuarterReport"), 1);
}

TEST_F(ReportTest, TradesOfOneGoodsMakeOneLineEach) {
    // The arguments are goods id, quantity and total paid, not a unit price. Both purchases merge
    // into one line, 100 + 50 = 150 for 5000 + 3000 = 8000, even with a sale of other goods
    // between them.
    Report().BuyGoods(0, 100, 5000);
    Report().SellGoods(3, 7, 700);
    Report().BuyGoods(0, 50, 3000);
    Report().GetReportText();
    ASSERT_EQ(Report().QuarterText.size(), 3u);
    EXPECT_EQ(Report().QuarterText[0], "买入大米150,花费8000元");
    // rfind with position 0 can match at the start alone, so this tests the prefix. The goods name
    // after it is left unchecked.
    EXPECT_EQ(Report().QuarterText[1].rfind("售出", 0), 0u);
    EXPECT_NE(Report().QuarterText[1].find("7,赚取700元"), std::string::npos);
    EXPECT_TRUE(Report().GoodsReports->empty());
}

TEST_F(ReportTest, SharesAndDividendsAndProjectsInTheirOrder) {
    Report().InvestCompany(101, 10000, 200000);
    Report().CompanyDividends(101, 4000);
    Report().SellCompany(101, 5000, 110000);
    Report().InvestProject(1, 25000);
    Report().FinishProject(1, 60000);
    Report().GetReportText();
    // The names end in a digit that runs into the share count: 食品公司1 with 10000 shares reads
    // 食品公司110000股, and with 5000 sold it reads 食品公司15000股. The assets line still shows the
    // starting cash and no holdings.
    const std::vector<std::string> expected = {"投资食品公司110000股，花费200000元", "获得食品公司1公司分红4000元",
                                               "抛售食品公司15000股,赚取110000元", "投资食品项目1项目，花费25000元",
                                               "完成食品项目1项目,赚取60000元", Assets(0, 0, 0, 5000)};
    EXPECT_EQ(Report().QuarterText, expected);
}

TEST_F(ReportTest, TheRiskAndExpenseLinesShowOnlyWhatIsNotZero) {
    struct Case {
        int cash, earnings, fame, days;
        int transport, wages, invite;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1200, 0, 0, 5, 0, 0, 0, {"本季度项目总计风险:  损失现金1200,延期5天"}},
        {0, 300, 2, 0, 0, 0, 0, {"本季度项目总计风险:  损失收益300,损失声望2"}},
        {0, 0, 0, 0, 0, 0, 30000, {"招聘花费30000"}},
        {0, 0, 0, 0, 40, 9000, 0, {"交通花费40,支付员工工资9000"}},
        {0, 0, 0, 0, 40, 0, 50000, {"交通花费40,招聘花费50000"}},
    };
    for (const auto& c : cases) {
        Report().ProjectCashRisk(1, "", c.cash);
        Report().ProjectEarningsRisk(1, "", c.earnings);
        Report().ProjectFameRisk(1, "", c.fame);
        Report().ProjectDayRisk(1, "", c.days);
        Report().AddTransCash(c.transport);
        Report().AddPayWages(c.wages);
        Report().AddInviteCost(c.invite);
        // All rows use the same manager, so compiling must also clear the totals. Otherwise the
        // travel cost of 40 in the fourth row would show as 80 in the fifth.
        Report().GetReportText();
        auto lines = c.lines;
        lines.push_back(Assets(0, 0, 0, 5000));
        EXPECT_EQ(Report().QuarterText, lines);
        EXPECT_EQ(Report().RiskReduceCash + Report().RiskIncreaseRemainDay + Report().PayWages + Report().InviteCost, 0);
    }
}

TEST_F(ReportTest, AssetsCountHeldSharesAndProjectsAtTheirCurrentWorth) {
    GameSetup::RunStep("StaffManager");
    Random::Script({0, 0, 0, 20000, 0, 0, 1, 21000});
    GameSetup::RunStep("ProjectManager");
    Random::Script({0, 0, 0, 1, 99, 1, 99, 1});
    GameSetup::RunStep("CompanyManager");
    SetCash(10000000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(101).ok);  // 10000 at 20
    ASSERT_TRUE(BusinessActions::InvestOffer(1).ok);       // 20000 at 120 %
    // Cash is read after both purchases, so the total is what is left plus 200000 in shares and
    // 20000 x 1.2 = 24000 in the project.
    const std::int64_t cash = Cash();
    EXPECT_EQ(Report().GetAllCompanyPrice(), 200000);
    EXPECT_EQ(Report().GetAllProjectPrice(), 24000);
    EXPECT_EQ(Report().GetTotalAssets(), cash + 224000);
    ProjectManager::Instance().GetProject(1)->RemainDay = 1;
    ProjectManager::Instance().CheckMyProject();
    EXPECT_EQ(Report().GetAllProjectPrice(), 24000);  // the fixed cash
}

TEST_F(ReportTest, PrestigeRisesAtExactlyTheNextTargetsAndOneLevelAQuarter) {
    struct Case {
        std::int64_t cash;
        int fame;
        int level;
    };
    // level 2 wants 100000 and fame 10, level 3 wants 1000000 and fame 100
    const Case cases[] = {{99999, 100, 1}, {100000, 9, 1}, {100000, 10, 2}, {10000000, 1000, 2}};
    // The rows miss the cash by one, miss the fame by one, meet both exactly, and pass the level 3
    // targets while still rising one level. Each pass rebuilds the singletons and the fixture, so
    // no level or window carries over from the row before.
    for (const auto& c : cases) {
        Singletons::ResetAll();
        SetUp();
        SetCash(c.cash);
        Data().setFame(c.fame);
        Report().GetReportText();
        EXPECT_EQ(Data().getUserData().PrestigeLevel, c.level) << c.cash << " " << c.fame;
        EXPECT_EQ(Created("UI_UIPrestigeLevelUp"), c.level - 1);
    }
    // the next quarter goes on to level 3, and no further: there is no level 4
    Report().GetReportText();
    EXPECT_EQ(Data().getUserData().PrestigeLevel, 3);
    Report().GetReportText();
    EXPECT_EQ(Data().getUserData().PrestigeLevel, 3);
    EXPECT_EQ(Created("UI_UIPrestigeLevelUp"), 2);
    std::vector<UIWindowArgs> levels;
    for (const auto& w : windows->made)
        if (w->windowClass == "UI_UIPrestigeLevelUp") levels.push_back(w->args);
    EXPECT_EQ(levels, (std::vector<UIWindowArgs>{{2}, {3}}));
}

TEST_F(ReportTest, TotalsPastTheirRangeStayAtItsEnd) {
    Report().InvestCompany(101, 1, 2000000000);
    // The sum of 4000000000 is beyond the signed 32-bit maximum of 2147483647. The total must stop
    // there instead of wrapping to a negative number.
    Report().InvestCompany(101, 1, 2000000000);
    EXPECT_EQ(Report().CompanyReports->at(101).BuyPrice, 2147483647);
}

TEST_F(ReportTest, RecordsAndTotalsAreSavedAndDroppedBetweenRuns) {
    Report().BuyGoods(0, 1, 10);
    Report().AddTransCash(5);
    Report().SaveData();
    const auto saved = Data().GetReportData();
    EXPECT_EQ(saved.GoodsReports.size(), 1u);
    EXPECT_EQ(saved.TransportCash, 5);
    Report().Settle();
    Report().GetReportText();  // a quarter signal between runs compiles nothing
    EXPECT_EQ(Created("UI_UIQuarterReport"), 0);
    // After Settle this purchase is ignored and the save leaves the stored records alone. Added to
    // the old record, it would have made BuyNum 2.
    Report().BuyGoods(0, 1, 10);
    Report().SaveData();
    EXPECT_EQ(Data().GetReportData().GoodsReports.at(0).BuyNum, 1);
}

// In English the same lines put their words in English order, group their amounts and take the
// singular for one share or one day; the names stay as the content has them.
TEST_F(ReportTest, TheLinesReadInEnglishWhenTheGameDoes) {
    // The language setting outlives the test, so the guard restores the old one on leaving, also
    // after a failed assertion. It must be built before SetCurrent, or it would remember English.
    struct LangGuard {
        Lang was = Text::Current();
        ~LangGuard() { Text::SetCurrent(was); }
    } guard;
    Text::SetCurrent(Lang::En);
    Report().BuyGoods(0, 150, 8000);
    Report().InvestCompany(101, 1, 20);
    Report().CompanyDividends(101, 4000);
    Report().FinishProject(1, 60000);
    Report().ProjectCashRisk(1, "", 1200);
    Report().ProjectDayRisk(1, "", 1);
    Report().AddTransCash(40);
    Report().AddPayWages(9000);
    Report().GetReportText();
    const std::vector<std::string> expected = {
        "Bought 150 × 大米 for ¥8,000",
        "Bought 1 share in 食品公司1 for ¥20",
        "Dividends from 食品公司1: ¥4,000",
        "Finished the 食品项目1 project, earning ¥60,000",
        "Project risks this quarter: ¥1,200 cash lost, 1 day's delay",
        "Travel ¥40, Staff wages ¥9,000",
        "Goods worth ¥[color=#a9fcff]0[/color], projects worth ¥[color=#fffa76]0[/color], companies worth "
        "¥[color=#c4ec77]0[/color], cash ¥[color=#ffd76c]5,000[/color]"};
    EXPECT_EQ(Report().QuarterText, expected);
}

}  // namespace
