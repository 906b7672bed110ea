/*
 * Claims the run's free friend while the window is being set up and shows that person, or a
 * general text when nobody is left.
 */
#include "screens/people/UI_UIGetFreeFriend.h"

#include "core/Text.h"
#include "data/UIEventCenter.h"
#include "people/PeopleActions.h"
#include "screens/people/PeopleUi.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

void UI_UIGetFreeFriend::Init() {
    std::int32_t personId = 0;
    // Claiming changes the game's state, so Init must run once per window; personId counts only on
    // success.
    if (PeopleActions::ClaimFreeFriend(&personId)) {
        m_n215->SetUrl(PeopleUi::LegendPortrait(personId));
        m_n216->SetVar("Name", PeopleUi::LegendName(personId));
    } else {
        // Everyone of this run has been met already: the fame still shows, nobody new comes.
        m_n215->SetUrl("images/ui/legend.svg");
        m_n216->SetText(Tr("people.free_friend.all_met"));
        m_n221->SetText("");
    }
    m_n219->onClick.Add([this](EventContext&) {
        // The window goes first, then the queue hears that it may continue.
        RemoveUI();
        UIEventCenter::Instance().CloseWindowCallBack(UIWindowType::FreeFriend);
    });
}
