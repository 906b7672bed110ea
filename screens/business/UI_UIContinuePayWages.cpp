/*
 * Offers to pay the owed wages and turns to a page that shows the outcome. The window stays open
 * after a payment, and the clock stays held until one of the two closing buttons runs Close.
 */
#include "screens/business/UI_UIContinuePayWages.h"

#include "business/BusinessActions.h"
#include "business/StaffManager.h"
#include "screens/business/BusinessUi.h"

void UI_UIContinuePayWages::Init() {
    BusinessUi::Hold();
    m_n73->SetVar("Money", NumberText::Grouped(StaffManager::Instance().GetContinueWages()));
    m_n74->onClick.Add([this](EventContext&) {
        const ActionResult paid = BusinessActions::PayOwedWages();
        // ActionResult converts to true on success; otherwise its notice tells a lack of cash from
        // other refusals.
        if (paid) {
            m_c1->SetSelectedIndex(Paid);
        } else if (paid.notice == BusinessActions::InsufficientBalance) {
            m_c1->SetSelectedIndex(Short);  // the window's own page says so; nothing is paid
        } else {
            BusinessUi::ShowNotice(paid.notice, false);
        }
    });
    m_n75->onClick.Add([this](EventContext&) { Close(); });
    m_n79->onClick.Add([this](EventContext&) { Close(); });
}

void UI_UIContinuePayWages::Close() {
    RemoveUI();
    BusinessUi::Release();
}
