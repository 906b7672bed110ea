/*
 * Raises a flag and holds the clock while the window is up, undoing both on a tap.
 */
#include "screens/business/UI_UISuccessInverst.h"

#include "screens/business/BusinessUi.h"

void UI_UISuccessInverst::Init() {
    BusinessUi::Center().OnShowingUI = true;
    BusinessUi::Hold();
    onClick.Add([this](EventContext&) {
        BusinessUi::Release();
        RemoveUI();
        BusinessUi::Center().OnShowingUI = false;
    });
}
