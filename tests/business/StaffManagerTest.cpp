/*
 * Checks hiring, paying, assigning and dismissing staff. Tests fill the staff list, then call
 * StaffManager directly for payday, the yearly raise and the buff countdown, or go through
 * BusinessActions, whose notices name the reason for a refusal. Wages link the parts: an unpaid
 * bill clears assignments, blocks new ones and stops further paydays until the debt is paid or a
 * wage-free year begins. Wages that were paid also reach the quarter report.
 */
#include <vector>

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "people/InviteManager.h"
#include "tests/business/BusinessFixture.h"
#include "trade/ItemManager.h"
#include "game/GameSetup.h"

namespace {

class StaffTest : public BusinessTest {
protected:
    void SetUp() override {
        BusinessTest::SetUp();
        GameSetup::RunStep("SettleManager");
        GameSetup::RunStep("QuarterReportManager");
        GameSetup::RunStep("StaffManager");
    }
    static StaffManager& Staffs() { return StaffManager::Instance(); }
    // An ordinary member hired before the last payday (not new any more).
    static Staff& Member(std::int32_t id, std::int32_t salary, std::int32_t ability = 10, bool isNew = false) {
        Person p;
        p.Id = id;
        p.Name = "员工" + std::to_string(id);
        p.Salary = salary;
        p.Mind = p.WillPower = p.Management = ability;
        Staff s = StaffManager::NewStaff(p);
        // NewStaff marks the member as new, so the flag is set before the member joins. Left on,
        // it would make the first payday skip this salary.
        s.IsNewer = isNew;
        Staffs().InviteStaff(s);
        // The reference points into the staff list, so do not keep it across another hire, which
        // may move the members.
        return Staffs().MyStaff->back();
    }
};

TEST_F(StaffTest, NewMembersTakeTheNextStaffNumber) {
    EXPECT_EQ(Member(10, 1000).Num, 1);
    EXPECT_EQ(Member(11, 1000).Num, 2);
    EXPECT_EQ(Data().GetStaffData().NextStaffNum, 3);
    Friend legend;
    legend.Id = 200;
    legend.Mind = 99;
    // The friend carries just an id and a Mind here, so the expected name and the salary of 5000
    // are found through the id.
    const Staff s = StaffManager::NewStaff(legend);
    EXPECT_EQ(s.Num, 3);
    EXPECT_EQ(s.Mind, 99);
    EXPECT_EQ(s.Salary, 5000);
    EXPECT_EQ(s.Name, "马先生");
    EXPECT_TRUE(s.IsNewer);
}

TEST_F(StaffTest, AMemberHiredDuringAMonthIsPaidFromTheNextMonthOn) {
    Member(10, 1000);
    Member(11, 3000, 10, /*isNew*/ true);
    SetCash(10000);
    Staffs().PayOutWages();
    EXPECT_EQ(Cash(), 9000);
    EXPECT_FALSE(Staffs().MyStaff->back().IsNewer);
    Staffs().PayOutWages();
    // The first payday took 1000 and cleared the new flag, so the second takes 1000 + 3000 and
    // leaves 9000 - 4000 = 5000. The report adds up both paydays, 1000 + 4000.
    EXPECT_EQ(Cash(), 5000);
    EXPECT_EQ(QuarterReportManager::Instance().PayWages, 5000);
}

TEST_F(StaffTest, WagesTheCashCannotCoverStayUnpaidAndDropEveryAssignment) {
    Member(10, 6000);
    Member(11, 4000);
    SetCash(10000000);
    Staffs().AppointStaff(1, 10);
    // This is one short of the 10000 bill. Nothing is paid in part, so the cash stays at 9999.
    SetCash(9999);
    Staffs().PayOutWages();
    EXPECT_TRUE(Staffs().Unpaid);
    EXPECT_EQ(Cash(), 9999);
    EXPECT_FALSE(Staffs().GetManagerStaff(1));
    // Nobody counts as idle while wages are owed, although no member has a post any more.
    EXPECT_TRUE(Staffs().GetIdleStaff().empty());
    EXPECT_EQ(BusinessActions::AssignManager(1, 11).notice, BusinessActions::WagesOwed);
    SetCash(100000);
    Staffs().PayOutWages();  // the next month end takes nothing either
    EXPECT_EQ(Cash(), 100000);
    EXPECT_EQ(QuarterReportManager::Instance().PayWages, 0);
}

TEST_F(StaffTest, TheWageDiscountItemTakesThirtyPercentOff) {
    GameSetup::RunStep("ItemManager");
    ASSERT_TRUE(ItemManager::Instance().AddItem(StaffManager::WageDiscountItem));
    Member(10, 10000);
    SetCash(10000);
    Staffs().PayOutWages();
    EXPECT_EQ(Cash(), 3000);
}

TEST_F(StaffTest, ContinuingToPayAsksForSalariesLessTheWageBuffButTakesTheFullBill) {
    AddBuff(BuffType::Reduce_StaffWages, 2000);
    Member(10, 6000);
    Member(11, 4000);
    SetCash(0);
    Staffs().PayOutWages();
    ASSERT_TRUE(Staffs().Unpaid);
    // Salaries of 10000 less the buff of 2000 make 8000, the balance needed to continue. The
    // payment itself takes 10000, so a balance of 8000 ends at -2000.
    EXPECT_EQ(Staffs().GetContinueWages(), 8000);
    SetCash(7999);
    EXPECT_EQ(BusinessActions::PayOwedWages().notice, BusinessActions::InsufficientBalance);
    SetCash(8000);
    ASSERT_TRUE(BusinessActions::PayOwedWages().ok);
    EXPECT_FALSE(Staffs().Unpaid);
    EXPECT_EQ(Cash(), -2000);
    EXPECT_EQ(QuarterReportManager::Instance().PayWages, 10000);
    EXPECT_EQ(BusinessActions::PayOwedWages().notice, BusinessActions::NoWagesOwed);
}

TEST_F(StaffTest, TheStrugglePeriodPaysNoWagesDoublesManagersAndEndsAfterAYear) {
    Member(10, 6000, 40);
    SetCash(0);
    Staffs().PayOutWages();
    ASSERT_TRUE(Staffs().Unpaid);
    Staffs().FreePaidOneYear();
    EXPECT_FALSE(Staffs().Unpaid);
    Staffs().PayOutWages();
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(Staffs().Unpaid);
    // The period lasts 365 daily calls: it is still on after 364 and over after one more.
    for (int day = 0; day < 364; ++day) Staffs().ReduceBuffDay();
    EXPECT_TRUE(Staffs().OnStruggleBuff);
    Staffs().ReduceBuffDay();
    EXPECT_FALSE(Staffs().OnStruggleBuff);
    Staffs().SaveData();
    EXPECT_FALSE(Data().GetAdsData().HasUnlockStruggleBuff);
    EXPECT_EQ(Data().GetStaffData().BuffRemainDay, 0);
}

TEST_F(StaffTest, LegendStaffGetARaiseOfTheirStartingSalaryEveryYear) {
    Friend legend;
    legend.Id = 200;
    Staffs().InviteStaff(StaffManager::NewStaff(legend));
    Member(10, 1000);
    Staffs().IncreaseSalary();
    EXPECT_EQ(Staffs().GetStaff(200)->Salary, 5500);
    Staffs().IncreaseSalary();
    // The raise is a tenth of the starting 5000, so 500 each time. The result is 6000, not the
    // 6050 that a tenth of 5500 would give.
    EXPECT_EQ(Staffs().GetStaff(200)->Salary, 6000);
    EXPECT_EQ(Staffs().GetStaff(10)->Salary, 1000);
    EXPECT_EQ(Staffs().GetLegendStaffNum(), 1);
}

TEST_F(StaffTest, DismissingAnOrdinaryMemberReturnsThePersonToRecruitmentALegendNot) {
    auto& invites = InviteManager::Instance();
    GameSetup::RunStep("InviteManager");
    // The pool is emptied after the step has loaded it, so a size of 1 further down can only mean
    // the returned member.
    invites.PersonConfigs->clear();
    Friend legend;
    legend.Id = 200;
    Staffs().InviteStaff(StaffManager::NewStaff(legend));
    Member(10, 1000);
    Staffs().AppointStaff(1, 10);
    ASSERT_TRUE(BusinessActions::DismissStaff(10).ok);
    ASSERT_TRUE(BusinessActions::DismissStaff(200).ok);
    ASSERT_EQ(invites.PersonConfigs->size(), 1u);  // back in the recruitment pool
    EXPECT_EQ(invites.PersonConfigs->front().Id, 10);
    EXPECT_FALSE(Staffs().GetManagerStaff(1));
    EXPECT_EQ(BusinessActions::DismissStaff(10).notice, BusinessActions::NoSuchStaff);
}

TEST_F(StaffTest, AssigningChecksTheMemberAndWhatItIsPutInChargeOf) {
    Random::Script({0, 0, 0, 25000, 0, 0, 1, 25000});
    GameSetup::RunStep("ProjectManager");
    Member(10, 1000, 30);
    Member(11, 1000, 50);
    Member(12, 1000, 50);
    // The first argument is the post and the second the staff id. Both use numbers such as 10 and
    // 11 in this test, so take care not to swap them.
    EXPECT_EQ(BusinessActions::AssignManager(10, 99).notice, BusinessActions::NoSuchStaff);
    EXPECT_EQ(BusinessActions::AssignManager(12, 10).notice, BusinessActions::NothingToManage);  // slot 2 is locked
    ASSERT_TRUE(BusinessActions::AssignManager(11, 10).ok);  // project slot 1
    EXPECT_EQ(BusinessActions::AssignManager(11, 11).notice, BusinessActions::AlreadyManaged);
    EXPECT_EQ(BusinessActions::AssignManager(10, 10).notice, BusinessActions::StaffBusy);
    EXPECT_EQ(BusinessActions::AssignManager(777, 12).notice, BusinessActions::NothingToManage);
    EXPECT_EQ(BusinessActions::RemoveManager(10).notice, BusinessActions::NoManager);
    // Freeing the post makes member 10 idle again, so the chooser below sees all three members.
    ASSERT_TRUE(BusinessActions::RemoveManager(11).ok);
    // the chooser: idle members, best will power first, hiring order among equals
    std::vector<std::int32_t> order;
    for (const auto& s : BusinessActions::ChooserStaff(DistrubuteType::Project)) order.push_back(s.Id);
    EXPECT_EQ(order, (std::vector<std::int32_t>{11, 12, 10}));
}

TEST_F(StaffTest, HiringGoesThroughTheCandidateList) {
    EXPECT_EQ(BusinessActions::HireCandidate(InviteType::Net, 0).notice, BusinessActions::NoCandidates);
    auto& invites = InviteManager::Instance();
    GameSetup::RunStep("InviteManager");
    InviteResult found;
    found.InvitePerson = std::vector<Person>{InviteManager::MakePerson(10), InviteManager::MakePerson(11)};
    invites.InviteDic->Set(InviteType::Net, found);
    EXPECT_EQ(BusinessActions::HireCandidate(InviteType::Advitise, 0).notice, BusinessActions::NoCandidates);
    EXPECT_EQ(BusinessActions::HireCandidate(InviteType::Net, 2).notice, BusinessActions::NoSuchCandidate);
    // The index counts from 0, so 1 picks person 11, and 2 was out of range for two candidates.
    // Hiring removes the whole entry for that channel, which drops the other candidate too.
    ASSERT_TRUE(BusinessActions::HireCandidate(InviteType::Net, 1).ok);
    ASSERT_TRUE(Staffs().MyStaff);
    ASSERT_EQ(Staffs().MyStaff->size(), 1u);
    EXPECT_EQ(Staffs().MyStaff->front().Id, 11);
    EXPECT_FALSE(invites.InviteDic->ContainsKey(InviteType::Net));
}

}  // namespace
