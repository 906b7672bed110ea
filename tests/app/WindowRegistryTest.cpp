// The table of windows by class name and the popup queue's factory built from it, on the real UI package.
#include <gtest/gtest.h>

#include "tests/app/ScreenFixture.h"

#include <string>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "data/UIEventCenter.h"
#include "screens/WindowRegistry.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/UI_UINotice.h"
#include "ui/GRoot.h"
#include "ui/UIPackage.h"

namespace {

class WindowRegistryTest : public ScreenFixture {
protected:
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    // A registry whose newspaper is a notice with the text of its arguments.
    static void AddNewsPaper(WindowRegistry& windows, int* built) {
        windows.Add("UI_UINewsPaper", [built](const UIWindowArgs&) -> GComponent* {
            ++*built;
            auto* w = UI_UINotice::CreateInstance();
            w->name = "news";
            w->Init_CloseWithoutRecoveryTime();
            return w;
        });
    }
};

TEST_F(WindowRegistryTest, AClassWithoutAWindowIsLoggedOnceAndOpensNothing) {
    WindowRegistry windows;
    testing::internal::CaptureStderr();
    EXPECT_EQ(windows.Create("UI_UINoSuchWindow"), nullptr);
    EXPECT_FALSE(windows.Open("UI_UINoSuchWindow"));
    auto factory = windows.MakeFactory();
    EXPECT_EQ(factory->Create("UI_UINoSuchWindow", {}), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(log, "UI_UINoSuchWindow"), 1) << log;
    EXPECT_EQ(GRoot::inst().NumChildren(), 0);

    // The queue asked for it: nothing is queued, nothing pauses.
    UIEventCenter::Instance().SetWindowFactory(factory);
    UIEventCenter::Instance().ShowNewsPaper();
    EXPECT_FALSE(UIEventCenter::Instance().HasNextUIToShow());
}

TEST_F(WindowRegistryTest, ABuilderThatThrowsOpensNothingAndTheGameGoesOn) {
    WindowRegistry windows;
    windows.Add("UI_UIBroken", [](const UIWindowArgs&) -> GComponent* { throw std::runtime_error("no such item"); });
    testing::internal::CaptureStderr();
    EXPECT_FALSE(windows.Open("UI_UIBroken"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no such item"), std::string::npos);
}

TEST_F(WindowRegistryTest, TheQueueShowsARegisteredWindowAndDropsAnUnshownOneWhenCleared) {
    WindowRegistry windows;
    int built = 0;
    AddNewsPaper(windows, &built);
    auto& events = UIEventCenter::Instance();
    events.SetWindowFactory(windows.MakeFactory());

    events.ShowNewsPaper();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(FGUIManager::GetUIObj("news"), nullptr);  // built, not shown yet
    Scheduler::Instance().Advance(0.06);
    ASSERT_NE(FGUIManager::GetUIObj("news"), nullptr);

    // The player closes it: the window goes, the queue forgets it.
    FGUIManager::GetUIObj("news")->As<UI_UINotice>()->RemoveUI();
    events.CloseWindowCallBack(UIWindowType::NewPaper);
    FlushDisposedObjects();
    EXPECT_EQ(FGUIManager::GetUIObj("news"), nullptr);
    EXPECT_FALSE(events.HasNextUIToShow());

    // Queued behind a window that must not be covered, then the run ends: the window never shown is
    // freed with the queue (the leak checker would see it otherwise).
    events.OnShowingUI = true;
    events.ShowNewsPaper();
    Scheduler::Instance().Advance(0.06);
    EXPECT_EQ(FGUIManager::GetUIObj("news"), nullptr);
    events.ClearAll();
    FlushDisposedObjects();
    events.OnShowingUI = false;
    Scheduler::Instance().Advance(1);
    EXPECT_EQ(FGUIManager::GetUIObj("news"), nullptr);
}

TEST_F(WindowRegistryTest, TheGameTableHasTheWaysIntoARun) {
    for (const char* name : {"UI_UIStart", "UI_UICreateName", "UI_UITouXiang"})
        EXPECT_TRUE(WindowRegistry::Game().Has(name)) << name;
}

}  // namespace
