/*
 * Asks for confirmation of a recruitment and starts it through PeopleActions. Success turns the
 * window to its second page; its closing buttons then raise the events that refresh the pages
 * behind.
 */
#include "screens/business/UI_UIInviteStaff.h"

#include "core/Text.h"
#include "data/ConfigManager.h"
#include "people/PeopleActions.h"
#include "screens/business/BusinessUi.h"

void UI_UIInviteStaff::Init(InviteType kind) {
    kind_ = kind;
    BusinessUi::Hold();
    const InviteConfig config = ConfigManager::GetInviteConfig(kind);
    m_n69->SetText(TrFormat("business.invite.confirm", fmt::arg("name", config.Name)));
    m_n71->SetText(TrFormat("number.yen", fmt::arg("amount", NumberText::Grouped(config.CostCash))));
    m_n72->onClick.Add([this](EventContext&) {
        const ActionResult started = PeopleActions::StartRecruitment(kind_);
        if (!started) {
            // The window goes; the notice releases the clock when it is closed.
            RemoveUI();
            // Close is not used on this path, since it would release the clock here and the notice
            // would release it a second time.
            BusinessUi::ShowNotice(started.notice);
            return;
        }
        m_c1->SetSelectedIndex(1);
    });
    m_n73->onClick.Add([this](EventContext&) {
        // The window goes and the clock is released before the listeners refresh.
        Close();
        BusinessUi::Center().ReflashPlace.Raise();
        BusinessUi::Center().ReflashDistrubute.Raise();
    });
    m_n76->onClick.Add([this](EventContext&) {
        Close();
        BusinessUi::Center().ReflashPlace.Raise();
    });
}

void UI_UIInviteStaff::Close() {
    RemoveUI();
    BusinessUi::Release();
}
