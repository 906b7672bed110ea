/*
 * Runs the page on which a run's birth area is picked. A tap on the map arrives as ShowCurrentArea
 * and rewrites the two area labels from the stored area; the confirm button then asks StartActions
 * to accept that area and hands over to the main screen's game pages.
 */
#include "screens/main/UI_BornMap_0.h"

#include "data/ExtensionFunction.h"
#include "game/StartActions.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "people/GuideManager.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UICalendar01.h"
#include "screens/main/UI_UIMain.h"
#include "screens/main/UI_UINotice.h"
#include "ui/GTextField.h"

void UI_BornMap_0::Init() {
    m_n184->name = "BornMap_UICalendar";
    // Set before Init, because the strip's Init passes this flag on with its parts.
    m_n184->HeldUntilBirth = true;
    m_n184->Init();
    m_n188->onClick.Add([h = UIHandle<UI_BornMap_0>(this)](EventContext&) {
        if (auto* page = h.get()) page->Confirm();
    });
    ListenWhileAlive(this, UIEventCenter::Instance().ShowCurrentArea, [](UI_BornMap_0& p) { p.updateAreaInfo(); });
    updateAreaInfo();
}

void UI_BornMap_0::updateAreaInfo() {
    const AreaName area = DataController::inst().getArea();
    m_n207->SetText(ExtensionFunction::GetAreaLabel(area));
    m_n208->SetText(ExtensionFunction::GetAreaTypeInfo(area));
}

void UI_BornMap_0::Confirm() {
    // The action refuses while no area is picked ("请选择出生地"); the clock stays paused meanwhile.
    if (const ActionResult r = StartActions::ConfirmBirthArea(); !r) {
        UI_UINotice::Show(r.notice, false);
        return;
    }
    auto& guide = GuideManager::Instance();
    if (guide.IsOnGuiding(GuideType::Shop)) guide.NextGuide();
    // InitOtherPage does its work once per main screen and also ends on the home page; selecting
    // the page here covers a main screen whose game pages are already set up.
    if (UI_UIMain* main = UI_UIMain::Find()) {
        main->m_c1->SetSelectedIndex(UI_UIMain::HomePage);
        main->InitOtherPage();
    }
}
