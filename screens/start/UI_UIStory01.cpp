/*
 * Waits out the story screen's time, removes it and opens the next screen by the saved state.
 * ChooseRoute only reads that state; the timer callback set by Init acts on the answer.
 */
#include "screens/start/UI_UIStory01.h"

#include "core/Scheduler.h"
#include "core/Time.h"
#include "data/DataController.h"
#include "screens/main/FGUIManager.h"
#include "screens/start/GameEntry.h"
#include "screens/start/UI_UIOpeningStory.h"
#include "screens/start/UI_UIStart.h"

UI_UIStory01::Route UI_UIStory01::ChooseRoute() {
    auto& data = DataController::inst();
    // Tested before the date, so an unfinished opening story wins whatever day the save is on.
    if (!data.GetGuideData().FinishOpeningStory) return Route::OpeningStory;
    // A clock still on the start day gives 0 and leads to the start screen; one day later the run
    // goes on.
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
            case Route::OpeningStory: {
                auto* opening = UI_UIOpeningStory::CreateInstance();
                opening->name = UI_UIOpeningStory::ScreenName;
                opening->Init();
                opening->ShowUI();
                break;
            }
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
