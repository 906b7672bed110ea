/*
 * Lists a project's risk events from its own copy, with numbers counted from 1.
 */
#include "screens/business/UI_UIProjectRiskReport.h"

#include <string>

#include "core/Text.h"
#include "VeltranePackage/UI_ProjectRiskItem.h"
#include "data/ContentText.h"

void UI_UIProjectRiskReport::Init(const Project& project) {
    // The list draws its items from this copy, so it does not depend on the project still existing
    // while the window is open.
    risks_ = project.RiskList;
    m_n68->itemRenderer = [this](int index, GObject* obj) {
        auto* item = dynamic_cast<UI_ProjectRiskItem*>(obj);
        // An item of another type or an index outside the copy is left untouched.
        if (!item || index < 0 || index >= static_cast<int>(risks_.size())) return;
        item->m_n3->SetText(TrFormat("business.risk_report.item", fmt::arg("n", index + 1)));
        item->m_n2->SetText(ContentText::Show(risks_[static_cast<std::size_t>(index)].Describe.value_or("")));
    };
    m_n68->SetNumItems(static_cast<int>(risks_.size()));
    m_n69->onClick.Add([this](EventContext&) { RemoveUI(); });
}
