/*
 * Shows one staff member's card and offers the dismissal. Open creates, fills and shows it; Init
 * copies the figures into the texts and keeps just the id for the dismiss button. Init holds the
 * clock, and the plain close button releases it.
 */
#include "screens/business/UI_UIStaffInfoDetail.h"

#include <string>

#include "core/Text.h"
#include "business/BusinessActions.h"
#include "data/ContentText.h"
#include "data/ExtensionFunction.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UIDismissStaff.h"

UI_UIStaffInfoDetail* UI_UIStaffInfoDetail::Open(const Staff& member) {
    auto* card = BusinessUi::Create<UI_UIStaffInfoDetail>(ScreenName);
    card->Init(member);
    card->ShowUI();
    return card;
}

void UI_UIStaffInfoDetail::Init(const Staff& member) {
    staffId_ = member.Id;
    BusinessUi::Hold();
    m_n105->SetUrl(member.Icon.value_or(""));
    m_n106->SetText(ContentText::Show(member.Name.value_or("")));
    m_n107->SetText(ContentText::Show(member.Position.value_or("")));
    m_n108->SetText(TrFormat("business.staff.number", fmt::arg("n", ExtensionFunction::GetStaffNumber(member.Num))));
    m_n109->SetText(std::to_string(member.Mind));
    m_n110->SetText(std::to_string(member.Management));
    m_n111->SetText(std::to_string(member.WillPower));
    m_n112->SetText(NumberText::Grouped(member.Salary));
    m_n103->onClick.Add([this](EventContext&) {
        // When Report returns false the card stays as it was, still open and holding the clock.
        if (!BusinessUi::Report(BusinessActions::DismissStaff(staffId_), false)) return;
        // Only local objects are used after the card is removed, so the notice does not depend on
        // it.
        RemoveUI();
        // The clock stays held until the dismissal notice is closed.
        auto* notice = BusinessUi::Create<UI_UIDismissStaff>();
        notice->Init();
        notice->ShowUI();
    });
    m_n104->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Release();
    });
}
