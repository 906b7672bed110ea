/*
 * Shows the business menu and leads from it to a page of the main screen. Init takes the clock's
 * hold and sets the red dots; every button then leaves through Close, directly or by way of GoTo,
 * which gives the hold back. The guides are passed or started after the page has changed.
 */
#include "screens/business/UI_UIBusinesses.h"

#include "business/ProjectManager.h"
#include "data/DataController.h"
#include "people/GuideManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/main/FGUIManager.h"
#include "ui/Controller.h"

namespace {
// Page indexes of the main screen's controller c1.
constexpr int kMarketPage = 2, kCompaniesPage = 3, kProjectsPage = 4;
}

void UI_UIBusinesses::Init() {
    BusinessUi::Hold();
    auto& guides = GuideManager::Instance();
    const std::int64_t cash = DataController::inst().getUserData().Cash;
    UI_UIBusiness& menu = *m_n48;
    // The dot shows from 500000 cash on, until the company guide is finished.
    menu.m_n17->m_c1->SetSelectedIndex(!guides.HasFinish(GuideType::Company) && cash > 499999 ? 1 : 0);
    // A finished project lights the dot whatever the cash; otherwise it takes an unfinished
    // project guide and at least 50000.
    const bool projectWaits = ProjectManager::Instance().HasFinishProject() ||
                              (!guides.HasFinish(GuideType::Project) && cash > 49999);
    menu.m_n18->m_c1->SetSelectedIndex(projectWaits ? 1 : 0);
    menu.m_n16->onClick.Add([this](EventContext&) {
        GoTo(kMarketPage);
        GuideManager::Instance().PassGuidePage(GuideType::Shop);
    });
    menu.m_n17->onClick.Add([this](EventContext&) {
        GoTo(kCompaniesPage);
        if (!GuideManager::Instance().HasFinish(GuideType::Company)) GuideManager::Instance().StartGuide(GuideType::Company);
    });
    menu.m_n18->onClick.Add([this](EventContext&) {
        GoTo(kProjectsPage);
        if (!GuideManager::Instance().HasFinish(GuideType::Project)) GuideManager::Instance().StartGuide(GuideType::Project);
    });
    m_n50->onClick.Add([this](EventContext&) { Close(); });
}

void UI_UIBusinesses::Close() {
    RemoveUI();
    BusinessUi::Release();
}

void UI_UIBusinesses::GoTo(int page) {
    Close();
    // The menu is already closed here, so without a main screen or its controller the page just
    // stays as it was.
    if (auto* main = dynamic_cast<GComponent*>(FGUIManager::GetUIObj("m_UI_UIMain")))
        if (Controller* pages = main->GetController("c1")) pages->SetSelectedIndex(page);
}
