/*
 * Shows one project offer on its card and invests in it when the button is clicked. Fill stores
 * the project's id, and Invest later uses that id, so a refilled card invests in the project it
 * shows now. The controller page set by Fill also decides whether the button does anything.
 */
#include "screens/business/UI_InvestItem.h"

#include <string>

#include "business/BusinessActions.h"
#include "business/ProjectManager.h"
#include "data/ContentText.h"
#include "data/ExtensionFunction.h"
#include "data/ConfigManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UISuccessInverst.h"

void UI_InvestItem::Fill(const Project& project) {
    projectId_ = project.Id;
    const ProjectType type = ConfigManager::GetProjectType(project.Id);
    m_n169->SetText(ContentText::Show(project.Name.value_or(ConfigManager::GetProjectName(project.Id))));
    m_n173->SetText(std::to_string(project.Earnings) + "%");
    m_n174->SetText(std::to_string(project.RemainDay));
    m_n175->SetText(std::to_string(project.Risk) + "%");
    m_n168->SetText(NumberText::Grouped(project.Price));
    // EventBuff is a percentage applied to the earnings and the project buff together, and only
    // the gain over the plain earnings is shown: with EventBuff 120, buff 10 and earnings 20, 120
    // * 30 / 100 = 36, so Num is 16.
    const std::int32_t boosted =
        project.EventBuff * (ProjectManager::GetProjectEarningsBuffEffect(project.Id) + project.Earnings) / 100;
    m_n184->SetVar("Num", std::to_string(boosted - project.Earnings));
    m_n188->SetText(ExtensionFunction::GetProjectTypeName(type));
    m_n192->SetText(std::to_string(project.Fame));
    // An offer already taken gets page 2, and the click handler invests on page 0 only.
    const bool taken = project.HasInvert || ProjectManager::Instance().IsOnMyProject(project.Id);
    m_c1->SetSelectedIndex(taken ? 2 : 0);
    if (!wired_) {
        wired_ = true;
        m_n159->onClick.Add([this](EventContext& e) {
            e.StopPropagation();  // the card's own click selects it
            if (m_c1->SelectedIndex() == 0) Invest();
        });
    }
}

void UI_InvestItem::Invest() {
    // Report has already shown the notice when the action was refused, so the success window opens
    // only after an investment that was made.
    if (!BusinessUi::Report(BusinessActions::InvestOffer(projectId_))) return;
    auto* done = BusinessUi::Create<UI_UISuccessInverst>();
    done->Init();
    done->ShowUI();
}
