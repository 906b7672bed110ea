/*
 * Closes the notice and releases a hold that Init itself does not take.
 */
#include "screens/business/UI_UIDismissStaff.h"

#include "screens/business/BusinessUi.h"

void UI_UIDismissStaff::Init() {
    m_n69->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Release();
    });
}
