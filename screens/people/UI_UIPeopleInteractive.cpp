/*
 * Shows one friend's details and starts the five interactions. Init fills the fields and hands
 * each button to Offer, which ties it to a handler; each handler checks HasPower before anything
 * else. Talk, TalkProject and Invite run their action straight away, while Gift and Dinner open a
 * window that asks for more first. The clock is held from Init on, and the flag given to Close
 * decides whether it resumes or stays held for the window that follows.
 */
#include "screens/people/UI_UIPeopleInteractive.h"

#include <algorithm>
#include <string>

#include "core/Text.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/FriendManager.h"
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "screens/people/PeopleUi.h"
#include "screens/people/UI_UIFriendAction.h"
#include "screens/people/UI_UIPayForDinner.h"
#include "screens/people/UI_UIPeopleGift.h"
#include "screens/people/UI_UIPeopleTalkProject.h"
#include "screens/people/UI_UIPeopleToBeMyStaff.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"
#include "ui/Transition.h"
#include "screens/main/NumberText.h"

UI_UIPeopleInteractive* UI_UIPeopleInteractive::Open(std::int32_t friendId) {
    // IsLoaded is tested first, so the friend list is not queried before it has loaded. Callers
    // must expect null for an unknown friend.
    if (!FriendManager::Instance().IsLoaded() || !FriendManager::Instance().IsInFrendList(friendId)) return nullptr;
    auto* window = CreateInstance();
    window->Init(friendId);
    PeopleUi::Show(window, ComponentName);
    return window;
}

void UI_UIPeopleInteractive::Init(std::int32_t friendId) {
    friendId_ = friendId;
    PeopleUi::PauseClock();
    const Friend& person = FriendManager::Instance().GetFriend(friendId);
    // A friend without a legend-person config leaves these five fields untouched; the values below
    // come from the friend record and are set either way.
    if (const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(friendId)) {
        m_n106->SetUrl(config->SpritePath);
        m_n107->SetText(config->Name);
        m_n108->SetText(config->Position);
        m_n112->SetText(config->Describe);
        m_n119->SetText(TrFormat("people.hire_wage", fmt::arg("amount", NumberText::Grouped(config->Salary))));
    }
    m_n109->SetText(ConfigManager::GetRelationShip(person.RelationShip).Describe);
    // Only the bar is limited to 0 to 100: a relationship of 130 fills it at 100 and one of -5
    // shows 0, while the description above is looked up with the unclamped value.
    m_n110->SetValue(std::clamp(person.RelationShip, 0, 100));
    m_n114->SetText(std::to_string(person.Mind));
    m_n116->SetText(std::to_string(person.WillPower));
    m_n118->SetText(std::to_string(person.Management));

    m_n104->onClick.Add([this](EventContext&) { Close(true); });
    Offer(m_n120, PeopleActions::CanChat(friendId), &UI_UIPeopleInteractive::Talk);
    Offer(m_n121, PeopleActions::CanGift(friendId), &UI_UIPeopleInteractive::Gift);
    Offer(m_n122, PeopleActions::CanDinner(friendId), &UI_UIPeopleInteractive::Dinner);
    Offer(m_n123, PeopleActions::CanTalkProject(friendId), &UI_UIPeopleInteractive::TalkProject);
    Offer(m_n124, PeopleActions::CanInvite(friendId), &UI_UIPeopleInteractive::Invite);
}

// Availability is captured by value when the window is set up, so it does not change while the
// window stays open. A greyed button keeps its click handler, which plays the transition instead
// of running the action.
void UI_UIPeopleInteractive::Offer(UI_Button27* button, bool available, void (UI_UIPeopleInteractive::*action)()) {
    button->SetGrayed(!available);
    button->onClick.Add([this, available, action](EventContext&) {
        if (!available) {
            m_t0->Play();
            return;
        }
        (this->*action)();
    });
}

void UI_UIPeopleInteractive::Close(bool resume) {
    if (resume) PeopleUi::ResumeClock();
    RemoveUI();
}

// Power of 0 or less returns false with this window already closed, so a caller must return at
// once and leave its fields alone.
bool UI_UIPeopleInteractive::HasPower() {
    if (DataController::inst().getUserData().Power > 0) return true;
    UIEventCenter::Instance().OpenWindow("UI_UIADSPower");
    Close(true);
    return false;
}

void UI_UIPeopleInteractive::Talk() {
    if (!HasPower()) return;
    const auto done = PeopleActions::TalkWithFriend(friendId_);
    Close(true);
    if (PeopleUi::Report(done)) UI_UIFriendAction::Open(friendId_, *PeoplePages::Instance().LastOutcome, {});
}

void UI_UIPeopleInteractive::Gift() {
    if (!HasPower()) return;
    const std::int32_t id = friendId_;
    // Closes without resuming, as the gift window pauses the clock in its own Init and resumes it
    // when it is done.
    Close(false);
    UI_UIPeopleGift::Open(id);
}

void UI_UIPeopleInteractive::Dinner() {
    if (!HasPower()) return;
    const std::int32_t id = friendId_;
    Close(false);
    UI_UIPayForDinner::Open(id);
}

// The action runs before the window closes, and the clock then follows one of three paths: a
// refusal resumes it, a success without an offer resumes it and shows the outcome, and a success
// with an offer keeps it held through the outcome until the project window takes over.
void UI_UIPeopleInteractive::TalkProject() {
    if (!HasPower()) return;
    const std::int32_t id = friendId_;
    const auto done = PeopleActions::TalkProject(id);
    Close(false);
    if (!PeopleUi::Report(done)) {
        PeopleUi::ResumeClock();
        return;
    }
    if (PeoplePages::Instance().TalkOffer) {
        UI_UIFriendAction::Open(id, *PeoplePages::Instance().LastOutcome, [] { UI_UIPeopleTalkProject::Open(); });
    } else {
        PeopleUi::ResumeClock();
        UI_UIFriendAction::Open(id, *PeoplePages::Instance().LastOutcome, {});
    }
}

// Follows the same pattern as TalkProject, but the outcome's HasReward picks the path: with it the
// staff window follows the outcome and the clock stays held, without it the clock resumes first.
void UI_UIPeopleInteractive::Invite() {
    if (!HasPower()) return;
    const std::int32_t id = friendId_;
    const auto done = PeopleActions::InviteToStaff(id);
    Close(false);
    if (!PeopleUi::Report(done)) {
        PeopleUi::ResumeClock();
        return;
    }
    // LastOutcome is dereferenced only after Report has returned true; this relies on a successful
    // action having set it.
    const InterActionConfig& outcome = *PeoplePages::Instance().LastOutcome;
    if (outcome.HasReward) {
        UI_UIFriendAction::Open(id, outcome, [id] { UI_UIPeopleToBeMyStaff::Open(id); });
    } else {
        PeopleUi::ResumeClock();
        UI_UIFriendAction::Open(id, outcome, {});
    }
}
