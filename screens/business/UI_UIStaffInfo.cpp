/*
 * Lists the staff BusinessActions offers for a post and assigns the chosen one to a management
 * number. Init takes the list once into staff_, and the renderer, Choose and the confirm button
 * all index that copy. Open creates, fills and shows the window; Close releases the clock that
 * Init held.
 */
#include "screens/business/UI_UIStaffInfo.h"

#include "core/Text.h"
#include "business/BusinessActions.h"
#include "people/GuideManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_StaffInfoItem.h"
#include "data/ContentText.h"

UI_UIStaffInfo* UI_UIStaffInfo::Open(std::int32_t managementNumber, DistrubuteType type) {
    auto* chooser = BusinessUi::Create<UI_UIStaffInfo>(ScreenName);
    chooser->Init(managementNumber, type);
    chooser->ShowUI();
    return chooser;
}

void UI_UIStaffInfo::Init(std::int32_t managementNumber, DistrubuteType type) {
    managementNumber_ = managementNumber;
    type_ = type;
    BusinessUi::Hold();
    staff_ = BusinessActions::ChooserStaff(type);
    m_n100->SetText("");
    m_n99->itemRenderer = [this](int index, GObject* obj) {
        auto* item = dynamic_cast<UI_StaffInfoItem*>(obj);
        if (!item || index < 0 || index >= static_cast<int>(staff_.size())) return;
        item->Fill(staff_[static_cast<std::size_t>(index)], type_);
        item->m_c1->SetSelectedIndex(index == selected_ ? 1 : 0);
    };
    m_n99->SetNumItems(static_cast<int>(staff_.size()));
    m_n99->onClickItem.Add([this](GObject* item) { Choose(m_n99->GetChildIndex(item)); });
    // With an empty list selected_ stays -1, and the confirm button then does nothing.
    if (!staff_.empty()) Choose(0);
    m_n95->onClick.Add([this](EventContext&) {
        if (selected_ < 0) return;
        // When Report returns false the window stays open, so another member can be chosen.
        if (!BusinessUi::Report(BusinessActions::AssignManager(managementNumber_, staff_[static_cast<std::size_t>(selected_)].Id), false))
            return;
        Close();
    });
    m_n94->onClick.Add([this](EventContext&) { Close(); });
}

void UI_UIStaffInfo::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(staff_.size())) return;
    selected_ = index;
    // Setting the count again makes the list run its renderer, which moves the highlight;
    // selected_ must already hold the new index.
    m_n99->SetNumItems(static_cast<int>(staff_.size()));
    m_n100->SetText(TrFormat("business.staff.selected", fmt::arg("name", ContentText::Show(staff_[static_cast<std::size_t>(index)].Name.value_or("")))));
    GuideManager::Instance().PassGuidePage(GuideType::Distrubute);
}

void UI_UIStaffInfo::Close() {
    RemoveUI();
    BusinessUi::Release();
}
