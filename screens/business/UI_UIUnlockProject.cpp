/*
 * Shows the cost of the next project slot and buys it on confirmation. Success closes this window,
 * refreshes the project list and puts up a notice; a refusal leaves the window open.
 */
#include "screens/business/UI_UIUnlockProject.h"

#include "business/BusinessActions.h"
#include "business/ProjectManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UIProjectOn.h"
#include "screens/main/FGUIManager.h"
#include "VeltranePackage/UI_UISuccessUnlockProject.h"

void UI_UIUnlockProject::Init() {
    m_n97->SetVar("Money", NumberText::Cash(ProjectManager::Instance().UnlockCost()));
    m_n99->onClick.Add([this](EventContext&) { RemoveUI(); });
    m_n100->onClick.Add([this](EventContext&) {
        // The list behind keeps the clock held: the notice leaves it so.
        if (!BusinessUi::Report(BusinessActions::UnlockProjectSlot(), false)) return;
        RemoveUI();
        // When the list is not on the root the cast gives null and the refresh is skipped.
        if (auto* own = dynamic_cast<UI_UIProjectOn*>(FGUIManager::GetUIObj("m_UI_UIProjectOn"))) own->Reflash();
        auto* done = BusinessUi::Create<UI_UISuccessUnlockProject>();
        done->m_n94->onClick.Add([done](EventContext&) { done->RemoveUI(); });
        done->ShowUI();
    });
}
