/*
 * Wires the start screen's buttons to the window table and to the start of a run. A new run is set
 * up first by StartActions, then StartGameContent enters the main screen through GameEntry.
 */
#include "screens/start/UI_UIStart.h"

#include "game/StartActions.h"
#include "people/GuideManager.h"
#include "platform/rules/soundController.h"
#include "screens/OpenScreen.h"
#include "screens/UIHandle.h"
#include "screens/WindowRegistry.h"
#include "screens/start/GameEntry.h"

namespace {

void Sound(const char* name) {
    // Without a sound controller the click stays silent.
    if (soundController::instance) soundController::instance->PlayingSound(name);
}

}  // namespace

UI_UIStart* UI_UIStart::Open() { return OpenScreen<UI_UIStart>(ScreenName); }

void UI_UIStart::Init() {
    auto& guide = GuideManager::Instance();
    // Started at each opening of this screen until it has been finished once.
    if (!guide.HasFinish(GuideType::Research)) guide.StartGuide(GuideType::Research);
    m_n225->onClick.Add([](EventContext&) {
        WindowRegistry::Game().Open("UI_UIResearch2");
        Sound("hiteckCenter");
    });
    m_n226->onClick.Add([](EventContext&) {
        WindowRegistry::Game().Open("UI_UIResearch");
        Sound("DNADevice");
    });
    m_n231->onClick.Add([](EventContext&) { WindowRegistry::Game().Open("UI_UIAchievement"); });
    m_n224->onClick.Add([h = UIHandle<UI_UIStart>(this)](EventContext&) {
        UI_UIStart* start = h.get();
        if (!start || start->starting_) return;  // one run per press: the screen goes in 3 s
        start->starting_ = true;
        StartActions::StartNewRun();
        start->StartGameContent();
    });
}

// Passing this screen lets it be taken away with the entrance, where the story screen passes null.
void UI_UIStart::StartGameContent() { GameEntry::EnterMainScreen(this); }
