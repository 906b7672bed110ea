// The project windows on the real package: the page's offers and search, investing, the own projects
// with collection, and the refusals, which show their notice and change nothing.
#include "tests/bizscreens/BizScreens.h"

#include "business/ProjectManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_ProjectOnItem.h"
#include "screens/business/UI_Projects_4.h"
#include "screens/business/UI_UIProjectGetEarnings.h"
#include "screens/business/UI_UIProjectOn.h"
#include "screens/business/UI_UIReflashProject.h"
#include "screens/business/UI_UISuccessInverst.h"
#include "screens/business/UI_UIUnlockProject.h"

namespace biz_test {
namespace {

// Plays the projects page by taps and compares what it shows with the ProjectManager's state. The
// page has two cards, m_n184 for the first offer and m_n185 for the second; one tap selects a card
// and a second, on its m_n159, invests. The window behind m_n152 lists the player's slots, where
// finished projects are collected and further slots bought. Windows opened on the way are closed
// before the page is used again.
class ProjectWindows : public BizScreens {
protected:
    // The base set-up starts the game whose offers the page shows, so it runs before the page is
    // made. The frames at the end lay the page out for the first tap.
    void SetUp() override {
        BizScreens::SetUp();
        page = UI_Projects_4::CreateInstance();
        page->name = "m_UI_Projects_4";
        page->ShowUI();
        page->Init();
        Frames();
    }
    static ProjectManager& Projects() { return ProjectManager::Instance(); }
    UI_Projects_4* page = nullptr;
};

TEST_F(ProjectWindows, PageShowsBothOffersAndNoneSelected) {
    const Project& first = *Projects().FirstProject;
    EXPECT_EQ(page->m_n184->m_n169->Text(), *first.Name);
    EXPECT_EQ(page->m_n184->m_n173->Text(), std::to_string(first.Earnings) + "%");
    EXPECT_EQ(page->m_n185->ProjectId(), Projects().SecondProject->Id);
    // The page's m_c1 holds the selected card: 0 for the first, 1 for the second, 2 for none.
    EXPECT_EQ(page->m_c1->SelectedIndex(), 2);
    EXPECT_EQ(page->m_c2->SelectedIndex(), 1);  // the offers were drawn today
    // Reads as free in 15 days, or now for 1 point of power.
    EXPECT_EQ(page->m_n155->Text(), "15天后或1");
    Shot("projects_page");
    Tap(page->m_n185);
    EXPECT_EQ(page->m_c1->SelectedIndex(), 1);
    // A card's own m_c1 counts differently from the page's: 0 is selected, 1 not selected, 2
    // invested.
    EXPECT_EQ(page->m_n184->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(page->m_n185->m_c1->SelectedIndex(), 0);
}

TEST_F(ProjectWindows, SearchTurnsFreeOnTheFifteenthDay) {
    // One day short of the fifteen: the countdown shows 1 and the search still has its price. m_c2
    // is 1 while it must be paid for and 0 once it is free.
    Days(14);
    EXPECT_EQ(page->m_n155->Text(), "1天后或1");
    EXPECT_EQ(page->m_c2->SelectedIndex(), 1);
    Days(1);
    EXPECT_EQ(page->m_c2->SelectedIndex(), 0);
    const std::int32_t before = Projects().FirstProject->Id;
    Tap(page->m_n151);
    EXPECT_EQ(page->m_c2->SelectedIndex(), 1) << "a new 15-day countdown";
    EXPECT_EQ(OnScreen<UI_UIReflashProject>(), nullptr) << "a free search opens no window";
    (void)before;
}

TEST_F(ProjectWindows, PaidSearchTakesOnePointOfPower) {
    const std::int32_t power = Data().getUserData().Power;
    // The search costs one point, so a game starting without power could not show the payment.
    ASSERT_GT(power, 0);
    Tap(page->m_n151);
    auto* search = OnScreen<UI_UIReflashProject>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(TimeController::Instance().TempPause);
    Shot("project_paid_search");
    Tap(search->m_n96);
    EXPECT_EQ(Data().getUserData().Power, power - 1);
    EXPECT_FALSE(TimeController::Instance().TempPause);
    EXPECT_EQ(OnScreen<UI_UIReflashProject>(), nullptr);
}

TEST_F(ProjectWindows, InvestingTakesThePriceAndMarksTheCard) {
    // A copy, so that the price and id compared below stay those of the offer as it stood before
    // investing.
    const Project offer = *Projects().FirstProject;
    // Ten above the price, so the 10 left over shows that exactly the price was taken.
    SetCash(offer.Price + 10);
    Tap(page->m_n184);
    Tap(page->m_n184->m_n159);
    EXPECT_EQ(Cash(), 10);
    EXPECT_TRUE(Projects().IsOnMyProject(offer.Id));
    EXPECT_EQ(page->m_n184->m_c1->SelectedIndex(), 2);
    auto* done = OnScreen<UI_UISuccessInverst>();
    ASSERT_NE(done, nullptr);
    // While this is set the queue puts no other window over this one; closing the window must
    // clear it, or queued windows would stay held back.
    EXPECT_TRUE(Center().OnShowingUI);
    Shot("project_success_invest");
    Tap(done);
    EXPECT_EQ(OnScreen<UI_UISuccessInverst>(), nullptr);
    EXPECT_FALSE(Center().OnShowingUI);
    // The invested card cannot be clicked into a selection or invested again.
    Tap(page->m_n184);
    EXPECT_EQ(page->m_c1->SelectedIndex(), 2);
}

TEST_F(ProjectWindows, RefusedInvestmentsShowTheirNoticeAndChangeNothing) {
    struct Case {
        const char* what;
        std::int64_t cash;
        bool slotsFull;
        const char* notice;
    };
    // The order matters: the first case needs its slots untouched, and the second fills them
    // without emptying them afterwards. Its large cash leaves the full slots as the one reason to
    // refuse.
    for (const Case& c : {Case{"short of cash", 10, false, "你当前的现金不足"}, Case{"no empty slot", 100000000, true, "项目数已达到上限"}}) {
        SCOPED_TRACE(c.what);
        if (c.slotsFull)
            for (auto& [slot, project] : *Projects().MyProject) {
                Project filler;
                // One id per slot, so slot 1 would hold project 90001 and the fillers differ from
                // each other.
                filler.Id = 90000 + slot;
                filler.RemainDay = 30;
                project = filler;
            }
        SetCash(c.cash);
        // A copy of the whole table, so that a change in any slot shows, not just the offer's
        // arrival.
        const auto slotsBefore = *Projects().MyProject;
        Tap(page->m_n184);
        Tap(page->m_n184->m_n159);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Cash(), c.cash);
        EXPECT_EQ(*Projects().MyProject, slotsBefore);
        EXPECT_EQ(OnScreen<UI_UISuccessInverst>(), nullptr);
        if (!c.slotsFull) Shot("project_notice");
        CloseNotice();
    }
}

TEST_F(ProjectWindows, OwnProjectsListOneItemPerSlotAndTheBuyItem) {
    for (int slots : {2, 3, 5}) {
        // Slots are added and not taken away, so the counts must rise from case to case. Cash is
        // refilled for each purchase, since every slot costs money.
        while (Projects().MaxProjectNum < slots) {
            SetCash(100000000);
            ASSERT_TRUE(Projects().UnlockProjectNum());
        }
        Tap(page->m_n152);
        auto* own = OnScreen<UI_UIProjectOn>("m_UI_UIProjectOn");
        ASSERT_NE(own, nullptr);
        // One extra item offers the next slot until there are five: 2 slots give 3 items, 3 give
        // 4, and 5 give 5 with nothing left to buy.
        EXPECT_EQ(own->m_n72->NumItems(), std::min(slots + 1, 5)) << slots << " slots";
        auto* last = dynamic_cast<UI_ProjectOnItem*>(own->m_n72->GetChildAt(own->m_n72->NumItems() - 1));
        ASSERT_NE(last, nullptr);
        // 2 marks the item that sells a slot, 0 an empty slot; a running project has 1.
        EXPECT_EQ(last->m_c1->SelectedIndex(), slots < 5 ? 2 : 0);
        // Closed here so that the next round opens a new list built for its own slot count.
        Tap(own->m_n69);
    }
}

TEST_F(ProjectWindows, FinishedProjectIsCollectedWithItsFixedCash) {
    const Project offer = *Projects().FirstProject;
    SetCash(offer.Price);
    Tap(page->m_n184);
    Tap(page->m_n184->m_n159);
    Tap(OnScreen<UI_UISuccessInverst>());
    Tap(page->m_n152);
    auto* own = OnScreen<UI_UIProjectOn>();
    ASSERT_NE(own, nullptr);
    auto* item = dynamic_cast<UI_ProjectOnItem*>(own->m_n72->GetChildAt(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_c1->SelectedIndex(), 1);
    EXPECT_TRUE(item->m_n84->Grayed()) << "a running project cannot be collected";
    Tap(own->m_n69);

    // Points at the project in the manager's own slot, so these changes reach the game. With one
    // day left, the single day passed below finishes it.
    Project* held = Projects().GetProject(offer.Id);
    held->RemainDay = 1;
    held->Risk = 0;
    Days(1);
    ASSERT_TRUE(Projects().GetProject(offer.Id)->HasFinish);
    // Read after the finish because the meaning changes: on an offer Earnings is a percentage, as
    // the card's "%" shows, and on a finished project it is an amount of cash.
    const std::int32_t earnings = Projects().GetProject(offer.Id)->Earnings;
    Tap(page->m_n152);
    // The earlier list was closed and freed, so the window and its item are both looked up anew.
    own = OnScreen<UI_UIProjectOn>();
    item = dynamic_cast<UI_ProjectOnItem*>(own->m_n72->GetChildAt(0));
    EXPECT_EQ(item->m_n77->Text(), "预计收益：" + NumberText::Grouped(earnings));
    EXPECT_FALSE(item->m_n84->Grayed());
    Shot("project_own_finished");
    const std::int64_t cash = Cash();
    Tap(item->m_n98);  // twice over, after the advertisement
    // Widened before doubling, since earnings above 1073741823 would overflow 32 bits.
    EXPECT_EQ(Cash(), cash + 2 * static_cast<std::int64_t>(earnings));
    auto* got = OnScreen<UI_UIProjectGetEarnings>();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->m_n93->Var("Money"), NumberText::Grouped(2 * static_cast<std::int64_t>(earnings)));
    Shot("project_earnings");
    // Collecting also takes the project out of its slot.
    EXPECT_FALSE(Projects().IsOnMyProject(offer.Id));
}

TEST_F(ProjectWindows, BuyingASlotWithoutTheCashKeepsTheWindowAndTheSlots) {
    Tap(page->m_n152);
    auto* own = OnScreen<UI_UIProjectOn>();
    // A new game has two slots at indexes 0 and 1, so the item that sells the next one is at index
    // 2.
    auto* buy = dynamic_cast<UI_ProjectOnItem*>(own->m_n72->GetChildAt(2));
    ASSERT_NE(buy, nullptr);
    Tap(buy->m_n93);
    auto* unlock = OnScreen<UI_UIUnlockProject>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->m_n97->Var("Money"), "500,000");
    Shot("project_unlock");
    // No cash is set in this test: it relies on a new game starting with less than the 500,000
    // asked.
    Tap(unlock->m_n100);
    EXPECT_EQ(Notice(), "你当前的现金不足");
    CloseNotice();
    EXPECT_TRUE(TimeController::Instance().TempPause) << "the list behind still holds the clock";
    EXPECT_NE(OnScreen<UI_UIUnlockProject>(), nullptr);
    EXPECT_EQ(Projects().MaxProjectNum, 2);
}

}  // namespace
}  // namespace biz_test
