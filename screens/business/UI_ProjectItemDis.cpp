/*
 * Fills the card of one project slot, which may have a project, a manager, both or neither, and
 * wires its buttons. The two are looked up separately: the project by the slot, the manager by the
 * slot plus kSlotNumbers, so slot 2 has management number 12. The click handlers read slot_ when
 * they run and so act on the slot last filled in.
 */
#include "screens/business/UI_ProjectItemDis.h"

#include <algorithm>
#include <string>

#include "business/BusinessActions.h"
#include "business/DistrubuteType.h"
#include "business/ProjectManager.h"
#include "business/StaffManager.h"
#include "data/ContentText.h"
#include "data/ExtensionFunction.h"
#include "data/ConfigManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UIStaffInfo.h"

namespace {
constexpr std::int32_t kSlotNumbers = 10;  // project slot k is management number k + 10
}

void UI_ProjectItemDis::Fill(std::int32_t slot) {
    slot_ = slot;
    if (!wired_) {
        wired_ = true;
        m_n281->onClick.Add([this](EventContext&) {
            UI_UIStaffInfo::Open(slot_ + kSlotNumbers, DistrubuteType::Project);
        });
        m_n286->onClick.Add([this](EventContext&) { BusinessUi::Report(BusinessActions::RemoveManager(slot_ + kSlotNumbers)); });
    }
    // Slots count from 0 but the label counts from 1.
    m_n275->SetText(ExtensionFunction::GetProjectChineseWord(slot + 1));
    const auto& slots = ProjectManager::Instance().MyProject;
    const auto* held = slots ? slots->TryGet(slot) : nullptr;
    // A slot missing from the table and one present but empty both give null here.
    const Project* project = held && *held ? &**held : nullptr;
    if (project) {
        m_n276->SetText(ContentText::Show(project->Name.value_or(ConfigManager::GetProjectName(project->Id))));
        // A negative RemainDay is shown as 0.
        m_n267->SetText(std::to_string(std::max(project->RemainDay, 0)));
    } else {
        m_n276->SetText("");
        m_n267->SetText("");
    }
    // An empty slot has no days left to show.
    m_n258->SetVisible(project != nullptr);
    m_n267->SetVisible(project != nullptr);
    auto& staffs = StaffManager::Instance();
    const Staff* manager = staffs.GetManagerStaff(slot + kSlotNumbers);
    // This comes before the project is considered, so a slot without a manager gets page 0 whether
    // or not it holds a project.
    if (!manager) {
        m_n274->SetText("");
        m_n265->SetText("+0%");
        m_c1->SetSelectedIndex(0);
        return;
    }
    m_n274->SetText(std::to_string(manager->WillPower));
    // A will power of 30 shows +30%, or +60% while OnStruggleBuff is set.
    const std::int32_t bonus = staffs.OnStruggleBuff ? 2 * manager->WillPower : manager->WillPower;
    m_n265->SetText("+" + std::to_string(bonus) + "%");
    // With a manager in charge, page 2 means the slot has a project and page 1 that it has none.
    m_c1->SetSelectedIndex(project ? 2 : 1);
    m_n284->SetText(ContentText::Show(manager->Name.value_or("")));
}
