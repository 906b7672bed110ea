/*
 * Shows the project slots as a list that Reflash can rebuild while the window is open. Init sets
 * OnShowingUI and holds the clock; the closing button undoes both and refreshes the projects page.
 */
#include "screens/business/UI_UIProjectOn.h"

#include <algorithm>

#include "business/ProjectManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_ProjectOnItem.h"

void UI_UIProjectOn::Init() {
    BusinessUi::Center().OnShowingUI = true;
    BusinessUi::Hold();
    m_n72->itemRenderer = [](int index, GObject* item) {
        if (auto* slot = dynamic_cast<UI_ProjectOnItem*>(item)) slot->Fill(index);
    };
    Reflash();
    m_n69->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Center().OnShowingUI = false;
        BusinessUi::Center().ReflashProject.Raise();
        BusinessUi::Release();
    });
}

void UI_UIProjectOn::Reflash() {
    // With 3 slots the list has 4 items, the last one for buying; with 5 the cap leaves no item
    // for that.
    m_n72->SetNumItems(std::min(ProjectManager::Instance().MaxProjectNum + 1, kMostSlots));
}
