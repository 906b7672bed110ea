// The staff windows on the real package: the recruitment entries and the start of a recruitment, the
// choice of a candidate, the chooser that puts a member in charge, the member's card and dismissal, and
// paying owed wages.
#include "tests/bizscreens/BizScreens.h"

#include "business/BusinessActions.h"
#include "business/ProjectManager.h"
#include "business/StaffManager.h"
#include "people/InviteManager.h"
#include "screens/business/UI_CompNetHair.h"
#include "screens/business/UI_CompSendADS.h"
#include "screens/business/UI_InviteStaffInfo.h"
#include "screens/business/UI_ProjectItemDis.h"
#include "screens/business/UI_StaffIcon.h"
#include "screens/business/UI_StaffInfoItem.h"
#include "screens/business/UI_UIChoseStaff.h"
#include "screens/business/UI_UIContinuePayWages.h"
#include "screens/business/UI_UIDismissStaff.h"
#include "screens/business/UI_UIInviteStaff.h"
#include "screens/business/UI_UIStaffInfo.h"
#include "screens/business/UI_UIStaffInfoDetail.h"
#include "data/ExtensionFunction.h"
#include "screens/business/BusinessUi.h"

namespace biz_test {
namespace {

// Hiring and investing go through the real managers, so the windows under test read the same state
// that play would leave behind.
class StaffWindows : public BizScreens {
protected:
    static StaffManager& Staffs() { return StaffManager::Instance(); }
    // A member hired from the recruitment pool with these abilities.
    static const Staff& Hire(const char* name, std::int32_t mind, std::int32_t will, std::int32_t management) {
        // The staff count serves as the index, so each hire is built from a different configured
        // person: the first from entry 0, the second from entry 1. Past the last entry, at()
        // raises an error.
        Person p = InviteManager::MakePerson(ConfigManager::Instance().config.PersonConfigs.at(Staffs().MyStaff->size()));
        p.Name = name;
        p.Mind = mind;
        p.WillPower = will;
        p.Management = management;
        Staffs().InviteStaff(StaffManager::NewStaff(p));
        // This refers into the staff list itself. Tests that change the staff afterwards keep a
        // copy instead.
        return Staffs().MyStaff->back();
    }
    // A project in slot 0 to manage.
    static void ProjectInFirstSlot() {
        SetCash(10000000);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without a project. The macro also requires the helper to return void.
        ASSERT_TRUE(BusinessActions::InvestOffer(ProjectManager::Instance().FirstProject->Id));
    }
};

TEST_F(StaffWindows, RecruitmentEntryGoesFromOfferToDaysLeftToCandidates) {
    SetCash(1000000);
    auto* entry = UI_CompSendADS::CreateInstance();
    GRoot::inst().AddChild(entry);
    // Fill picks the page from the state of the recruitment: 0 for the offer, 1 while it runs, 2
    // when candidates wait. The test fills the entry again after each step before reading its
    // page.
    entry->Fill();
    EXPECT_EQ(entry->m_c1->SelectedIndex(), 0);
    Tap(entry);
    auto* offer = OnScreen<UI_UIInviteStaff>();
    ASSERT_NE(offer, nullptr);
    // Name, price and duration are taken from the configuration, so a change of balance there does
    // not break the test.
    const InviteConfig channel = ConfigManager::GetInviteConfig(InviteType::Advitise);
    EXPECT_EQ(offer->m_n69->Text(), "是否购买" + channel.Name + "业务");
    Shot("staff_invite_offer");
    const std::int64_t cash = Cash();
    Tap(offer->m_n72);
    EXPECT_EQ(offer->m_c1->SelectedIndex(), 1) << "started; the window stays";
    EXPECT_EQ(Cash(), cash - channel.CostCash);
    Tap(offer->m_n76);
    EXPECT_FALSE(TimeController::Instance().TempPause);

    entry->Fill();
    EXPECT_EQ(entry->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(entry->m_n318->Text(), std::to_string(channel.CostDay) + "天");
    Tap(entry);
    EXPECT_EQ(OnScreen<UI_UIInviteStaff>(), nullptr) << "a running recruitment opens nothing";

    // The clock runs one day past the channel's duration, 6 days for a channel of 5. Windows
    // queued in that time are closed so that the next tap reaches the entry.
    Days(channel.CostDay + 1);
    CloseQueuedBefore(UIWindowType::FreeFriend);
    entry->Fill();
    ASSERT_EQ(entry->m_c1->SelectedIndex(), 2);
    Tap(entry);
    auto* choice = OnScreen<UI_UIChoseStaff>();
    ASSERT_NE(choice, nullptr);
    ASSERT_GT(choice->m_n73->NumItems(), 0);
    // Confirm is tapped before a row is chosen and again afterwards. The first tap must hire
    // nobody and leave the window open for the second.
    Tap(choice->m_n68);
    EXPECT_TRUE(Staffs().MyStaff->empty()) << "nobody is hired without a choice";
    Tap(choice->m_n73->GetChildAt(0));
    EXPECT_EQ(choice->Selected(), 0);
    // Copied before the confirming tap, because hiring may change the pool the name comes from.
    const std::string chosen = *InviteManager::Instance().GetInvitePerson(InviteType::Advitise)->front().Name;
    EXPECT_EQ(choice->m_n72->Text(), chosen);
    Shot("staff_choose_candidate");
    Tap(choice->m_n68);
    ASSERT_EQ(Staffs().MyStaff->size(), 1u);
    EXPECT_EQ(*Staffs().MyStaff->front().Name, chosen);
    EXPECT_EQ(OnScreen<UI_UIChoseStaff>(), nullptr);
}

TEST_F(StaffWindows, StartingARecruitmentWithoutTheCashClosesWithTheNotice) {
    SetCash(0);
    auto* offer = BusinessUi::Create<UI_UIInviteStaff>();
    offer->Init(InviteType::Net);
    offer->ShowUI();
    Tap(offer->m_n72);
    EXPECT_EQ(OnScreen<UI_UIInviteStaff>(), nullptr);
    EXPECT_EQ(Notice(), "你当前的现金不足");
    // A start that fails for lack of cash must leave no entry behind, or the channel would count
    // as running.
    EXPECT_FALSE(InviteManager::Instance().InviteDic->ContainsKey(InviteType::Net));
    CloseNotice();
    // The offer is gone before the notice is, so closing the notice has to be what ends the pause.
    EXPECT_FALSE(TimeController::Instance().TempPause) << "the notice lets the clock go";
}

TEST_F(StaffWindows, ChooserForAProjectListsByWillPowerAndPreselectsTheBest) {
    ProjectInFirstSlot();
    // Will power runs 10, 70, 70, 80 in hiring order, which must list as 80, 70, 70, 10. The two
    // members with 70 test the tie: the later one has far more management, and that must not move
    // it ahead. The first has the highest mind and still comes last.
    Hire("甲", 90, 10, 10);
    Hire("乙", 10, 70, 10);
    Hire("丙", 10, 70, 90);
    Hire("丁", 10, 80, 10);
    // Place 10 is the manager's place of project slot 0, as the slot item filled below confirms.
    auto* chooser = UI_UIStaffInfo::Open(10, DistrubuteType::Project);
    Frames();
    ASSERT_EQ(chooser->Listed().size(), 4u);
    std::vector<std::string> order;
    for (const Staff& s : chooser->Listed()) order.push_back(*s.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"丁", "乙", "丙", "甲"})) << "equals keep their hiring order";
    EXPECT_EQ(chooser->Selected(), 0);
    EXPECT_EQ(chooser->m_n100->Text(), "您当前选择的是：丁");
    auto* first = dynamic_cast<UI_StaffInfoItem*>(chooser->m_n99->GetChildAt(0));
    EXPECT_EQ(first->m_n106->Text(), "80");
    EXPECT_EQ(first->m_c2->SelectedIndex(), 1);
    Shot("staff_chooser");
    Tap(chooser->m_n95);
    ASSERT_NE(Staffs().GetManagerStaff(10), nullptr);
    EXPECT_EQ(*Staffs().GetManagerStaff(10)->Name, "丁");
    EXPECT_EQ(OnScreen<UI_UIStaffInfo>(), nullptr);

    auto* slot = UI_ProjectItemDis::CreateInstance();
    GRoot::inst().AddChild(slot);
    slot->Fill(0);
    EXPECT_EQ(slot->m_c1->SelectedIndex(), 2);
    // The bonus is the manager's will power as a percentage, so 80 gives +80%.
    EXPECT_EQ(slot->m_n265->Text(), "+80%");
    // This tap takes the manager off the project, which leaves place 10 empty.
    Tap(slot->m_n286);
    EXPECT_EQ(Staffs().GetManagerStaff(10), nullptr);
    // The same item is filled again for another slot, so the texts slot 0 left in it must be
    // cleared.
    slot->Fill(1);  // the second slot is empty: no days left are shown
    EXPECT_EQ(slot->m_n276->Text(), "");
    EXPECT_FALSE(slot->m_n267->Visible());
}

TEST_F(StaffWindows, ChooserWithNobodyIdleConfirmsNothing) {
    ProjectInFirstSlot();
    auto* chooser = UI_UIStaffInfo::Open(10, DistrubuteType::Project);
    // An empty list has no first member to preselect. The confirm button then has nobody to
    // appoint, so the window stays open and no notice appears.
    EXPECT_EQ(chooser->m_n99->NumItems(), 0);
    EXPECT_EQ(chooser->m_n100->Text(), "");
    Tap(chooser->m_n95);
    EXPECT_NE(OnScreen<UI_UIStaffInfo>(), nullptr);
    EXPECT_EQ(Notice(), "");
}

TEST_F(StaffWindows, DismissingAManagerLeavesTheStallWithoutOne) {
    // A copy, because the dismissal removes the record and its id and number are still needed
    // afterwards.
    const Staff member = Hire("王建国", 60, 40, 30);
    Staffs().AppointStaff(1, member.Id);
    auto* icon = UI_StaffIcon::CreateInstance();
    GRoot::inst().AddChild(icon);
    // Looked up again because the copy was taken before the appointment; the icon's page depends
    // on the member being in charge.
    icon->Fill(*Staffs().GetStaff(member.Id));
    EXPECT_EQ(icon->m_c1->SelectedIndex(), 1);
    Tap(icon);
    auto* card = OnScreen<UI_UIStaffInfoDetail>("m_UI_UIStaffInfoDetail");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_n108->Text(), "编号：" + ExtensionFunction::GetStaffNumber(member.Num));
    Shot("staff_card");
    Tap(card->m_n103);
    EXPECT_FALSE(Staffs().IsStaffExist(member.Id));
    // The stall must lose its manager together with the record, or it would point to a member who
    // no longer exists.
    EXPECT_EQ(Staffs().GetManagerStaff(1), nullptr);
    auto* dismissed = OnScreen<UI_UIDismissStaff>();
    ASSERT_NE(dismissed, nullptr);
    EXPECT_TRUE(TimeController::Instance().TempPause) << "held until the notice is closed";
    Tap(dismissed->m_n69);
    EXPECT_FALSE(TimeController::Instance().TempPause);
}

TEST_F(StaffWindows, OwedWagesArePaidOrTheWindowSaysTheCashIsShort) {
    const Staff member = Hire("王建国", 60, 40, 30);
    // The flag is set on the stored record, since a change to the local copy would not reach the
    // staff list.
    Staffs().GetStaff(member.Id)->IsNewer = false;
    Staffs().Unpaid = true;
    const std::int32_t owed = Staffs().GetContinueWages();
    // The two cases sit on either side of the limit: with 3000 owed, 2999 is short and shows page
    // 2, while exactly 3000 pays and shows page 1. The short case has to come first, because it
    // leaves the wages unpaid for the second.
    for (auto [cash, page] : {std::pair{static_cast<std::int64_t>(owed) - 1, 2}, std::pair{static_cast<std::int64_t>(owed), 1}}) {
        SetCash(cash);
        auto* pay = BusinessUi::Create<UI_UIContinuePayWages>();
        pay->Init();
        pay->ShowUI();
        EXPECT_EQ(pay->m_n73->Var("Money"), NumberText::Grouped(owed));
        Tap(pay->m_n74);
        EXPECT_EQ(pay->m_c1->SelectedIndex(), page) << cash;
        EXPECT_EQ(Staffs().Unpaid, page != 1);
        if (page == 2) Shot("staff_wages_short");
        Tap(pay->m_n79);
    }
}

}  // namespace
}  // namespace biz_test
