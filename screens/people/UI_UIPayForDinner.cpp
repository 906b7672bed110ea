#include "screens/people/UI_UIPayForDinner.h"

#include <string>

#include "core/Amount.h"
#include "people/FriendManager.h"
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "screens/people/PeopleUi.h"
#include "screens/people/UI_UIFriendAction.h"
#include "ui/GTextField.h"

UI_UIPayForDinner* UI_UIPayForDinner::Open(std::int32_t friendId) {
    // Returns null when the friends are not loaded or this one is not among them, so callers must
    // check the result.
    if (!FriendManager::Instance().IsLoaded() || !FriendManager::Instance().IsInFrendList(friendId)) return nullptr;
    auto* window = CreateInstance();
    window->Init(friendId);
    PeopleUi::Show(window, ComponentName);
    return window;
}

void UI_UIPayForDinner::Init(std::int32_t friendId) {
    friendId_ = friendId;
    PeopleUi::PauseClock();
    // grouped in English ("7,500"), the plain digits in Chinese
    const std::string cost = Amount::InText(FriendManager::Instance().GetFriend(friendId).DinnerCost);
    m_n144->SetVar("Money", cost);
    m_n145->SetVar("Money", cost);
    m_n146->onClick.Add([this](EventContext&) {
        const std::int32_t id = friendId_;
        RemoveUI();
        // A dinner the cash cannot pay is refused with its notice; the clock goes on either way, as
        // nothing else is left open.
        const auto done = PeopleActions::PayFriendDinner(id);
        PeopleUi::ResumeClock();
        if (PeopleUi::Report(done)) UI_UIFriendAction::Open(id, *PeoplePages::Instance().LastOutcome, {});
    });
    m_n147->onClick.Add([this](EventContext&) {
        PeopleUi::ResumeClock();
        RemoveUI();
    });
}
