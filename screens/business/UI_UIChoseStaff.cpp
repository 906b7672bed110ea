/*
 * Lets the player pick one candidate from a copied list and hire them, or give the recruitment up.
 * The chosen index drives both the marking in the list and the hire, and both ways out end in
 * Close, which releases the clock held by Init.
 */
#include "screens/business/UI_UIChoseStaff.h"

#include "business/BusinessActions.h"
#include "people/InviteManager.h"
#include "people/PeopleActions.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_InviteStaffInfo.h"
#include "data/ContentText.h"

void UI_UIChoseStaff::Init(InviteType kind) {
    kind_ = kind;
    BusinessUi::Hold();
    // The copy keeps the list's order, because HireCandidate is given a position in it, not a
    // person's id.
    if (const auto* found = InviteManager::Instance().GetInvitePerson(kind)) candidates_ = *found;
    if (candidates_.empty()) m_c1->SetSelectedIndex(1);
    m_n72->SetText("");
    m_n73->itemRenderer = [this](int index, GObject* obj) {
        auto* item = dynamic_cast<UI_InviteStaffInfo*>(obj);
        if (!item || index < 0 || index >= static_cast<int>(candidates_.size())) return;
        item->Fill(candidates_[static_cast<std::size_t>(index)]);
        item->m_c1->SetSelectedIndex(index == selected_ ? 1 : 0);
    };
    m_n73->SetNumItems(static_cast<int>(candidates_.size()));
    m_n73->onClickItem.Add([this](GObject* item) { Choose(m_n73->GetChildIndex(item)); });
    m_n68->onClick.Add([this](EventContext&) {
        // No one is chosen yet at -1, so the tap is ignored.
        if (selected_ < 0) return;
        // A refused hire keeps the window open and the clock held.
        if (!BusinessUi::Report(BusinessActions::HireCandidate(kind_, selected_), false)) return;
        Close();
    });
    m_n69->onClick.Add([this](EventContext&) {
        BusinessUi::Report(PeopleActions::GiveUpRecruitment(kind_));
        Close();
    });
}

void UI_UIChoseStaff::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(candidates_.size())) return;
    selected_ = index;
    m_n73->SetNumItems(static_cast<int>(candidates_.size()));  // fills every item again, the chosen one marked
    m_n72->SetText(ContentText::Show(candidates_[static_cast<std::size_t>(index)].Name.value_or("")));
}

// Pairs with the Hold in Init, so it must run once per opening.
void UI_UIChoseStaff::Close() {
    RemoveUI();
    BusinessUi::Release();
}
