#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "people/GuideManager.h"
#include "tests/trade/RecordingWindowFactory.h"
#include "game/GameSetup.h"

namespace {

using Log = std::vector<std::string>;

// The recording factory logs a "create" and a "show" line per window and keeps the windows in
// made, in order of creation. It has to be set after ResetAll, which drops the center that holds
// it.
class PopupQueue : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        factory = std::make_shared<RecordingWindowFactory>();
        center().SetWindowFactory(factory);
    }
    void TearDown() override {
        Singletons::ResetAll();
    }
    static UIEventCenter& center() { return UIEventCenter::Instance(); }
    static bool paused() { return TimeController::Instance().TempPause; }
    static void wait(double ms) { Scheduler::Instance().Advance(ms / 1000.0); }
    // Keeps the lines that begin with "show " and cuts those five characters, so "show
    // UI_UINewsPaper" gives "UI_UINewsPaper" and the "create" lines drop out.
    Log shown() const {
        Log out;
        for (const auto& line : factory->log)
            if (line.rfind("show ", 0) == 0) out.push_back(line.substr(5));
        return out;
    }

    std::shared_ptr<RecordingWindowFactory> factory;
    // A guide running, as the guide manager keeps it.
    static void Guiding(GuideType type) {
        // Written straight into the manager instead of starting the guide, so the test queues the
        // guide's pages itself. Clearing first leaves a single guide running.
        auto& guides = GuideManager::Instance().GuideDic;
        guides.clear();
        guides[type] = true;
    }
};

TEST_F(PopupQueue, ShowsByPriorityOneAtATimeAndHoldsTheClockUntilEmpty) {
    center().ShowQuarterReport();
    center().ShowNewsPaper();  // same day step, lower type: comes first
    // Creation follows the order of the calls; the priority only shows later, in the "show" lines.
    EXPECT_EQ(factory->log, (Log{"create UI_UIQuarterReport", "create UI_UINewsPaper"}));
    EXPECT_TRUE(center().ReadyToShow);
    wait(49);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(paused());
    // 49 + 2 = 51 ms, just past the 50 ms step. The clock is held from the moment a window is
    // shown, not from when it is queued.
    wait(2);
    EXPECT_EQ(shown(), (Log{"UI_UINewsPaper"}));
    EXPECT_TRUE(paused());

    center().CloseWindowCallBack(UIWindowType::NewPaper);
    // No wait in between: closing a window shows the next one at once.
    EXPECT_EQ(shown(), (Log{"UI_UINewsPaper", "UI_UIQuarterReport"}));
    center().ShowPrestigeLevelUp(3);  // arrives while the report is on screen
    wait(1000);
    EXPECT_EQ(shown().size(), 2u);  // nothing covers the report
    EXPECT_TRUE(paused());

    center().CloseWindowCallBack(UIWindowType::QuarterReport);
    EXPECT_EQ(shown().back(), "UI_UIPrestigeLevelUp");
    EXPECT_EQ(factory->made.back()->args, (UIWindowArgs{3}));
    center().CloseWindowCallBack(UIWindowType::PrestigeLevelUp);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(center().ReadyToShow);
    EXPECT_FALSE(center().HasNextUIToShow());
    // Closing, queueing and waiting must not show a window a second time.
    for (const auto& w : factory->made) EXPECT_EQ(w->shown, 1) << w->windowClass;
}

TEST_F(PopupQueue, ALowerTypeQueuedLaterComesNextAndEqualTypesKeepArrivalOrder) {
    center().ShowGuideUI(GuideType::Shop, 0);
    wait(50);
    center().ShowUnlockItem(7);
    center().ShowReappearGet(5, true);
    center().ShowUnlockItem(8);
    center().CloseWindowCallBack(UIWindowType::GuideUI);
    // ReappearGet was queued after the first UnlockItem but has the lower type, so it is the one
    // on screen here.
    center().CloseWindowCallBack(UIWindowType::ReappearGet);
    // Removes one entry of the type, not both: the second UnlockItem still comes up.
    center().CloseWindowCallBack(UIWindowType::UnlockItem);
    EXPECT_EQ(shown(), (Log{"UI_UIGuideShop", "UI_UIReappearItemOrResearch", "UI_UIUnlockItem", "UI_UIUnlockItem"}));
    EXPECT_EQ(factory->made[1]->args, (UIWindowArgs{7}));
    // The flag travels as a number in the window's arguments, true as 1.
    EXPECT_EQ(factory->made[2]->args, (UIWindowArgs{5, 1}));
    EXPECT_EQ(factory->made[3]->args, (UIWindowArgs{8}));
}

TEST_F(PopupQueue, ABlockingWindowDelaysTheQueueToTheNextPollAfterItCloses) {
    center().OnShowingUI = true;  // the settlement window is open
    center().ShowSettleNotice(1);
    wait(2100);  // polls fell at 0.55, 1.05, 1.55 and 2.05 s
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(paused());
    // Clearing the flag shows nothing by itself; it is read at the next poll. 2100 + 440 = 2540 ms
    // is still before that poll, and 20 ms more passes it.
    center().OnShowingUI = false;
    wait(440);  // the next poll is due at 2.55 s
    EXPECT_TRUE(shown().empty());
    wait(20);
    EXPECT_EQ(shown(), (Log{"UI_UISettleNotice"}));
    EXPECT_TRUE(paused());
    EXPECT_EQ(Scheduler::Instance().Pending(), 0u);  // polling stopped
}

TEST_F(PopupQueue, GuideTypeWithoutAWindowQueuesNothing) {
    // A type with no window gives null and starts no display cycle, while a known type hands back
    // the window it queued.
    EXPECT_EQ(center().ShowGuideUI(static_cast<GuideType>(9), 0), nullptr);
    EXPECT_FALSE(center().HasNextUIToShow());
    EXPECT_FALSE(center().ReadyToShow);
    EXPECT_TRUE(factory->log.empty());
    EXPECT_NE(center().ShowGuideUI(GuideType::Research, 2), nullptr);
    EXPECT_EQ(factory->log, (Log{"create UI_UIGuideResearch"}));
}

// A guide's page built again (another language): the new window takes the old one's place in the queue,
// on screen if the old one was, and the queue and the clock go on as before; a window the queue does not
// hold is left alone.
TEST_F(PopupQueue, AGuidePageBuiltAgainTakesItsPlaceInTheQueue) {
    Guiding(GuideType::Shop);
    const auto page = center().ShowGuideUI(GuideType::Shop, 4);
    wait(50);
    center().ShowNewsPaper();  // waits behind the page
    const bool held = paused();
    factory->log.clear();
    const auto again = center().RebuildGuideUI(GuideType::Shop, 4, page);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(factory->log, (Log{"create UI_UIGuideShop", "show UI_UIGuideShop"}));
    EXPECT_EQ(factory->made.back()->args, (UIWindowArgs{4}));
    EXPECT_EQ(center().WindowDic[UIWindowType::GuideUI], (std::vector<std::shared_ptr<UIWindow>>{again}));
    EXPECT_EQ(paused(), held);
    wait(600);
    EXPECT_EQ(shown(), (Log{"UI_UIGuideShop"})) << "the new page is not shown twice, the newspaper still waits";
    center().CloseWindowCallBack(UIWindowType::GuideUI);
    EXPECT_EQ(shown(), (Log{"UI_UIGuideShop", "UI_UINewsPaper"}));

    factory->log.clear();
    EXPECT_EQ(center().RebuildGuideUI(GuideType::Shop, 4, page), nullptr);  // no longer queued
    EXPECT_EQ(center().RebuildGuideUI(GuideType::Shop, 4, nullptr), nullptr);
    EXPECT_TRUE(factory->log.empty());
}

TEST_F(PopupQueue, GuidesInProgressChangeWhoHoldsTheClock) {
    // The shop guide lets the clock run under its pages; a newspaper that comes up when a page is
    // passed holds it until it is closed and the guide's next page is back.
    Guiding(GuideType::Shop);
    center().ShowGuideUI(GuideType::Shop, 4);
    wait(50);
    EXPECT_EQ(shown(), (Log{"UI_UIGuideShop"}));
    EXPECT_FALSE(paused());
    center().ShowNewsPaper();  // the month ends under the page
    wait(50);
    EXPECT_FALSE(paused());
    center().CloseWindowCallBack(UIWindowType::GuideUI);  // the page is passed, as NextGuide does
    // The newspaper is already waiting when page 5 is queued, so it comes up first and the page
    // has to wait for its closing.
    center().ShowGuideUI(GuideType::Shop, 5);
    wait(50);
    EXPECT_EQ(shown(), (Log{"UI_UIGuideShop", "UI_UINewsPaper"}));
    EXPECT_TRUE(paused());
    center().CloseWindowCallBack(UIWindowType::NewPaper);
    EXPECT_EQ(shown(), (Log{"UI_UIGuideShop", "UI_UINewsPaper", "UI_UIGuideShop"}));
    // The pause follows the window on top: it was set for the newspaper and is released when the
    // guide's page returns.
    EXPECT_FALSE(paused());
    center().CloseWindowCallBack(UIWindowType::GuideUI);
    // Alone, too: the newspaper holds the clock and its closing releases it.
    center().ShowNewsPaper();
    wait(50);
    EXPECT_TRUE(paused());
    center().CloseWindowCallBack(UIWindowType::NewPaper);
    EXPECT_FALSE(paused());

    Guiding(GuideType::Research);  // closing the last window keeps the research guide's pause
    center().ShowAddResearch(1002);
    wait(50);
    EXPECT_TRUE(paused());
    center().CloseWindowCallBack(UIWindowType::AddResearch);
    EXPECT_TRUE(paused());
    // The cycle has ended although the clock is still held, so TempPause alone does not tell
    // whether a window is waiting.
    EXPECT_FALSE(center().ReadyToShow);
}

TEST_F(PopupQueue, ClosingATypeWithNothingQueuedGoesOnWithoutShowingTwice) {
    center().ShowNewsPaper();
    wait(50);
    center().CloseWindowCallBack(UIWindowType::FreeFriend);  // nothing of that type: removes nothing
    // The newspaper is still first in the queue and already on screen; showing it again would add
    // a second line here.
    EXPECT_EQ(shown(), (Log{"UI_UINewsPaper"}));
    EXPECT_TRUE(center().ReadyToShow);
    center().CloseWindowCallBack(UIWindowType::NewPaper);
    EXPECT_FALSE(paused());
}

TEST_F(PopupQueue, KeepsWorkingInTheNextRunAfterClearAllUnderAPoll) {
    center().OnShowingUI = true;
    center().ShowQuarterReport();
    wait(600);  // a display step is polling
    center().ClearAll();
    center().OnShowingUI = false;
    // ClearAll empties the queue but leaves the pending poll. Polls fall at 550 and 1050 ms, so
    // 600 + 500 = 1100 ms takes in the one that ends the cycle.
    wait(500);  // the poll finds the queue empty and ends the cycle
    EXPECT_FALSE(center().ReadyToShow);
    EXPECT_TRUE(shown().empty());

    center().ShowNewsPaper();  // the next run
    wait(50);
    EXPECT_EQ(shown(), (Log{"UI_UINewsPaper"}));
    center().CloseWindowCallBack(UIWindowType::NewPaper);
    EXPECT_FALSE(paused());
}

TEST_F(PopupQueue, WithoutAFactoryNothingIsQueued) {
    center().SetWindowFactory(nullptr);
    center().ShowNewsPaper();
    EXPECT_FALSE(center().HasNextUIToShow());
    EXPECT_FALSE(center().ReadyToShow);
    // Shop does have a window, so here the null comes from the absent factory and not from the
    // type.
    EXPECT_EQ(center().ShowGuideUI(GuideType::Shop, 0), nullptr);
}

TEST(RefreshSignals, ClockStepsBecomeRefreshesInOrderAndAttachOnce) {
    Singletons::ResetAll();
    GameSetup::Install();
    auto& center = UIEventCenter::Instance();
    Log seen;
    // The lambda writes into the local log by reference, so it must not be raised once the test
    // has returned; the ResetAll at the end drops the signals first.
    auto watch = [&](Signal<>& s, const char* name) { s += [&seen, name] { seen.push_back(name); }; };
    watch(center.ReflashTime, "Time");
    watch(center.ReflashShopMyGoods, "ShopMyGoods");
    watch(center.ReflashSerachProjectBtn, "SerachProjectBtn");
    watch(center.ReflashDistrubute, "Distrubute");
    watch(center.ReflahsAsset, "Asset");
    watch(center.ReflashPlace, "Place");
    watch(center.ReflashUserResource, "UserResource");
    watch(center.ReflashShopGoods, "ShopGoods");
    watch(center.ReflashCompany, "Company");
    watch(center.ReflashPersonalInfo, "PersonalInfo");
    watch(center.ReflashUserInfo, "UserInfo");
    watch(center.OnTimeStateChange, "TimeState");
    center.Init();
    // A second Init must not attach again, or every name below would appear twice for one clock
    // event.
    center.Init();

    auto& clock = TimeController::Instance();
    clock.SpendOneDay.Raise();
    EXPECT_EQ(seen, (Log{"Time", "ShopMyGoods", "SerachProjectBtn", "Distrubute", "Asset", "Place", "UserResource"}));
    seen.clear();
    clock.SpendOneMonth.Raise();
    clock.SpendOneWeek.Raise();
    clock.SpendOneYear.Raise();
    clock.ChangeState(TimeState::OnPause);
    // The log is not cleared between the four events, so this is their refreshes joined in the
    // order raised, month before week. ShopMyGoods is refreshed here as well as every day.
    EXPECT_EQ(seen, (Log{"ShopGoods", "ShopMyGoods", "Company", "PersonalInfo", "UserInfo", "TimeState"}));

    std::string a, b;
    center.ReflashActionResult += [&](std::string x, std::string y) { a = x, b = y; };
    center.ReflashActionResult.Raise("关系", "+5");
    EXPECT_EQ(a + b, "关系+5");
    center.ClearAll();
    seen.clear();
    clock.SpendOneDay.Raise();
    center.ReflashActionResult.Raise("x", "y");
    // ClearAll has dropped the listeners, those with arguments too: a keeps its old text instead
    // of becoming "x".
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(a, "关系");
    EXPECT_TRUE(center.HasBlendTimeEvent);
    Singletons::ResetAll();
}

}  // namespace
