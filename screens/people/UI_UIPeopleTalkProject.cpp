/*
 * Presents the project waiting in PeoplePages::TalkOffer and lets the player invest in it or
 * decline. Init copies the offer's figures into the text fields once; the buttons then work
 * through PeopleActions and not through the project shown here.
 */
#include "screens/people/UI_UIPeopleTalkProject.h"

#include <string>

#include "core/Amount.h"
#include "core/Text.h"
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "screens/people/PeopleUi.h"
#include "ui/GTextField.h"
#include "data/ContentText.h"

UI_UIPeopleTalkProject* UI_UIPeopleTalkProject::Open() {
    if (!PeoplePages::Instance().TalkOffer) return nullptr;
    auto* window = CreateInstance();
    window->Init();
    PeopleUi::Show(window, ComponentName);
    return window;
}

void UI_UIPeopleTalkProject::Init() {
    PeopleUi::PauseClock();
    const auto& pages = PeoplePages::Instance();
    // Needs an offer to be present, which Open has checked before it calls Init. The reference is
    // used only while filling the fields and is not captured by the handlers, so they do not
    // depend on the offer still existing.
    const Project& project = *pages.TalkOffer;
    m_c1->SetSelectedIndex(pages.TalkOfferSpecial ? 1 : 0);
    m_n154->SetText(ContentText::Show(project.Name.value_or("")));
    m_n156->SetText(TrFormat("people.project.earnings", fmt::arg("n", project.Earnings)));
    m_n157->SetText(TrCount("people.project.days", project.RemainDay));
    m_n158->SetText(TrFormat("people.project.risk", fmt::arg("n", project.Risk)));
    m_n159->SetText(TrFormat("number.yen", fmt::arg("amount", Amount::InText(project.Price))));
    m_n160->onClick.Add([this](EventContext&) {
        RemoveUI();
        const auto done = PeopleActions::InvestTalkProject();
        // On success the investment window takes over the clock; a refusal leaves nothing open.
        if (!PeopleUi::Report(done)) PeopleUi::ResumeClock();
    });
    m_n161->onClick.Add([this](EventContext&) {
        PeopleActions::DeclineTalkProject();
        PeopleUi::ResumeClock();
        RemoveUI();
    });
}
