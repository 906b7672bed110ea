// The running main screen drawn with the SDL software renderer: a steady frame (the clock running within a
// day, a value change label animating) makes no new text texture; only a new date does.
#include <gtest/gtest.h>

#include "data/DataController.h"
#include "data/TimeController.h"
#include "game/GameSetup.h"
#include "game/StartActions.h"
#include "people/GuideManager.h"
#include "screens/WindowRegistry.h"
#include "screens/main/UI_UIMain.h"
#include "tests/app/ScreenFixture.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"

namespace {

class MainScreenFrame : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        renderer = SdlRenderer::CreateSoftware(720, 1280);
        ASSERT_NE(renderer, nullptr);
        SetUIFonts(&renderer->FontLibrary());
        GameSetup::Install();
        DataController::inst().Start();
        TimeController::Instance().Start();
        UIEventCenter::Instance().SetWindowFactory(WindowRegistry::Game().MakeFactory());
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        SetUIFonts(nullptr);
        renderer.reset();
    }
    // One frame as the app runs it: timers, the clock, the UI, then drawing.
    void Frame() {
        constexpr float dt = 1.f / 60;
        Scheduler::Instance().Advance(dt);
        TimeController::Instance().Update(dt);
        GRoot& root = GRoot::inst();
        root.Update(dt);
        root.LayoutPass();
        renderer->BeginFrame(Color::Black());
        root.DrawFrame(*renderer);
        renderer->EndFrame();
    }
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(MainScreenFrame, ASteadyFrameOfTheRunningGameMakesNoTextTexture) {
    GuideManager::Instance().FinishOpeningStory();
    GuideManager::Instance().FinishGuide(GuideType::Shop);
    ASSERT_TRUE(StartActions::PickBirthArea(AreaName::South));
    DataController::inst().SetBornArea(AreaName::South);
    auto* main = UI_UIMain::CreateInstance();
    main->name = UI_UIMain::ScreenName;
    main->Init();
    main->ShowUI();
    main->BindingAllComponents();
    TimeController::Instance().ChangeState(TimeState::OnRunning);

    // On the travel map (the home page's diary would still be typing itself out), the cash moves once.
    main->m_c1->SetSelectedIndex(1);
    DataController::inst().setCash(6000);
    UIEventCenter::Instance().ReflashUserResource.Raise();
    for (int i = 0; i < 120; ++i) Frame();

    // Steady: the change label animates, the clock counts towards the next day.
    TimeController::Instance().Timer = 0;
    main->m_n83->m_CashChange->Play({}, -1);
    const std::string day = DataController::inst().getUserData().CurrentTime.ToString();
    const auto before = renderer->Stats().textMisses;
    for (int i = 0; i < 50; ++i) Frame();
    ASSERT_EQ(DataController::inst().getUserData().CurrentTime.ToString(), day);
    EXPECT_EQ(renderer->Stats().textMisses, before);

    // The next day: its date is drawn once, then it is cached again.
    for (int i = 0; i < 15; ++i) Frame();
    ASSERT_NE(DataController::inst().getUserData().CurrentTime.ToString(), day);
    const auto afterDay = renderer->Stats().textMisses;
    EXPECT_GT(afterDay, before);
    EXPECT_LE(afterDay - before, 4u);  // the date, the month's progress, the assets: a few texts, not every frame
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(renderer->Stats().textMisses, afterDay);
}

}  // namespace
