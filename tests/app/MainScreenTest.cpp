// The main screen and the screens into and out of a run, on the real UI package and the whole game
// wiring, without a display: what a player's taps do to the screen and to the stored game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "business/BusinessActions.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "game/GameSetup.h"
#include "game/Language.h"
#include "game/StartActions.h"
#include "people/EventManager.h"
#include "people/GuideManager.h"
#include "platform/rules/Prefs.h"
#include "screens/OpenScreen.h"
#include "screens/WindowRegistry.h"
#include "screens/main/DesktopKeys.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/LanguageSwitch.h"
#include "screens/main/NumberText.h"
#include "screens/main/UI_BornMap_0.h"
#include "screens/main/UI_UICalendar01.h"
#include "screens/main/UI_UIMain.h"
#include "screens/main/UI_UINotice.h"
#include "screens/people/UI_PersonalEvent_9.h"
#include "screens/people/UI_UIGuideShop.h"
#include "screens/start/UI_UIOpeningStory.h"
#include "screens/start/UI_UISystemOptions.h"
#include "screens/start/UI_UICreateName.h"
#include "screens/start/UI_UITouXiang.h"
#include "tests/app/ScreenFixture.h"
#include "screens/UIHandle.h"
#include "ui/GList.h"
#include "ui/GTextField.h"
#include "VeltranePackage/UI_TouXiangKuangItem.h"

namespace {

class MainScreenTest : public ScreenFixture {
protected:
    // The base set-up goes first because it resets the singletons, so a record or clock started
    // before it would be thrown away. The window factory set last is taken off again by the base
    // TearDown, before its own reset.
    void SetUp() override {
        ScreenFixture::SetUp();
        GameSetup::Install();
        data().Start();
        clock().Start();
        UIEventCenter::Instance().SetWindowFactory(WindowRegistry::Game().MakeFactory());
    }

    static DataController& data() { return DataController::inst(); }
    static TimeController& clock() { return TimeController::Instance(); }

    // The shop guide passed and a birth area chosen: a run under way.
    static void RunUnderWay(AreaName area = AreaName::South) {
        GuideManager::Instance().FinishOpeningStory();
        FinishGuide(GuideType::Shop);
        // ASSERT_TRUE returns from this helper only, so after a refused pick the area is not
        // stored, the failure is recorded, and the calling test still runs on.
        ASSERT_TRUE(StartActions::PickBirthArea(area));
        data().SetBornArea(area);
    }
    static void FinishGuide(GuideType type) { GuideManager::Instance().FinishGuide(type); }
    // A tap where the player sees the control (after the layout has placed it).
    static void Tap(GObject* control) {
        GRoot::inst().LayoutPass();
        GRoot::inst().Click(control);
    }
    // The main screen as the game builds it.
    static UI_UIMain* BuildMain() {
        // Callers put the record and the guides in place before this call, since many of the
        // checks are about what building the screen does to a record it finds.
        auto* main = UI_UIMain::CreateInstance();
        main->name = UI_UIMain::ScreenName;
        main->Init();
        main->ShowUI();
        main->BindingAllComponents();
        return main;
    }
    // Gives nullptr both when no object has the name and when it is not a component, so tests
    // compare with nullptr to see that a screen is gone. After a closing tap they call
    // FlushDisposedObjects first.
    static GComponent* Screen(const char* name) { return dynamic_cast<GComponent*>(FGUIManager::GetUIObj(name)); }
    // A missing notice gives a readable placeholder, so a test fails on a text comparison that
    // shows it instead of dereferencing null.
    static std::string NoticeText() {
        auto* notice = dynamic_cast<UI_UINotice*>(Screen("m_UI_UINotice"));
        return notice ? notice->m_n88->Text() : std::string("(no notice)");
    }
};

TEST_F(MainScreenTest, ARunLeftInsideTheShopGuideStartsAgainFromScratch) {
    ASSERT_TRUE(StartActions::PickBirthArea(AreaName::North));
    // 9000 differs from the 5000 a fresh record holds, so a record that was merely kept cannot
    // pass for one started again.
    data().setCash(9000);
    BuildMain();
    const UserData user = data().getUserData();
    EXPECT_EQ(user.Cash, 5000);
    EXPECT_EQ(user.CurrentArea, AreaName::None);
    EXPECT_EQ(UI_UIMain::Find()->m_c1->SelectedIndex(), UI_UIMain::BornMapPage);
}

// The shop guide runs only on a first launch's way in, so a run left inside it can never finish it later.
TEST_F(MainScreenTest, ARunLeftInsideTheShopGuideAfterItsFirstDayIsKeptAndTheGuideCountsAsPassed) {
    ASSERT_TRUE(StartActions::PickBirthArea(AreaName::North));
    UserData played = data().getUserData();
    // The date is what sets this run apart from the test above, where an area is picked too but
    // the calendar has not moved. Past its first day the run is kept, with its 9000 cash and its
    // area, and the guide is marked finished instead.
    played.CurrentTime = Time(1997, 3, 12);
    played.Cash = 9000;
    data().setUserData(played);
    UI_UIMain* main = BuildMain();
    const UserData user = data().getUserData();
    EXPECT_EQ(user.Cash, 9000);
    EXPECT_EQ(user.CurrentArea, AreaName::North);
    EXPECT_EQ(user.CurrentTime, Time(1997, 3, 12));
    EXPECT_TRUE(GuideManager::Instance().HasFinish(GuideType::Shop));
    EXPECT_EQ(main->m_c1->SelectedIndex(), UI_UIMain::HomePage);
}

TEST_F(MainScreenTest, ABetweenRunsRecordStartedAgainForTheShopGuideKeepsItsTimeSand) {
    // No area is picked here, so the record belongs to no run. Starting it again puts the cash
    // back to 5000 but must carry the 130 time sand over, and the guide must stay unfinished so
    // that it can still play.
    data().setTimeSand(130);
    data().setCash(9000);
    BuildMain();
    const UserData user = data().getUserData();
    EXPECT_EQ(user.TimeSand, 130);
    EXPECT_EQ(user.Cash, 5000);
    EXPECT_FALSE(GuideManager::Instance().HasFinish(GuideType::Shop));
}

TEST_F(MainScreenTest, ARunUnderWayKeepsItsRecordAndOpensOnTheHomePage) {
    RunUnderWay();
    data().setCash(9000);
    UI_UIMain* main = BuildMain();
    EXPECT_EQ(data().getUserData().Cash, 9000);
    EXPECT_EQ(main->m_c1->SelectedIndex(), UI_UIMain::HomePage);
    EXPECT_EQ(main->m_n83->m_n20->Text(), "9,000");
    EXPECT_TRUE(UIEventCenter::Instance().HasBlendTimeEvent);  // the queue follows the clock
}

TEST_F(MainScreenTest, ChangeLabelsShowTheDifferenceInItsColourAndKeepTheirsWhenUnchanged) {
    RunUnderWay();
    data().setCash(8000);
    UI_UIMain* main = BuildMain();
    UI_UITop* top = main->m_n83;
    data().setCash(5000);
    data().setFame(5);
    UIEventCenter::Instance().ReflashUserResource.Raise();
    EXPECT_EQ(top->m_n24->Text(), "[color=#009E3F]-3,000[/color]");
    EXPECT_EQ(top->m_n25->Text(), "[color=#FF0000]+5[/color]");
    EXPECT_EQ(top->m_n26->Text(), "");  // time sand did not change
    EXPECT_TRUE(top->m_CashChange->Playing());
    EXPECT_FALSE(top->m_TimeSandChange->Playing());

    // A change shows for a moment and then goes, so that a label never tells of a change long past.
    Advance(0.5);
    EXPECT_FLOAT_EQ(top->m_n24->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(top->m_n25->Alpha(), 1.f);
    Advance(top->m_CashChange->TotalDuration());
    EXPECT_FALSE(top->m_CashChange->Playing());
    EXPECT_FLOAT_EQ(top->m_n24->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(top->m_n25->Alpha(), 0.f);
    EXPECT_LE(top->m_CashChange->TotalDuration(), 3.f);

    // Unchanged values leave their labels as they were.
    data().setFame(5);
    UIEventCenter::Instance().ReflashUserResource.Raise();
    EXPECT_EQ(top->m_n24->Text(), "[color=#009E3F]-3,000[/color]");
    EXPECT_EQ(main->LastCash, 5000);
}

TEST_F(MainScreenTest, ALateGamesCashChangeStaysOneWholeLineInsideTheTopBar) {
    RunUnderWay();
    data().setCash(0);
    UI_UIMain* main = BuildMain();
    UI_UITop* top = main->m_n83;
    struct Case {
        std::int64_t cash;
        const char* label;
    };
    // From 0: a change below ten million grouped, then in 万 and 亿 like the cash field; and back down.
    for (const Case c : {Case{9'999'999, "[color=#FF0000]+9,999,999[/color]"},
                         Case{0, "[color=#009E3F]-9,999,999[/color]"},
                         Case{123'456'789, "[color=#FF0000]+1.23亿[/color]"},
                         Case{0, "[color=#009E3F]-1.23亿[/color]"},
                         Case{12'345'678, "[color=#FF0000]+1234.56万[/color]"},
                         Case{999'999'999'999 + 12'345'678, "[color=#FF0000]+9999.99亿[/color]"},
                         Case{0, "[color=#009E3F]-10000.12亿[/color]"}}) {
        data().setCash(c.cash);
        UIEventCenter::Instance().ReflashUserResource.Raise();
        EXPECT_EQ(top->m_n24->Text(), c.label);
        // One line, not cut, within its box; where the slide-in starts the box is still inside the bar.
        GRoot::inst().LayoutPass();
        EXPECT_EQ(top->m_n24->Lines().lines.size(), 1U) << c.label;
        EXPECT_FALSE(top->m_n24->Lines().truncated) << c.label;
        EXPECT_LE(top->m_n24->TextWidth(), top->m_n24->Width()) << c.label;
        EXPECT_LE(top->m_n24->Y() + top->m_n24->Height(), top->Height()) << c.label;
    }
}

TEST_F(MainScreenTest, TheWorkButtonsDotLightsFromFiftyThousandWhileTheProjectGuideWaits) {
    RunUnderWay();
    UI_UIMain* main = BuildMain();
    struct Case {
        std::int64_t cash;
        int dot;
    };
    // The cash goes over the threshold and back, so the dot has to be worked out anew on each
    // check and cannot stay lit once it has been on.
    for (const Case c : {Case{49'999, 0}, Case{50'000, 1}, Case{49'999, 0}}) {
        data().setCash(c.cash);
        main->CheckRedPoint();
        EXPECT_EQ(main->m_n57->m_n3->m_c2->SelectedIndex(), c.dot) << c.cash;
    }
    // With the project guide finished the dot stays off even at 60,000, which is over the
    // threshold, so both conditions have to hold.
    FinishGuide(GuideType::Project);
    data().setCash(60'000);
    main->CheckRedPoint();
    EXPECT_EQ(main->m_n57->m_n3->m_c2->SelectedIndex(), 0);
}

TEST_F(MainScreenTest, TheGreyedFriendsButtonPlaysTheLockedHintAndStaysOnThePage) {
    RunUnderWay();
    UI_UIMain* main = BuildMain();
    // The rest means nothing unless the button starts out greyed, so this stops the test instead
    // of merely noting a failure.
    ASSERT_TRUE(main->m_n57->m_n8->Grayed());  // friend guide waiting, no friend yet
    Tap(main->m_n57->m_n8);
    EXPECT_EQ(main->m_c1->SelectedIndex(), UI_UIMain::HomePage);
    EXPECT_TRUE(main->m_t0->Playing());

    // The same button is tapped again after the unlock and now changes the page, which shows that
    // the first tap was refused for the lock and not because it missed.
    main->UnlockMap();
    EXPECT_FALSE(main->m_n57->m_n8->Grayed());
    EXPECT_EQ(main->m_n57->m_n8->m_c2->SelectedIndex(), 1);
    Tap(main->m_n57->m_n8);
    EXPECT_EQ(main->m_c1->SelectedIndex(), 5);
}

TEST_F(MainScreenTest, TheNewsStripRunsItsLineAcrossAndStartsAgainWithoutALongEmptySpell) {
    RunUnderWay();
    UI_UIMain* main = BuildMain();
    UI_PersonalEvent_9* home = main->m_n240;
    EventConfig news;
    news.Name = "南方新房交付";
    EventManager::Instance().CurrentEvent = std::vector<std::optional<EventConfig>>{news};
    home->ReflashNews();
    GTextField* line = home->m_n252->m_n3;
    ASSERT_EQ(line->Text(), "南方新房交付");
    const float width = line->TextWidth(), strip = home->m_n252->Width();
    EXPECT_FLOAT_EQ(line->X(), strip) << "it enters from the right edge";
    const float crossing = (strip - UI_PersonalEvent_9::NewsBadgeRight + width) / UI_PersonalEvent_9::NewsSpeed;
    Advance(crossing / 2);
    EXPECT_GT(line->X(), UI_PersonalEvent_9::NewsBadgeRight - width);
    EXPECT_LT(line->X(), strip) << "half way it is on the strip";
    Advance(crossing / 2 + 0.3);
    EXPECT_GT(line->X(), strip - UI_PersonalEvent_9::NewsSpeed) << "once gone behind the badge it starts again at once";

    // The day's news stands still while the day does: paused, or held under a window.
    auto& clock = TimeController::Instance();
    for (auto hold : {+[](TimeController& c) { c.ChangeState(TimeState::OnPause); },
                      +[](TimeController& c) { c.ChangeState(TimeState::OnRunning), c.SetTempPause(true); }}) {
        hold(clock);
        const float held = line->X();
        Advance(1);
        EXPECT_FLOAT_EQ(line->X(), held);
    }
    clock.SetTempPause(false);
    const float before = line->X();
    Advance(0.5);
    EXPECT_LT(line->X(), before) << "and runs on with the clock";
}

// Cash below zero (a newspaper's fine is taken in full) reads as a debt, and the player is told once, as it
// begins, what it blocks; paid back, the field is as before.
TEST_F(MainScreenTest, ADebtShowsAsOneAndIsExplainedWhenItBegins) {
    RunUnderWay();
    UI_UIMain* main = BuildMain();
    GTextField* cash = main->m_n83->m_n20;
    const Color plain = cash->GetColor();
    data().setCash(-4658);
    UIEventCenter::Instance().ReflashUserResource.Raise();
    EXPECT_EQ(cash->Text(), "欠 4,658");
    EXPECT_NE(cash->GetColor().r, plain.r);
    EXPECT_NE(NoticeText().find("你欠下了 4,658 元"), std::string::npos) << NoticeText();
    Screen("m_UI_UINotice")->As<UI_UINotice>()->RemoveUI();

    data().setCash(-5000);  // deeper in: no second notice
    UIEventCenter::Instance().ReflashUserResource.Raise();
    EXPECT_EQ(Screen("m_UI_UINotice"), nullptr);
    data().setCash(200);
    UIEventCenter::Instance().ReflashUserResource.Raise();
    EXPECT_EQ(cash->Text(), "200");
    EXPECT_EQ(cash->GetColor().r, plain.r);
}

TEST_F(MainScreenTest, PowerShowsItsFullLookFromThirty) {
    RunUnderWay();
    UI_UIMain* main = BuildMain();
    auto* calendar = dynamic_cast<UI_UICalendar01*>(main->m_n240->GetChild("PersonalEvent_UICalendar"));
    ASSERT_NE(calendar, nullptr);
    // 29 and 30 are the two sides of the threshold: the page changes between them, while the
    // number shown follows the power on both.
    for (const auto& [power, page] : {std::pair{29, 0}, std::pair{30, 1}}) {
        data().setPower(power);
        UIEventCenter::Instance().ReflashPower.Raise();
        EXPECT_EQ(calendar->m_n28->m_c1->SelectedIndex(), page) << power;
        EXPECT_EQ(calendar->m_n27->Text(), std::to_string(power));
    }
}

TEST_F(MainScreenTest, TheSpeedButtonsFollowTheClockAndFourNeedsItsUnlock) {
    RunUnderWay();
    UI_UIMain* main = BuildMain();
    auto* calendar = dynamic_cast<UI_UICalendar01*>(main->m_n240->GetChild("PersonalEvent_UICalendar"));
    ASSERT_NE(calendar, nullptr);
    Tap(calendar->m_n15);
    EXPECT_EQ(clock().GetTimeState(), TimeState::OnTwoSpeedUp);
    EXPECT_TRUE(calendar->m_n15->Selected());
    EXPECT_FALSE(calendar->m_n16->Selected());

    // x4 is locked: the clock stays at x2 and the x2 button stays the chosen one; the reward that unlocks
    // it opens instead, and is closed here unclaimed.
    Tap(calendar->m_n24);
    EXPECT_EQ(clock().GetTimeState(), TimeState::OnTwoSpeedUp);
    EXPECT_TRUE(calendar->m_n15->Selected());
    EXPECT_FALSE(calendar->m_n24->Selected());
    GComponent* unlock = Screen("m_UI_UIADSTimeSpeedUp");
    ASSERT_NE(unlock, nullptr);
    Tap(unlock->GetChild("n55"));

    // The record is edited as a copy and has to be stored back with SetAdsData to take effect.
    // Setting the flag takes the place of claiming the reward, so the same tap as before now
    // reaches x4.
    auto ads = data().GetAdsData();
    ads.HasUnlockSpeedUp = true;
    data().SetAdsData(ads);
    Tap(calendar->m_n24);
    EXPECT_EQ(clock().GetTimeState(), TimeState::OnFourSpeedUp);
    EXPECT_TRUE(calendar->m_n24->Selected());
}

TEST_F(MainScreenTest, TheBirthMapRefusesAConfirmWithoutAnAreaAndStartsTheRunWithOne) {
    // No run has been prepared, so the screen opens on the birth map with no area chosen.
    UI_UIMain* main = BuildMain();
    auto* born = main->m_n184;
    const Time before = data().getUserData().CurrentTime;
    Tap(born->m_n188);
    EXPECT_EQ(NoticeText(), "请选择出生地");
    // Three seconds are enough for a started clock to show, so an unchanged date means that the
    // refused confirm had no effect on it.
    Advance(3);
    EXPECT_EQ(data().getUserData().CurrentTime, before);  // the clock did not start
    Screen("m_UI_UINotice")->As<UI_UINotice>()->RemoveUI();

    // The area is picked through the action and not by a tap on the map, and the map that is
    // already open has to show it without being rebuilt.
    ASSERT_TRUE(StartActions::PickBirthArea(AreaName::Middle));
    EXPECT_EQ(born->m_n207->Text(), "华中地区");  // the tap's refresh shows the area
    Tap(born->m_n188);
    EXPECT_EQ(main->m_c1->SelectedIndex(), UI_UIMain::HomePage);
    EXPECT_EQ(data().getUserData().BornArea, AreaName::Middle);
}

TEST_F(MainScreenTest, TheOpeningStoryBarEmptiesOnReleaseAndTheStoryEndsOnce) {
    auto* story = OpenScreen<UI_UIOpeningStory>(UI_UIOpeningStory::ScreenName);
    GRoot& root = GRoot::inst();
    const Vec2 centre{360, 640};
    root.TouchDown(centre);
    // Steps of 5 ms are used because the bar moves faster than the default 0.1 s step could
    // follow: 0.03 s of holding already gives 4. After 1.21 s it stands at 98, just short of the
    // end.
    Advance(1.21, 0.005);
    EXPECT_EQ(story->m_n119->Value(), 98);
    root.TouchUp(centre);
    EXPECT_EQ(story->m_n119->Value(), 0);
    Advance(0.2, 0.005);
    EXPECT_EQ(story->m_n119->Value(), 0);  // the step that was waiting did not go on
    root.TouchDown(centre);
    Advance(0.03, 0.005);
    EXPECT_EQ(story->m_n119->Value(), 4);  // again from 0

    // The hold reaches 100 as the pictures end: one through-time screen, the story marked seen.
    story->m_n126->m_t1->Stop(true, true);
    Advance(1.3, 0.005);
    root.TouchUp(centre);
    int through = 0;
    // Disposed objects are left out of the count because they may still be among the children
    // until they are flushed.
    for (GObject* c : root.Children()) through += c->name == "m_UI_UIThroughTime" && !c->Disposed();
    EXPECT_EQ(through, 1);
    EXPECT_TRUE(data().GetGuideData().FinishOpeningStory);
}

TEST_F(MainScreenTest, TheNameFieldHasTheFocusAndItsCaretAtOnce) {
    auto* names = UI_UICreateName::Open();
    EXPECT_TRUE(names->m_n63->Focused());
    GRoot::inst().OnKey(UIKey::SelectAll);  // Ctrl+A, then a name of the player's own
    GRoot::inst().OnTextInput("林小满");
    Tap(names->m_n59);
    EXPECT_EQ(data().getUserData().Name, "林小满");
}

TEST_F(MainScreenTest, ThePortraitNeedsAChoiceAndStoresTheChosenOne) {
    auto* portraits = UI_UITouXiang::Open();
    Tap(portraits->m_n89);
    EXPECT_EQ(NoticeText(), "请选择头像");
    EXPECT_NE(Screen("m_UI_UITouXiang"), nullptr);
    Screen("m_UI_UINotice")->As<UI_UINotice>()->RemoveUI();

    // Guards the child indexes 1 and 2 used below.
    ASSERT_GT(portraits->m_n91->NumItems(), 3);
    Tap(portraits->m_n91->GetChildAt(1));
    Tap(portraits->m_n91->GetChildAt(2));  // the last tap is the choice
    // Adding up the selected pages counts the marked frames, so 1 means that the second tap also
    // cleared the first one's mark.
    int chosen = 0;
    for (int i = 0; i < portraits->m_n91->NumItems(); ++i)
        chosen += portraits->m_n91->GetChildAt(i)->As<UI_TouXiangKuangItem>()->m_c1->SelectedIndex();
    EXPECT_EQ(chosen, 1);
    Tap(portraits->m_n89);
    // The item's index in the list is the number its portrait path is asked for with, so the third
    // item stores path 2.
    EXPECT_EQ(data().getUserData().HeadProtarit, ConfigManager::GetHeadPortraitPath(2));
    FlushDisposedObjects();
    EXPECT_EQ(Screen("m_UI_UITouXiang"), nullptr);
}

TEST_F(MainScreenTest, TheEarlyEndSettlesWithoutTheEndStoryEvenWhenItWasNeverSeen) {
    RunUnderWay();
    BuildMain();
    ASSERT_FALSE(data().GetGuideData().FinishEndStory);
    auto* options = OpenScreen<UI_UISystemOptions>(UI_UISystemOptions::ScreenName);
    EXPECT_TRUE(clock().TempPause);
    Tap(options->m_n94);  // asks once more, and settles nothing yet
    EXPECT_EQ(options->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(data().GetAchievementData().Times, 0);
    Tap(options->m_n103);  // thinking again goes back
    EXPECT_EQ(options->m_c1->SelectedIndex(), 0);
    Tap(options->m_n94);
    Tap(options->m_n102);
    FlushDisposedObjects();
    EXPECT_EQ(Screen("m_UI_UISystemOptions"), nullptr);
    EXPECT_EQ(Screen("m_UI_UIEndStory"), nullptr);
    EXPECT_NE(Screen("m_UI_UIEndQuickStory"), nullptr);  // the short one, the first time
    EXPECT_FALSE(data().GetGuideData().FinishEndStory);
    Advance(8);
    EXPECT_EQ(Screen("m_UI_UIEndQuickStory"), nullptr);
    EXPECT_TRUE(data().GetGuideData().FinishQuickEndStory);
}

TEST_F(MainScreenTest, OptionsReturnLetsTheClockGoOn) {
    RunUnderWay();
    BuildMain();
    auto* options = OpenScreen<UI_UISystemOptions>(UI_UISystemOptions::ScreenName);
    // Opening the options sets TempPause, as the test above checks, so this tap is what has to
    // clear it.
    Tap(options->m_n95);
    EXPECT_FALSE(clock().TempPause);
}

TEST_F(MainScreenTest, KeysActOnlyThroughButtonsAPlayerCouldTap) {
    RunUnderWay();
    BuildMain();
    // Twice the speed is chosen because it is not the normal one: if Space always resumed at
    // normal speed, the second press would fail the check.
    clock().ChangeState(TimeState::OnTwoSpeedUp);
    EXPECT_TRUE(DesktopKeys::Press(DesktopKeys::Key::Space));
    EXPECT_EQ(clock().GetTimeState(), TimeState::OnPause);
    EXPECT_TRUE(DesktopKeys::Press(DesktopKeys::Key::Space));
    EXPECT_EQ(clock().GetTimeState(), TimeState::OnTwoSpeedUp);  // back at the speed it had

    // A notice covers the calendar: the speed keys do nothing, Escape closes the notice.
    UI_UINotice::Show("你当前的现金不足", false);
    // Press returns whether the key did anything, so a covered button gives false and the clock
    // keeps its speed. The same key works at the end, once the notice is gone.
    EXPECT_FALSE(DesktopKeys::Press(DesktopKeys::Key::Speed1));
    EXPECT_EQ(clock().GetTimeState(), TimeState::OnTwoSpeedUp);
    EXPECT_TRUE(DesktopKeys::Press(DesktopKeys::Key::Escape));
    FlushDisposedObjects();
    EXPECT_EQ(Screen("m_UI_UINotice"), nullptr);
    EXPECT_FALSE(DesktopKeys::Press(DesktopKeys::Key::Escape));  // nothing over the game
    EXPECT_TRUE(DesktopKeys::Press(DesktopKeys::Key::Speed1));
    EXPECT_EQ(clock().GetTimeState(), TimeState::OnRunning);
}

TEST(NumberText, GroupsAndShortensAsAPlayerReadsAtAGlance) {
    struct Case {
        std::int64_t n;
        const char* grouped;
        const char* cash;
    };
    // Cash cuts after two decimals and does not round: 12,345,678 / 10,000 is 1234.5678 and gives
    // 1234.56万, and 99,999,999 stays 9999.99万 instead of becoming 10000.00万. One more unit moves
    // on to 亿. INT64_MIN is here because its magnitude does not fit in an int64_t, so simply
    // negating it would overflow.
    for (const Case c : {Case{0, "0", "0"}, Case{999, "999", "999"}, Case{-3000, "-3,000", "-3,000"},
                         Case{9'999'999, "9,999,999", "9,999,999"}, Case{12'345'678, "12,345,678", "1234.56万"},
                         Case{99'999'999, "99,999,999", "9999.99万"}, Case{100'000'000, "100,000,000", "1.00亿"},
                         Case{123'456'789'012, "123,456,789,012", "1234.56亿"},
                         Case{INT64_MIN, "-9,223,372,036,854,775,808", "-92233720368.54亿"}}) {
        EXPECT_EQ(NumberText::Grouped(c.n), c.grouped) << c.n;
        EXPECT_EQ(NumberText::Cash(c.n), c.cash) << c.n;
    }
}

// ---- the language switched while the game is on screen ------------------------------------------------

// Every text shown (on a shown object) that is the text of a table entry in `lang` and not in the other
// language: what a switch away from `lang` must leave none of.
std::vector<std::string> TextsOfLanguageOnScreen(Lang lang) {
    std::set<std::string> of;
    for (const auto& e : Text::Entries()) {
        if (e.zh == e.en || e.en.empty()) continue;
        // A numeral's English is its digits, which both languages show ("5" on the calendar).
        if (std::all_of(e.en.begin(), e.en.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) continue;
        of.insert(lang == Lang::Zh ? e.zh : e.en);
    }
    // The language choice names each language in its own language, whichever is in use.
    of.erase("中文");
    of.erase("English");
    std::vector<std::string> found;
    std::function<void(GObject*)> walk = [&](GObject* o) {
        if (!o->Shown()) return;
        if (of.contains(o->Text())) found.push_back(o->Path() + ": " + o->Text());
        if (auto* c = dynamic_cast<GComponent*>(o))
            for (GObject* child : c->Children()) walk(child);
    };
    for (GObject* screen : GRoot::inst().Children()) walk(screen);
    return found;
}

class LanguageSwitchTest : public MainScreenTest {
protected:
    void TearDown() override {
        Text::SetCurrent(Lang::Zh);
        MainScreenTest::TearDown();
    }
    LanguageSwitch switch_;
};

TEST_F(LanguageSwitchTest, EnglishChosenInTheOptionsBuildsTheScreensAgainInItWithTheGameAsItWas) {
    RunUnderWay();
    UI_UIMain* main = BuildMain();
    main->m_c1->SetSelectedIndex(2);  // the market
    clock().ChangeState(TimeState::OnTwoSpeedUp);
    const UserData before = data().getUserData();
    UIHandle<UI_UIMain> old(main);
    auto* options = OpenScreen<UI_UISystemOptions>(UI_UISystemOptions::ScreenName);
    UIHandle<UI_UISystemOptions> oldOptions(options);
    EXPECT_EQ(options->m_n117->Text(), "语言");
    EXPECT_EQ(options->m_c2->SelectedIndex(), 0);
    EXPECT_FALSE(TextsOfLanguageOnScreen(Lang::Zh).empty()) << "the check sees the Chinese on screen";

    Tap(options->m_n119);
    EXPECT_EQ(Text::Current(), Lang::En);
    Advance(0.1);
    FlushDisposedObjects();
    EXPECT_FALSE(old.get()) << "the old main screen is gone";
    EXPECT_FALSE(oldOptions.get());
    UI_UIMain* fresh = UI_UIMain::Find();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_c1->SelectedIndex(), 2) << "on the page it showed";
    auto* shown = dynamic_cast<UI_UISystemOptions*>(Screen(UI_UISystemOptions::ScreenName));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(GRoot::inst().GetChildIndex(shown), GRoot::inst().NumChildren() - 1) << "the options stay on top";
    EXPECT_LT(GRoot::inst().GetChildIndex(fresh), GRoot::inst().GetChildIndex(shown));
    EXPECT_EQ(shown->m_n117->Text(), "Language");
    EXPECT_EQ(shown->m_n118->Title(), "中文");  // each language by its own name
    EXPECT_EQ(shown->m_n119->Title(), "English");
    EXPECT_EQ(shown->m_c2->SelectedIndex(), 1);
    EXPECT_EQ(TextsOfLanguageOnScreen(Lang::Zh), std::vector<std::string>{});
    EXPECT_EQ(Prefs::Language(), "en");

    // The game itself untouched: the record, the clock held by the options and its speed.
    EXPECT_EQ(data().getUserData().CurrentTime, before.CurrentTime);
    EXPECT_EQ(data().getUserData().Cash, before.Cash);
    EXPECT_TRUE(clock().TempPause);
    EXPECT_EQ(clock().GetTimeState(), TimeState::OnTwoSpeedUp);
    Tap(shown->m_n95);
    EXPECT_FALSE(clock().TempPause);

    // And back: the Chinese texts again, none of the English left.
    GameLanguage::Choose(Lang::Zh);
    Advance(0.1);
    FlushDisposedObjects();
    EXPECT_EQ(TextsOfLanguageOnScreen(Lang::En), std::vector<std::string>{});
    EXPECT_EQ(UI_UIMain::Find()->m_c1->SelectedIndex(), 2);
    EXPECT_EQ(Prefs::Language(), "zh");
}

// The birth map before an area is chosen stays the birth map; once the area is confirmed the game pages
// were set up while the shop guide still runs, and they are what is built again, not the birth map.
TEST_F(LanguageSwitchTest, TheMainScreenIsBuiltAgainWithThePagesItHadSetUp) {
    UI_UIMain* main = BuildMain();
    ASSERT_EQ(main->m_c1->SelectedIndex(), UI_UIMain::BornMapPage);
    GameLanguage::Use(Lang::En);
    Advance(0.1);
    FlushDisposedObjects();
    main = UI_UIMain::Find();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->m_c1->SelectedIndex(), UI_UIMain::BornMapPage);
    EXPECT_EQ(main->m_n184->name, "m_UI_BornMap_0");
    EXPECT_EQ(data().getArea(), AreaName::None);

    ASSERT_TRUE(StartActions::PickBirthArea(AreaName::North));
    Tap(main->m_n184->m_n188);
    ASSERT_EQ(main->m_c1->SelectedIndex(), UI_UIMain::HomePage);
    GameLanguage::Use(Lang::Zh);
    Advance(0.1);
    FlushDisposedObjects();
    main = UI_UIMain::Find();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->m_c1->SelectedIndex(), UI_UIMain::HomePage);
    EXPECT_EQ(main->m_n240->name, "m_UI_PersonalEvent_9");
    EXPECT_EQ(data().getArea(), AreaName::North);
}

// A running guide's page is built again where the guide is, in its place in the popup queue, and the
// guide goes on from it; the clock's hold is left as the guide had it.
TEST_F(LanguageSwitchTest, ARunningGuidesPageIsBuiltAgainAndTheGuideGoesOn) {
    BuildMain();
    auto& guides = GuideManager::Instance();
    guides.StartGuide(GuideType::Shop);
    Advance(0.1);
    guides.NextGuide();  // page 2
    Advance(0.1);
    const auto guidePages = [] {
        std::vector<UI_UIGuideShop*> found;
        for (GObject* c : GRoot::inst().Children())
            if (auto* g = dynamic_cast<UI_UIGuideShop*>(c)) found.push_back(g);
        return found;
    };
    ASSERT_EQ(guidePages().size(), 1U);
    UI_UIGuideShop* page = guidePages().front();
    ASSERT_EQ(page->m_c1->SelectedIndex(), 2);
    UIHandle<GComponent> old(page);
    const auto oldWindow = guides.GuideCom;
    const bool held = clock().TempPause;

    GameLanguage::Use(Lang::En);
    Advance(0.1);
    FlushDisposedObjects();
    EXPECT_FALSE(old.get()) << "the old page is gone";
    ASSERT_NE(guides.GuideCom, nullptr);
    EXPECT_NE(guides.GuideCom, oldWindow);
    EXPECT_EQ(UIEventCenter::Instance().WindowDic[UIWindowType::GuideUI].front(), guides.GuideCom);
    ASSERT_TRUE(guides.GuideCom->PageSwitch("c1"));
    EXPECT_EQ(guides.GuideCom->PageSwitch("c1")->selected, 2);
    EXPECT_EQ(clock().TempPause, held);
    ASSERT_EQ(guidePages().size(), 1U) << "one page of the guide on screen";
    EXPECT_EQ(guidePages().front()->m_c1->SelectedIndex(), 2);

    guides.NextGuide();
    Advance(0.1);
    ASSERT_TRUE(guides.GuideCom && guides.GuideCom->PageSwitch("c1"));
    EXPECT_EQ(guides.GuideCom->PageSwitch("c1")->selected, 3);
    EXPECT_EQ(UIEventCenter::Instance().WindowDic[UIWindowType::GuideUI].size(), 1U);
}

}  // namespace
