/*
 * Announces the new staff member by portrait and name, holding the clock until the button is
 * pressed. InviteToStaff has already run by then, so the button only closes, resumes the clock and
 * raises two refresh events.
 */
#include "screens/people/UI_UIPeopleToBeMyStaff.h"

#include "data/UIEventCenter.h"
#include "screens/people/PeopleUi.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

UI_UIPeopleToBeMyStaff* UI_UIPeopleToBeMyStaff::Open(std::int32_t personId) {
    auto* window = CreateInstance();
    window->Init(personId);
    PeopleUi::Show(window, ComponentName);
    return window;
}

void UI_UIPeopleToBeMyStaff::Init(std::int32_t personId) {
    PeopleUi::PauseClock();
    // An empty path is skipped, leaving the loader's picture as it was.
    if (const std::string portrait = PeopleUi::LegendPortrait(personId); !portrait.empty()) m_n173->SetUrl(portrait);
    m_n174->SetText(PeopleUi::LegendName(personId));
    m_n176->onClick.Add([this](EventContext&) {
        RemoveUI();
        PeopleUi::ResumeClock();
        auto& center = UIEventCenter::Instance();
        center.ReflashFriend.Raise();
        center.ReflashDistrubute.Raise();
    });
}
