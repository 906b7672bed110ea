// The launch's screens on the real UI package, without a display: the wait pane, the spin of
// decorative objects and the story screen's routing.
#include <gtest/gtest.h>

#include "tests/app/ScreenFixture.h"

#include <limits>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "data/DataController.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/LoadingCanvasController.h"
#include "screens/main/Rotate.h"
#include "screens/start/UI_UIStory01.h"
#include "ui/GGraph.h"
#include "ui/GRoot.h"
#include "ui/UIPackage.h"
#include "ui/UITicker.h"
#include "game/GameSetup.h"

namespace {

class ScreensTest : public ScreenFixture {
protected:
    static int PanesOnRoot() {
        int n = 0;
        for (GObject* c : GRoot::inst().Children()) n += c->name == LoadingCanvasController::kPaneName;
        return n;
    }
};

TEST_F(ScreensTest, WaitPaneCoversTheRootAboveEverything) {
    LoadingCanvasController loading;
    loading.showLoading();
    GComponent* pane = LoadingCanvasController::Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->Width(), GRoot::inst().Width());
    EXPECT_EQ(pane->Height(), GRoot::inst().Height());
    EXPECT_EQ(pane->SortingOrder(), std::numeric_limits<int>::max());
    GRoot::inst().SetWindowSize(1080, 2340);  // a taller phone: the pane follows the root
    EXPECT_EQ(pane->Height(), GRoot::inst().Height());
}

TEST_F(ScreensTest, SecondShowWithinThreeSecondsKeepsOnePaneAndTheFirstTimerHidesIt) {
    LoadingCanvasController loading;
    loading.showLoading();
    Advance(1.0);
    loading.showLoading();
    EXPECT_EQ(PanesOnRoot(), 1);
    EXPECT_EQ(Scheduler::Instance().Pending(), 2u);  // both timers run

    Advance(2.0);  // 3 s after the first show
    EXPECT_EQ(PanesOnRoot(), 0);
    EXPECT_EQ(Scheduler::Instance().Pending(), 1u);

    Advance(1.0);  // the second timer finds nothing to hide
    EXPECT_EQ(PanesOnRoot(), 0);
    EXPECT_EQ(Scheduler::Instance().Pending(), 0u);

    loading.showLoading();  // a later show brings a fresh pane
    EXPECT_EQ(PanesOnRoot(), 1);
    loading.hideLoading();
    loading.hideLoading();  // hiding twice is harmless
    EXPECT_EQ(PanesOnRoot(), 0);
}

TEST_F(ScreensTest, RotateTurnsAHundredDegreesASecondAndEndsWithItsObject) {
    auto* coin = new GGraph();
    coin->SetSize(100, 100);
    GRoot::inst().AddChild(coin);
    const auto before = UITicker::Count();
    Rotate& spin = Rotate::Attach(*coin);
    EXPECT_EQ(UITicker::Count(), before + 1);

    UITicker::Run(0.9f);  // 90 degrees: edge on
    EXPECT_NEAR(spin.Angle(), 90.0f, 1e-3);
    EXPECT_NEAR(coin->ScaleX(), 0.0f, 1e-4);
    UITicker::Run(0.9f);  // 180 degrees: the back face
    EXPECT_NEAR(coin->ScaleX(), -1.0f, 1e-4);
    UITicker::Run(1.8f);  // full turn
    EXPECT_NEAR(coin->ScaleX(), 1.0f, 1e-4);

    coin->Dispose();
    FlushDisposedObjects();
    EXPECT_EQ(UITicker::Count(), before);
}

TEST_F(ScreensTest, StoryRoutesByTheSavedState) {
    auto& data = DataController::inst();
    data.Start();
    EXPECT_EQ(UI_UIStory01::ChooseRoute(), UI_UIStory01::Route::OpeningStory);  // a new game

    auto guide = data.GetGuideData();
    guide.FinishOpeningStory = true;
    data.SetGuideData(guide);
    // Quit on the birth map of the first launch: no run was ever played, so the first run's path again.
    EXPECT_EQ(UI_UIStory01::ChooseRoute(), UI_UIStory01::Route::FirstRun);
    auto achievement = data.GetAchievementData();
    achievement.Times = 1;
    data.SetAchievementData(achievement);
    EXPECT_EQ(UI_UIStory01::ChooseRoute(), UI_UIStory01::Route::StartScreen);  // between runs: 1 January 1997
    achievement.Times = 0;
    data.SetAchievementData(achievement);
    guide.GuideDicData[GuideType::Shop].HasFinish = true;
    data.SetGuideData(guide);
    EXPECT_EQ(UI_UIStory01::ChooseRoute(), UI_UIStory01::Route::StartScreen);

    auto user = data.getUserData();
    user.CurrentTime = Time(1997, 1, 2);
    data.setUserData(user);
    EXPECT_EQ(UI_UIStory01::ChooseRoute(), UI_UIStory01::Route::RunningGame);
}

TEST_F(ScreensTest, StoryLeavesAfterTwoSecondsForItsRoute) {
    DataController::inst().Start();
    auto* story = UI_UIStory01::CreateInstance();
    story->name = "m_UI_UIStory01";
    story->Init();
    story->ShowUI();
    Advance(1.9);
    EXPECT_NE(FGUIManager::GetUIObj("m_UI_UIStory01"), nullptr);
    Advance(0.2);
    EXPECT_EQ(FGUIManager::GetUIObj("m_UI_UIStory01"), nullptr);
    // A new game has not seen the opening story.
    EXPECT_NE(FGUIManager::GetUIObj("m_UI_UIOpeningStory"), nullptr);
    EXPECT_EQ(FGUIManager::GetUIObj("m_UI_UIStart"), nullptr);
}

}  // namespace
