/*
 * Confirms a search that costs power, or sends the player to the power advertisement when there is
 * none left. The search button removes the window first, then takes one of the two ways; only the
 * search itself releases the hold here.
 */
#include "screens/business/UI_UIReflashProject.h"

#include "business/BusinessActions.h"
#include "data/DataController.h"
#include "screens/business/BusinessUi.h"

void UI_UIReflashProject::Init() {
    BusinessUi::Hold();
    m_n95->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Release();
    });
    m_n96->onClick.Add([this](EventContext&) {
        RemoveUI();
        if (DataController::inst().getUserData().Power <= 0) {
            // The power advertisement takes over, and with it the clock's hold.
            BusinessUi::Center().OpenWindow("UI_UIADSPower");
            return;
        }
        BusinessUi::Report(BusinessActions::SearchProjects());
        // Released whether or not the search succeeded, since the window is already gone.
        BusinessUi::Release();
    });
}
