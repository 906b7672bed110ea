#include "screens/start/UI_UIStory01.h"

#include "VeltranePackage/UI_UIStart.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "core/Time.h"
#include "data/DataController.h"
#include "data/DateTime.h"
#include "platform/rules/adController.h"
#include "platform/rules/soundController.h"
#include "platform/rules/umengController.h"
#include "VeltranePackage/UI_BtnConfirm.h"
#include "screens/main/FGUIManager.h"
#include "screens/start/StoryRouteHooks.h"

namespace {

void Follow(const std::function<void()>& route) {
    if (route)
        route();
    else
        UI_UIStory01::ShowPlainStartScreen();
}

}  // namespace

UI_UIStory01::Route UI_UIStory01::ChooseRoute() {
    auto& data = DataController::inst();
    if (!data.GetGuideData().FinishOpeningStory) return Route::OpeningStory;
    if (Time::SubDay(Time::StartTime(), data.getUserData().CurrentTime) <= 0) return Route::StartScreen;
    return Route::RunningGame;
}

void UI_UIStory01::Init() {
    Scheduler::Instance().After(kShowMs, [] {
        // Found by name, not kept as `this`: a screen removed meanwhile leads nowhere.
        auto* story = dynamic_cast<UI_UIStory01*>(FGUIManager::GetUIObj("m_UI_UIStory01"));
        if (!story) return;
        story->RemoveUI();  // disposed at the end of the frame: this callback may still finish
        switch (ChooseRoute()) {
            case Route::OpeningStory:
                Follow(StoryRouteHooks::OpenOpeningStory);
                break;
            case Route::StartScreen:
                Follow(StoryRouteHooks::OpenStartScreen);
                break;
            case Route::RunningGame:
                story->EnterGame();
                break;
        }
    });
}

void UI_UIStory01::EnterGame() { Follow(StoryRouteHooks::EnterRunningGame); }

void UI_UIStory01::ShowPlainStartScreen() {
    if (FGUIManager::GetUIObj("m_UI_UIStart")) return;
    auto* start = UI_UIStart::CreateInstance();
    start->name = "m_UI_UIStart";
    // The start button does what the real one does before the main screen is built: the interstitial,
    // the start count and the run's real start date. The main screen itself comes with its screen.
    start->m_n224->onClick.Add([](EventContext&) {
        if (adController::instance) adController::instance->showInter();
        umengController::instance().UmengEvent("Opening_number");
        DataController::inst().SetSettleData(DateTime::Now());
        if (soundController::instance) soundController::instance->PlayingSound("loading");
        Log::Info("a run was asked for; the main screen is not in this build yet");
    });
    start->ShowUI();
}
