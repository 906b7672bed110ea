/*
 * Plays the outcome of an interaction with a friend and then runs a follow-up. Init holds the
 * clock, sets OnShowingUI, picks the panel through PanelOf and starts the bar; the end of the
 * bar's tween calls Finish, which undoes both holds, removes the window and runs the follow-up.
 * finished_ makes sure that this ending happens once, whether it comes through Finish or
 * OnDispose.
 */
#include "screens/people/UI_UIFriendAction.h"

#include <algorithm>

#include "data/UIEventCenter.h"
#include "people/FriendManager.h"
#include "screens/people/PeopleUi.h"
#include "ui/GTextField.h"
#include "ui/GTween.h"
#include "ui/Transition.h"

// Gives the page and the seconds: a Gift with Reward 1 yields page 3 for 3 seconds, any other Gift
// page 2, and a Chat page 1 for 2 seconds.
UI_UIFriendAction::Panel UI_UIFriendAction::PanelOf(const InterActionConfig& outcome) {
    switch (outcome.ActionType) {
        case ActionType::Chat: return {1, 2};
        case ActionType::Gift: return {outcome.Reward == 1 ? 3 : 2, 3};
        case ActionType::Dinner: return {outcome.Reward == 2 ? 5 : 4, 3};
        case ActionType::Project: return {outcome.RewardType == ActionRewardType::NoReward ? 7 : 6, 3};
        case ActionType::Invite: return {8, 3};
    }
    return {0, 0};
}

UI_UIFriendAction* UI_UIFriendAction::Open(std::int32_t friendId, const InterActionConfig& outcome,
                                           std::function<void()> followUp) {
    auto* window = CreateInstance();
    PeopleUi::Show(window, ComponentName);
    window->Init(friendId, outcome, std::move(followUp));
    return window;
}

namespace {

// Every text of a panel takes the person's name.
void NameTexts(GComponent& panel, const std::string& name) {
    for (int i = 0; i < panel.NumChildren(); ++i)
        if (auto* text = dynamic_cast<GTextField*>(panel.GetChildAt(i))) text->SetVar("Name", name);
}

}  // namespace

void UI_UIFriendAction::Init(std::int32_t friendId, const InterActionConfig& outcome, std::function<void()> followUp) {
    followUp_ = std::move(followUp);
    PeopleUi::PauseClock();
    UIEventCenter::Instance().OnShowingUI = true;

    const Panel panel = PanelOf(outcome);
    m_n181->m_c1->SetSelectedIndex(panel.page);
    // Pages count from 1 because page 0 has no panel, while children count from 0: page 5 shows
    // child 4.
    if (auto* shown = dynamic_cast<GComponent*>(m_n181->GetChildAt(panel.page - 1)); shown && panel.page > 0) {
        NameTexts(*shown, PeopleUi::LegendName(friendId));
        // The dinner panel has pages of its own, chosen by friend id; an id beyond its last page
        // keeps the current one.
        if (auto* dinner = dynamic_cast<UI_ActionDinnerSuccess*>(shown); dinner && friendId < dinner->m_c1->PageCount())
            dinner->m_c1->SetSelectedIndex(friendId);
        if (Transition* t = shown->GetTransition("t0")) t->Play();
    }
    // The bar fills up to the friendship it leaves, the figure the contact list shows beside the friend: a
    // bar of the panel's own time read as a percentage told another figure than the list.
    auto& friends = FriendManager::Instance();
    // Somebody who is not in the friend list gets an empty bar.
    const int relationship = friends.IsInFrendList(friendId) ? friends.GetFriend(friendId).RelationShip : 0;
    m_n182->SetValue(0);
    m_n182->TweenValue(std::clamp(relationship, 0, 100), panel.seconds)->OnComplete([this] { Finish(); });
}

void UI_UIFriendAction::Finish() {
    if (finished_) return;
    finished_ = true;
    // Moved out first, so the callback no longer depends on this window once RemoveUI has run.
    auto followUp = std::move(followUp_);
    UIEventCenter::Instance().OnShowingUI = false;
    RemoveUI();
    PeopleUi::ResumeClock();
    // Runs last, so a follow-up that opens a window and pauses the clock is not undone by
    // ResumeClock.
    if (followUp) followUp();
}

void UI_UIFriendAction::OnDispose() {
    // The follow-up is not run on this path.
    if (!finished_) {
        finished_ = true;
        UIEventCenter::Instance().OnShowingUI = false;
    }
    UI_UIFriendActionBase::OnDispose();
}
