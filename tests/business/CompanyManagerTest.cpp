/*
 * Exercises the share market: which companies an area lists, how prices move, and what buying,
 * selling, dividends, travel and the end of a run do to cash, holdings and reports. The fixture
 * runs the setup steps with scripted random draws, after which tests act through BusinessActions
 * or CompanyManager and read the results from the shared singletons. Listing takes two draws per
 * company and a price move takes two more, so each script must follow that order exactly.
 */
#include <vector>

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "tests/business/BusinessFixture.h"
#include "game/GameSetup.h"

namespace {

// Setup starts the settle, staff and report managers before the companies. The script is loaded
// just before the CompanyManager step, so the earlier steps cannot use up its values.
class CompanyTest : public BusinessTest {
protected:
    void SetUp() override {
        BusinessTest::SetUp();
        GameSetup::RunStep("SettleManager");
        GameSetup::RunStep("StaffManager");
        GameSetup::RunStep("QuarterReportManager");
        // East lists two food companies (rows 0 and 1: ids 101, 102), then every price moves once:
        // for each, the rise draw and the size draw (1 to 5).
        Random::Script({0, 0, 0, 1, /*101*/ 99, 1, /*102*/ 99, 1});
        GameSetup::RunStep("CompanyManager");
        // A value left over would mean that fewer companies were listed or fewer prices moved than
        // the script assumes.
        EXPECT_EQ(Random::ScriptedLeft(), 0u);
    }
    static CompanyManager& Companies() { return CompanyManager::Instance(); }
    // Hands out the live listing, so a test that writes Price changes what the next purchase or
    // sale is charged at. The id must be listed, as the result is dereferenced unchecked.
    static Company& Listed(std::int32_t id) { return *Companies().GetCompanyInAllArea(id); }
    // Puts the record straight into the staff list, with no hiring cost or draw. The reference
    // points into that list, so read it before the list changes again.
    static Staff& Hire(std::int32_t id, std::int32_t management) {
        Staff s;
        s.Id = id;
        s.Management = management;
        StaffManager::Instance().MyStaff->push_back(s);
        return StaffManager::Instance().MyStaff->back();
    }
};

TEST_F(CompanyTest, ARunStartsWithTwoCompaniesListedInTheBirthAreaAndEveryPriceMovedOnce) {
    ASSERT_TRUE(Companies().CurrentAreaCompany);
    ASSERT_EQ(Companies().CurrentAreaCompany->size(), 2u);
    const Company& c = Companies().CurrentAreaCompany->at(0);
    EXPECT_EQ(c.Id, 101);
    // Holds the price from before the move; it equals Price here because the fall came to nothing.
    EXPECT_EQ(c.LastWeekPrice, 20);
    EXPECT_EQ(c.Price, 20);  // 20 - 1 x 20 / 100: the fall of 0.2 is cut to nothing
    EXPECT_TRUE(c.NewInvite);
    EXPECT_EQ(c.WeekDay, 1);
}

TEST_F(CompanyTest, CompaniesPerAreaGrowWithTheYearsMoreInTheBirthArea) {
    struct Case {
        int year;
        int born, other;
    };
    // The years come in pairs, the first and last of each step: both areas gain a company in 2000
    // and 2003, while 2006 and 2009 raise the birth area alone.
    const Case cases[] = {{1997, 2, 2}, {1999, 2, 2}, {2000, 3, 3}, {2002, 3, 3}, {2003, 4, 4},
                          {2005, 4, 4}, {2006, 5, 4}, {2008, 5, 4}, {2009, 6, 4}, {2030, 6, 4}};
    for (const auto& c : cases) {
        SetDate(Time(c.year, 6, 1));
        EXPECT_EQ(CompanyManager::GetAreaMaxCompanyNum(AreaName::East), c.born) << c.year;
        EXPECT_EQ(CompanyManager::GetAreaMaxCompanyNum(AreaName::South), c.other) << c.year;
    }
}

TEST_F(CompanyTest, TheRiseChanceFollowsThePriceAgainstItsBaseAndTheManager) {
    // Works on a copy, so the prices tried below never reach the listing.
    Company c = Listed(101);  // base 20, UpRate 60
    struct Case {
        int price;
        int management;
        bool struggle;
        int expected;
    };
    // Below half the base (9 against 10) a rise is certain, and exactly half already gives the
    // normal 60. Ten times the base, 200, still has 60, fifteen times has 40, and the step to 20
    // comes just above twenty times, at 401. A manager with 40 management adds 5, doubled to 10 by
    // the struggle buff.
    const Case cases[] = {{9, 0, false, 100},    {10, 0, false, 60},  {200, 0, false, 60}, {300, 0, false, 40},
                          {400, 0, false, 60 - 20}, {401, 0, false, 20}, {500, 0, false, 20},
                          {20, 40, false, 65},   {20, 40, true, 70}};
    for (const auto& k : cases) {
        // Drops the manager of the previous row, who would otherwise still count; a management of
        // 0 means that nobody is appointed.
        StaffManager::Instance().MyStaff->clear();
        if (k.management) StaffManager::Instance().AppointStaff(101, Hire(7, k.management).Id);
        StaffManager::Instance().OnStruggleBuff = k.struggle;
        c.Price = k.price;
        EXPECT_EQ(Companies().GetUpRate(c), k.expected) << k.price << " " << k.management;
    }
}

TEST_F(CompanyTest, APriceMovesByItsDrawsAndNeverBelowThreeTenthsOfItsBase) {
    AddBuff(BuffType::Increase_CompanyPrice, 10);
    RunningEvents({{ResultType::CompanyPrice, EnumValue(ProjectType::None), 5}});
    Company& c = Listed(101);  // base 20
    c.Price = 100;
    // The chance at this price is 60, so a draw of 59 rises and 60 falls. Sizes are a percentage
    // of the base 20, not of the current 100, and the buff of 10 enlarges rises but not falls.
    Random::Script({59, 5});  // rises: (5 + 10) x 20 / 100 = 3, event + 1
    Companies().AddCompanyBuff(c, AreaName::East);
    EXPECT_EQ(c.Price, 104);
    Random::Script({60, 5});  // falls: -(5 x 20) / 100 = -1, event + 1
    Companies().AddCompanyBuff(c, AreaName::East);
    EXPECT_EQ(c.Price, 104);
    // An event of -500 would push the price far below zero, which brings the floor into play.
    RunningEvents({{ResultType::CompanyPrice, EnumValue(ProjectType::None), -500}});
    Random::Script({60, 5});
    Companies().AddCompanyBuff(c, AreaName::East);
    EXPECT_EQ(c.Price, 6);  // 20 x 3 / 10
    // below half the base it always rises
    Random::Script({99, 5});
    // The event is taken away so that the last step shows the bare rise: at 6, under half the
    // base, the chance is 100 and even 99 rises, by (5 + 10) x 20 / 100 = 3.
    RunningEvents({});
    Companies().AddCompanyBuff(c, AreaName::East);
    EXPECT_EQ(c.Price, 9);
}

TEST_F(CompanyTest, TheFirstBlockCostsTenThousandSharesAtThePrice) {
    Listed(101).Price = 12;
    // 10000 shares at 12 cost 120000: one less is refused, the exact sum is accepted and leaves
    // nothing.
    SetCash(119999);
    EXPECT_EQ(BusinessActions::BuyFirstShares(101).notice, BusinessActions::InsufficientBalance);
    SetCash(120000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(101).ok);
    EXPECT_EQ(Cash(), 0);
    const Company* holding = Companies().GetCompanyInMyList(101);
    ASSERT_TRUE(holding);
    EXPECT_EQ(holding->Num, 10000);
    EXPECT_EQ(holding->Price, 12);
    EXPECT_TRUE(holding->NewInvite);
    EXPECT_EQ(SettleManager::Instance().SettleText->back(), "1997第一次投资了食品公司1");
    const auto& report = QuarterReportManager::Instance().CompanyReports->at(101);
    EXPECT_EQ(report.BuyNum, 10000);
    EXPECT_EQ(report.BuyPrice, 120000);
    // Cash is 0 by now, yet the notices name the holding and the unknown company, so both are
    // checked before the balance.
    EXPECT_EQ(BusinessActions::BuyFirstShares(101).notice, BusinessActions::AlreadyHeld);
    EXPECT_EQ(BusinessActions::BuyFirstShares(501).notice, BusinessActions::NoSuchCompany);
}

TEST_F(CompanyTest, FurtherSharesAreBoundByCashAndTheHoldingLimit) {
    Listed(101).Price = 30;
    SetCash(300000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(101).ok);
    SetCash(50000);
    EXPECT_EQ(BusinessActions::MaxBuyShares(101), 1666);  // 50000 / 30, room for 10000 more
    EXPECT_EQ(BusinessActions::BuyShares(101, 1667).notice, BusinessActions::InsufficientBalance);
    EXPECT_EQ(BusinessActions::BuyShares(101, 0).notice, BusinessActions::BadShareNum);
    // Cash would now pay for 333333 shares, so the limit of 20000 decides: 10000 are held and
    // 10000 more fit.
    SetCash(10000000);
    EXPECT_EQ(BusinessActions::MaxBuyShares(101), 10000);
    EXPECT_EQ(BusinessActions::BuyShares(101, 10001).notice, BusinessActions::HoldLimit);
    // The buff adds a whole further 20000, which makes the limit 40000 and leaves room for 30000.
    AddBuff(BuffType::Increase_CompanyMax, 1);  // one more Max
    EXPECT_EQ(BusinessActions::MaxBuyShares(101), 30000);
    ASSERT_TRUE(BusinessActions::BuyShares(101, 30000).ok);
    EXPECT_EQ(BusinessActions::MaxBuyShares(101), 0);
    SetCash(1);
    EXPECT_LE(BusinessActions::MaxBuyShares(101), 0);
}

TEST_F(CompanyTest, DividendsSkipTheFirstMonthAndThenPayPriceTimesSharesTimesTheRate) {
    Listed(101).Price = 25;
    SetCash(250000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(101).ok);
    // The first payout after a purchase pays nothing and just clears NewInvite; the next one pays.
    Companies().GetDividends();
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(Companies().GetCompanyInMyList(101)->NewInvite);
    SetCash(0);
    Companies().GetDividends();
    EXPECT_EQ(Cash(), 25 * 10000 * 2 / 100);
    EXPECT_EQ(QuarterReportManager::Instance().CompanyReports->at(101).Dividends, 5000);
}

TEST_F(CompanyTest, SellingEveryShareReleasesTheManagerAndTheHoldingSellingPartKeepsBoth) {
    Listed(101).Price = 10;
    SetCash(100000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(101).ok);
    Hire(7, 40);
    ASSERT_TRUE(BusinessActions::AssignManager(101, 7).ok);
    EXPECT_EQ(BusinessActions::SellShares(101, 10001).notice, BusinessActions::TooManyShares);
    // The manager goes when the holding reaches zero, not at the first sale: after 4000 of 10000
    // shares the appointment stands, after the other 6000 it is gone.
    ASSERT_TRUE(BusinessActions::SellShares(101, 4000).ok);
    EXPECT_EQ(Cash(), 40000);
    EXPECT_TRUE(StaffManager::Instance().GetManagerStaff(101));
    ASSERT_TRUE(BusinessActions::SellShares(101, 6000).ok);
    EXPECT_EQ(Cash(), 100000);
    EXPECT_FALSE(Companies().IsCompanyInMyList(101));
    EXPECT_FALSE(StaffManager::Instance().GetManagerStaff(101));
    // The staff member stays on the staff and is merely marked as unassigned.
    EXPECT_FALSE(StaffManager::Instance().GetStaff(7)->HasDistrubute);
    const auto& report = QuarterReportManager::Instance().CompanyReports->at(101);
    // Both sales are added up in one report entry: 4000 + 6000 shares and 40000 + 60000 in cash.
    EXPECT_EQ(report.SellNum, 10000);
    EXPECT_EQ(report.SellPrice, 100000);
    EXPECT_EQ(BusinessActions::SellShares(101, 1).notice, BusinessActions::NotHeld);
}

TEST_F(CompanyTest, TheMonthMovesEveryListedPriceAndHoldingsFollowTheirListedPrice) {
    Listed(101).Price = 100;
    SetCash(1000000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(101).ok);
    Random::Script({0, 5, 99, 1});  // 101 rises by 5 x 20 / 100 = 1; 102 falls by 0
    Companies().ReflashCompany();
    EXPECT_EQ(Listed(101).Price, 101);
    EXPECT_EQ(Listed(101).LastWeekPrice, 100);
    // A holding is a record of its own, so the monthly move must carry both the new and the
    // previous price over from the listing.
    const Company* holding = Companies().GetCompanyInMyList(101);
    EXPECT_EQ(holding->Price, 101);
    EXPECT_EQ(holding->LastWeekPrice, 100);
}

TEST_F(CompanyTest, TravellingToANewAreaListsItsCompaniesAndMovesEveryPriceOnce) {
    // The area has to be set first, because ChangetArea lists companies for whatever area is
    // current.
    Data().setArea(AreaName::South);
    // two business companies (rows 0, 1 -> 201, 202), then 101, 102, 201, 202 move
    Random::Script({0, 0, 0, 1, 99, 1, 99, 1, 99, 1, 99, 1});
    Companies().ChangetArea();
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    ASSERT_EQ(Companies().CurrentAreaCompany->size(), 2u);
    EXPECT_EQ(Companies().CurrentAreaCompany->at(1).Id, 202);
    // Two entries for four listed companies: the outer container has one per area visited.
    EXPECT_EQ(Companies().AllAreaCompany->size(), 2u);
    EXPECT_EQ(Companies().GetComanyNum(AreaName::South), 0);
    // back home: the list is kept, nothing moves
    Data().setArea(AreaName::East);
    Companies().ChangetArea();
    EXPECT_EQ(Companies().CurrentAreaCompany->at(0).Id, 101);
}

TEST_F(CompanyTest, ACompanyListedAnywhereIsNotListedAgain) {
    Data().setArea(AreaName::South);
    // the draw of 201 twice: the second is rejected and drawn again (202)
    Random::Script({0, 0, 0, 0, 0, 1, 99, 1, 99, 1, 99, 1, 99, 1});
    Companies().ChangetArea();
    EXPECT_EQ(Companies().CurrentAreaCompany->at(0).Id, 201);
    EXPECT_EQ(Companies().CurrentAreaCompany->at(1).Id, 202);
}

TEST_F(CompanyTest, HoldingsAreSavedAndDroppedAtTheEndOfARun) {
    SetCash(1000000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(102).ok);
    Companies().SaveData();
    EXPECT_EQ(Data().GetCompanyData().MyCompany.size(), 1u);
    EXPECT_EQ(Companies().GetTypeOfCompanyNum(ProjectType::Food), 1);
    EXPECT_EQ(Companies().GetTypeOfCompanyNum(ProjectType::Business), 0);
    // None acts as a wildcard and counts holdings of any type.
    EXPECT_EQ(Companies().GetTypeOfCompanyNum(ProjectType::None), 1);
    // Settle drops the run's lists. Saving afterwards must leave the stored holding as it was and
    // not overwrite it with an empty list.
    Companies().Settle();
    Companies().ReflashCompany();  // a month signal between runs does nothing
    Companies().SaveData();
    EXPECT_EQ(Data().GetCompanyData().MyCompany.size(), 1u);
}

}  // namespace
