#include "screens/start/UI_UIStory01.h"

#include "core/Scheduler.h"
#include "core/Time.h"
#include "data/DataController.h"
#include "screens/OpenScreen.h"
#include "screens/main/FGUIManager.h"
#include "screens/start/GameEntry.h"
#include "screens/start/UI_UIOpeningStory.h"
#include "screens/start/UI_UIStart.h"
#include "screens/start/UI_UIThroughTime.h"

UI_UIStory01::Route UI_UIStory01::ChooseRoute() {
    auto& data = DataController::inst();
    const GuideData guides = data.GetGuideData();
    if (!guides.FinishOpeningStory) return Route::OpeningStory;
    // A store that has never played a run, quit before the birth area was chosen (the date is still the
    // first day), goes back to the first run's path: the birth map with the shop guide, not the start screen
    // between runs, whose research guide would take the shop guide's place.
    const auto shop = guides.GuideDicData.find(GuideType::Shop);
    const bool shopGuideDone = shop != guides.GuideDicData.end() && shop->second.HasFinish;
    if (!shopGuideDone && data.GetAchievementData().Times == 0) return Route::FirstRun;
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
                OpenScreen<UI_UIOpeningStory>(UI_UIOpeningStory::ScreenName);
                break;
            case Route::FirstRun:  // the through-time screen set up leads to the birth map and the shop guide
                OpenScreen<UI_UIThroughTime>(UI_UIThroughTime::ScreenName);
                break;
            case Route::StartScreen:
                UI_UIStart::Open();
                break;
            case Route::RunningGame:
                story->EnterGame();
                break;
        }
    });
}

// Null because the story screen has already removed itself.
void UI_UIStory01::EnterGame() { GameEntry::EnterMainScreen(nullptr); }
