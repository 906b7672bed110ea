/*
 * Shows the person on page 0, or page 1 when the id is 0 or has no portrait, and holds the clock
 * from Init until the button closes the window.
 */
#include "screens/people/UI_UIGetNewFriends.h"

#include "screens/people/PeopleUi.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

void UI_UIGetNewFriends::Init(std::int32_t personId) {
    PeopleUi::PauseClock();
    const std::string portrait = PeopleUi::LegendPortrait(personId);
    if (personId == 0 || portrait.empty()) {
        m_c1->SetSelectedIndex(1);
    } else {
        m_c1->SetSelectedIndex(0);
        m_n205->SetUrl(portrait);
        m_n206->SetText(PeopleUi::LegendName(personId));
    }
    m_n209->onClick.Add([this](EventContext&) {
        PeopleUi::ResumeClock();
        RemoveUI();
    });
}
