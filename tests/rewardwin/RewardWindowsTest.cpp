// The reward windows as a player uses them: opened as their buttons open them, claimed or closed with a
// tap, and what the stored game, the clock and the screen show afterwards.
#include <functional>

#include "business/StaffManager.h"
#include "people/FriendManager.h"
#include "people/InviteManager.h"
#include "people/RewardActions.h"
#include "screens/WindowRegistry.h"
#include "screens/main/NumberText.h"
#include "screens/people/UI_UIGetNewFriends.h"
#include "screens/rewards/UI_CompAdsGetLegendPerson.h"
#include "screens/rewards/UI_UIADSCash.h"
#include "screens/rewards/UI_UIADSGetItem.h"
#include "screens/rewards/UI_UIADSTimeSand.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_Places_7.h"
#include "screens/trade/UI_UIResearch.h"
#include "screens/trade/UI_UIResearch2.h"
#include "tests/rewardwin/RewardWorld.h"
#include "trade/ItemManager.h"
#include "ui/Controller.h"

namespace reward_test {
namespace {

using Rewards = RewardWorld;

// Read afresh from the stored data at each call, as are Sand, Power and Ads, so the same function
// can be called before and after a tap to measure what changed.
std::int64_t Money() { return DataController::inst().getUserData().Cash; }
std::int64_t Sand() { return DataController::inst().getUserData().TimeSand; }
std::int64_t Power() { return DataController::inst().getUserData().Power; }
// Returned by value: changing the result does nothing to the game until it is handed back through
// SetAdsData.
AdsData Ads() { return DataController::inst().GetAdsData(); }

// One row per reward window, shared by the claim, close and clock tests. The gain is an exact
// difference; an unlock counts as 1 because its flag is widened to a number and goes from 0 to 1.
struct RewardCase {
    const char* windowClass;
    const char* shownGain;                  // the gain the window shows (n58), empty for none checked
    std::function<std::int64_t()> measure;  // what the reward changes
    std::int64_t gain;
};

// The gains hold for the first claim of a run only. The time sand row expects 100, but a second
// claim in the same run would pay 125, so a test that checks these amounts may claim each row just
// once.
const RewardCase kRewards[] = {
    {"UI_UIADSCash", "+3,100", Money, 3100},  // MaxCash 5000: 5000 / 50 + 3000
    {"UI_UIADSTimeSand", "+100", Sand, 100},
    {"UI_UIADSPower", "+5", Power, 5},
    {"UI_UIADSSellPrice", "", [] { return std::int64_t{Ads().HasUnlockSellBuff}; }, 1},
    {"UI_UIADSTimeSpeedUp", "", [] { return std::int64_t{Ads().HasUnlockSpeedUp}; }, 1},
    {"UI_UIADSUnlockStruggleBuff", "", [] { return std::int64_t{StaffManager::Instance().OnStruggleBuff}; }, 1},
};

// The rows run one after another in the same game, so each must leave the screen and the clock
// free for the next one.
TEST_F(Rewards, EveryRewardWindowPaysAtTheTapThenClosesAndLetsTheClockGo) {
    for (const RewardCase& c : kRewards) {
        SCOPED_TRACE(c.windowClass);
        const std::int64_t before = c.measure();
        ASSERT_TRUE(WindowRegistry::Game().Open(c.windowClass));
        GComponent* w = Window(c.windowClass);
        // Ends the whole test on failure, since the lines below use the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Held());
        // Tests the first character: an empty string starts with the terminator, so the rows
        // without a shown gain skip the check.
        if (*c.shownGain) {
            EXPECT_EQ(w->GetChild("n58")->Text(), c.shownGain);
        }
        Shot(std::string("open-") + c.windowClass);
        Tap(w->GetChild("n59"));
        EXPECT_EQ(c.measure(), before + c.gain);
        // Looked up again by name, because w must not be used once the claim has closed its
        // window.
        EXPECT_EQ(Window(c.windowClass), nullptr);
        EXPECT_FALSE(Held());
        EXPECT_EQ(Notice(), "");
    }
}

TEST_F(Rewards, ClosingARewardWindowGrantsNothingAndLetsTheClockGo) {
    for (const RewardCase& c : kRewards) {
        SCOPED_TRACE(c.windowClass);
        // Read before the window opens, so a reward paid by the opening itself would show as a
        // difference too, not just one paid by the closing tap.
        const std::int64_t before = c.measure();
        ASSERT_TRUE(WindowRegistry::Game().Open(c.windowClass));
        Tap(Window(c.windowClass)->GetChild("n55"));
        EXPECT_EQ(c.measure(), before);
        EXPECT_EQ(Window(c.windowClass), nullptr);
        EXPECT_FALSE(Held());
    }
}

// The hold on the clock is a single flag, not a count. A window that cleared it on closing without
// regard to its earlier state would restart the clock under the window that set it, whether it is
// left by n55 (close) or by n59 (claim).
TEST_F(Rewards, ARewardOpenedOverAnotherModalWindowLeavesThatWindowsHoldOnTheClock) {
    for (const RewardCase& c : kRewards) {
        for (const char* button : {"n55", "n59"}) {
            SCOPED_TRACE(std::string(c.windowClass) + " " + button);
            TimeController::Instance().TempPause = true;  // a friend's window, say, holds the clock
            ASSERT_TRUE(WindowRegistry::Game().Open(c.windowClass));
            Tap(Window(c.windowClass)->GetChild(button));
            EXPECT_TRUE(Held());
        }
    }
}

TEST_F(Rewards, AnUnlockAlreadyOwnedIsRefusedWithItsNoticeAndTheWindowStaysOpen) {
    const std::pair<const char*, TextRef> cases[] = {{"UI_UIADSSellPrice", RewardActions::SellBonusOwned},
                                                     {"UI_UIADSTimeSpeedUp", RewardActions::SpeedUpOwned}};
    for (const auto& [windowClass, notice] : cases) {
        SCOPED_TRACE(windowClass);
        // The first round takes the unlock and closes the window; the second meets the unlock
        // already owned, which is the refusal under test.
        ASSERT_TRUE(WindowRegistry::Game().Open(windowClass));
        Tap(Window(windowClass)->GetChild("n59"));
        ASSERT_TRUE(WindowRegistry::Game().Open(windowClass));
        Tap(Window(windowClass)->GetChild("n59"));
        EXPECT_EQ(Notice(), notice);
        CloseNotice();
        ASSERT_NE(Window(windowClass), nullptr);
        EXPECT_TRUE(Held());  // the window under the notice still holds the clock
        // Closing by hand ends the hold, so the next case starts with the clock running.
        Tap(Window(windowClass)->GetChild("n55"));
        EXPECT_FALSE(Held());
    }
}

// ---- cash: the five-minute wait ---------------------------------------------------------------------------

TEST_F(Rewards, TheCashWindowCountsTheWaitDownEachSecondWithItsButtonGreyed) {
    ASSERT_TRUE(WindowRegistry::Game().Open("UI_UIADSCash"));
    Tap(Window("UI_UIADSCash")->GetChild("n59"));  // claimed at 12:00:00
    // Taken after the first claim, so it is the baseline for both the refused click and the second
    // payment.
    const std::int64_t cash = Cash();

    ASSERT_TRUE(WindowRegistry::Game().Open("UI_UIADSCash"));
    auto* w = dynamic_cast<UI_UIADSCash*>(Window("UI_UIADSCash"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_c1->SelectedIndex(), 1);
    // No Wait separates the claim from this opening, so the full 300 seconds are still to go.
    EXPECT_EQ(w->m_n61->Text(), "5:00");
    Wait(1);
    EXPECT_EQ(w->m_n61->Text(), "4:59");
    EXPECT_TRUE(w->m_n59->Grayed());
    GRoot::inst().Layout();
    GRoot::inst().Click(w->m_n59);  // a greyed button takes no tap
    Frames();
    EXPECT_EQ(Cash(), cash);
    Shot("cash-cooldown");

    // With the second already waited this makes 295 of 300, which leaves 0:05; the next five reach
    // zero exactly.
    Wait(294);  // 12:04:55
    EXPECT_EQ(w->m_n61->Text(), "0:05");
    EXPECT_EQ(w->m_c1->SelectedIndex(), 1);
    Wait(5);  // 12:05:00: ready again without reopening
    EXPECT_EQ(w->m_c1->SelectedIndex(), 0);
    EXPECT_FALSE(w->m_n59->Grayed());
    EXPECT_TRUE(w->m_n59->Touchable());
    // Worked out again from the present MaxCash, in case the first claim raised it. The division
    // drops the remainder: 5000 and 5049 both add 100.
    const std::int64_t gain = 3000 + Data().getUserData().MaxCash / 50;
    EXPECT_EQ(w->m_n58->Text(), "+" + NumberText::Grouped(gain));
    Tap(w->m_n59);
    EXPECT_EQ(Cash(), cash + gain);
}

TEST_F(Rewards, AClosedCashWindowLeavesNoCountdownRunning) {
    AdsData ads = Ads();
    // Puts the window into its wait without a claim, so the countdown is the one thing the opening
    // adds to the scheduler.
    ads.LastCashAdTime = DateTime::Now();
    Data().SetAdsData(ads);
    const std::size_t idle = Scheduler::Instance().Pending();
    ASSERT_TRUE(WindowRegistry::Game().Open("UI_UIADSCash"));
    EXPECT_EQ(Scheduler::Instance().Pending(), idle + 1);
    Tap(Window("UI_UIADSCash")->GetChild("n55"));
    // Two seconds give a countdown that is still alive the chance to tick and schedule itself
    // again, which the count below would then show.
    Wait(2);
    EXPECT_EQ(Scheduler::Instance().Pending(), idle);
}

// ---- time sand: where it was opened from ------------------------------------------------------------------

TEST_F(Rewards, TimeSandGrowsEachTimeAndTheSixthOpeningShowsTheRegularsNote) {
    // Each claim adds 25 to the next gain: the sixth is 100 + 5 * 25 = 225, and from there on page
    // 1 is shown.
    const std::pair<const char*, int> openings[] = {{"+100", 0}, {"+125", 0}, {"+150", 0}, {"+175", 0},
                                                    {"+200", 0}, {"+225", 1}, {"+250", 1}};
    for (const auto& [gain, page] : openings) {
        SCOPED_TRACE(gain);
        ASSERT_TRUE(WindowRegistry::Game().Open("UI_UIADSTimeSand"));
        auto* w = dynamic_cast<UI_UIADSTimeSand*>(Window("UI_UIADSTimeSand"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_n58->Text(), gain);
        EXPECT_EQ(w->m_c1->SelectedIndex(), page);
        if (page == 1) Shot("time-sand-regular");
        Tap(w->m_n59);
    }
    // The sum, 1225, ties the amounts shown to the amounts paid; it relies on the run starting
    // with no time sand.
    EXPECT_EQ(Sand(), 100 + 125 + 150 + 175 + 200 + 225 + 250);
}

TEST_F(Rewards, FromTheResearchAndTrainingScreensTheScreenShowsTheNewTotalAndTheClockIsLeftAlone) {
    auto* research = TradeKit::Open<UI_UIResearch>(UI_UIResearch::ScreenName);
    auto* training = TradeKit::Open<UI_UIResearch2>(UI_UIResearch2::ScreenName);
    const std::pair<std::int32_t, std::function<std::string()>> forms[] = {
        {TradeKit::TimeSandAdInResearch, [&] { return research->m_n74->Text(); }},
        {TradeKit::TimeSandAdInStrengthPerson, [&] { return training->m_n90->Text(); }},
    };
    // The form passed as the argument names the screen the window was opened from. With it the
    // window neither takes nor releases the clock, so both states of the flag are tried.
    for (const auto& [form, shown] : forms) {
        SCOPED_TRACE(form);
        for (bool held : {false, true}) {
            TimeController::Instance().TempPause = held;  // whatever holds the clock keeps holding it
            ASSERT_TRUE(WindowRegistry::Game().Open("UI_UIADSTimeSand", {form}));
            EXPECT_EQ(Held(), held);
            Tap(Window("UI_UIADSTimeSand")->GetChild("n59"));
            EXPECT_EQ(Held(), held);
            // Searches for the bare digits, so the screen may put other text around the total but
            // no separators inside it.
            EXPECT_NE(shown().find(std::to_string(Sand())), std::string::npos) << shown();
        }
    }
}

// ---- the item reward -----------------------------------------------------------------------------------------

TEST_F(Rewards, ANewItemOpensItsWindowWhichTakesTheClockOverUntilItIsTaken) {
    auto& items = ItemManager::Instance();
    const std::size_t owned = (*items.ItemList).size();
    ASSERT_TRUE(WindowRegistry::Game().Open("UI_UIADSItem"));
    Tap(Window("UI_UIADSItem")->GetChild("n59"));
    EXPECT_EQ(Window("UI_UIADSItem"), nullptr);
    ASSERT_EQ((*items.ItemList).size(), owned + 1);
    auto* got = dynamic_cast<UI_UIADSGetItem*>(Window("UI_UIADSGetItem"));
    ASSERT_NE(got, nullptr);
    // A new item is appended to the list, so the last entry is the one just won.
    EXPECT_EQ(got->m_n67->Text(), ConfigManager::GetItemConfig((*items.ItemList).back().Id).Name);
    // The first window has closed by now, so this hold belongs to the item window and ends with
    // its own button.
    EXPECT_TRUE(Held());
    Shot("item-got");
    Tap(got->m_n68);
    EXPECT_EQ(Window("UI_UIADSGetItem"), nullptr);
    EXPECT_FALSE(Held());
}

TEST_F(Rewards, AnItemAlreadyOwnedOpensTheAlreadyOwnedNoticeWhichReleasesTheClock) {
    // Every item owned: whatever is drawn is owned already.
    for (const ItemConfig& item : ConfigManager::Instance().config.ItemConfigs) ItemManager::Instance().AddItem(item.Id);
    // Read after the items are added, so that only the 20 paid in place of the duplicate item is
    // measured.
    const std::int64_t sand = Sand();
    ASSERT_TRUE(WindowRegistry::Game().Open("UI_UIADSItem"));
    Tap(Window("UI_UIADSItem")->GetChild("n59"));
    GComponent* again = Window("UI_UIReappearItemOrResearch");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Sand(), sand + 20);
    EXPECT_TRUE(Held());
    Tap(again->GetChild("n96"));
    EXPECT_FALSE(Held());
}

// ---- the legend person of the places page ------------------------------------------------------------------

TEST_F(Rewards, TheLegendPersonIsEarnedWithOneTapAndClaimedWithASecondFiveTimesARun) {
    auto* places = UI_Places_7::CreateInstance();
    places->name = "m_UI_Places_7";
    places->Init();
    places->ShowUI();
    Frames();
    UI_CompAdsGetLegendPerson* entry = places->m_n328;
    auto& friends = FriendManager::Instance();
    // The same entry is used in each round: a claim has to bring it back to its first page, or the
    // next round fails at its opening checks.
    for (int won = 0; won < InviteManager::MaxAdLegendPersons; ++won) {
        SCOPED_TRACE(won);
        EXPECT_EQ(places->m_c4->SelectedIndex(), 0);
        EXPECT_EQ(entry->m_c1->SelectedIndex(), 0);
        EXPECT_EQ(entry->m_c2->SelectedIndex(), 0);
        // The list may not exist before the first friend is made; that counts as zero.
        const std::size_t before = friends.FriendList ? friends.FriendList->size() : 0;
        Tap(entry);
        EXPECT_EQ(entry->m_c2->SelectedIndex(), 1);  // earned, not yet claimed
        if (won == 0) Shot("legend-earned");
        Tap(entry);
        ASSERT_NE(friends.FriendList, std::nullopt);
        EXPECT_EQ(friends.FriendList->size(), before + 1);
        auto* met = dynamic_cast<GComponent*>(GRoot::inst().GetChild("m_UI_UIGetNewFriends"));
        ASSERT_NE(met, nullptr);
        // Removed directly so that the new friend's window does not lie over the entry when the
        // next round taps it.
        met->RemoveUI();
        Frames();
    }
    // Once the last allowed person is claimed, both the page and the entry switch over instead of
    // offering another round.
    EXPECT_EQ(places->m_c4->SelectedIndex(), 1);
    EXPECT_EQ(entry->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(Ads().InviteLegendPersonTimes, InviteManager::MaxAdLegendPersons);
}

}  // namespace
}  // namespace reward_test
