/*
 * Shows one project slot and acts on its taps. Fill picks a page from the slot number and the
 * slot's content, while the click handlers, added once by Wire, look the project up again through
 * slot_ when tapped. Collecting goes through BusinessActions, then refills the open project window
 * and shows the proceeds.
 */
#include "screens/business/UI_ProjectOnItem.h"

#include <string>

#include "core/Text.h"
#include "business/BusinessActions.h"
#include "business/ProjectManager.h"
#include "data/ContentText.h"
#include "data/ExtensionFunction.h"
#include "data/ConfigManager.h"
#include "platform/rules/adController.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UIProjectGetEarnings.h"
#include "screens/business/UI_UIProjectOn.h"
#include "screens/business/UI_UIProjectRiskReport.h"
#include "screens/business/UI_UIUnlockProject.h"
#include "screens/main/FGUIManager.h"

namespace {
// Page numbers of the item's controller m_c1.
enum Page { kEmpty = 0, kProject = 1, kBuy = 2 };

// Returns null both for a slot with no entry and for an entry that holds no project. The pointer
// leads into ProjectManager's own storage, so it is looked up anew for each use and not kept.
const Project* ProjectIn(std::int32_t slot) {
    const auto& slots = ProjectManager::Instance().MyProject;
    if (!slots) return nullptr;
    const auto* held = slots->TryGet(slot);
    return held && *held ? &**held : nullptr;
}

// Does nothing when the project window is not open, since the cast of a missing object gives null.
void ReflashOwnProjects() {
    if (auto* own = dynamic_cast<UI_UIProjectOn*>(FGUIManager::GetUIObj("m_UI_UIProjectOn"))) own->Reflash();
}

// Collects the finished project of a slot and shows what it brought (twice over after an advertisement).
void CollectSlot(std::int32_t slot, bool doubled) {
    // The project may be gone by the time an advertisement ends, so an empty slot simply ends the
    // collection.
    const Project* project = ProjectIn(slot);
    if (!project) return;
    const std::int64_t times = doubled ? 2 : 1;
    // Both figures are copied before CollectProject runs, since the project pointer should not be
    // relied on after it.
    const std::int32_t fame = project->Fame;
    const std::int64_t money = project->Earnings;
    if (!BusinessUi::Report(BusinessActions::CollectProject(slot, doubled), false)) return;
    ReflashOwnProjects();
    auto* got = BusinessUi::Create<UI_UIProjectGetEarnings>();
    // The product is formed in 64 bits: a fame of 30 and earnings of 5000 show as 60 and 10000
    // when doubled.
    got->Init(static_cast<std::int32_t>(times * fame), times * money);
    got->ShowUI();
}

void SetUsable(GObject* button, bool usable) {
    button->SetGrayed(!usable);
    button->SetTouchable(usable);
}
}  // namespace

// May be called again on the same item with another slot. The handlers read slot_ at tap time, so
// they follow the latest fill.
void UI_ProjectOnItem::Fill(std::int32_t slot) {
    slot_ = slot;
    Wire();
    auto& projects = ProjectManager::Instance();
    m_n73->SetText(ExtensionFunction::GetProjectChineseWord(slot + 1));
    // Slots count from 0, so with 3 owned slots 0 to 2 hold projects and slot 3 is the one for
    // sale.
    if (slot == projects.MaxProjectNum) {
        m_c1->SetSelectedIndex(kBuy);
        m_n95->SetVar("Money", NumberText::Cash(projects.UnlockCost()));
        return;
    }
    const Project* project = ProjectIn(slot);
    if (!project) {
        m_c1->SetSelectedIndex(kEmpty);
        return;
    }
    m_c1->SetSelectedIndex(kProject);
    m_n74->SetText(ContentText::Show(project->Name.value_or(ConfigManager::GetProjectName(project->Id))));
    m_n75->SetText(TrFormat("business.project.type", fmt::arg("type", ExtensionFunction::GetProjectTypeName(ConfigManager::GetProjectType(project->Id)))));
    // A day count below zero is shown as 0.
    m_n76->SetText(TrCount("business.project.days_left", std::max(project->RemainDay, 0)));
    m_n83->SetTitle(TrFormat("business.project.risks", fmt::arg("n", project->RiskList.size())));
    m_n87->SetText(std::to_string(project->Fame));
    // Ready to collect once its earnings are fixed: a time bonus can take the days to 0 a day earlier.
    const bool finished = project->HasFinish;
    const std::int64_t earnings = finished ? project->Earnings : projects.GetProjectFinalEarnings(project->Id);
    m_n77->SetText(TrFormat("business.project.expected_earnings", fmt::arg("amount", NumberText::Grouped(earnings))));
    SetUsable(m_n84, finished);
    SetUsable(m_n98, finished);
    if (finished) {
        // A refill leaves a running transition alone, so it does not jump back to its start.
        if (!m_t0->Playing()) m_t0->Play({}, -1);
    } else {
        m_t0->Stop(false);
        // Clears what the transition may have left visible when this item is reused for an
        // unfinished project.
        m_n80->SetAlpha(0);
    }
}

// The flag keeps repeated fills from stacking handlers, which would make one tap act several
// times.
void UI_ProjectOnItem::Wire() {
    if (wired_) return;
    wired_ = true;
    m_n93->onClick.Add([](EventContext&) {
        auto* unlock = BusinessUi::Create<UI_UIUnlockProject>();
        unlock->Init();
        unlock->ShowUI();
    });
    m_n83->onClick.Add([this](EventContext&) {
        const Project* project = ProjectIn(slot_);
        if (!project) return;
        auto* risks = BusinessUi::Create<UI_UIProjectRiskReport>();
        risks->Init(*project);
        risks->ShowUI();
    });
    m_n84->onClick.Add([this](EventContext&) { CollectSlot(slot_, false); });
    m_n98->onClick.Add([this](EventContext&) {
        // The item may be filled anew before the advertisement pays out; the slot is what was asked for.
        const std::int32_t slot = slot_;
        auto collect = [slot] { CollectSlot(slot, true); };
        // Without an advertisement controller the doubled collection happens at once.
        if (adController::instance) adController::instance->request_jili(collect);
        else collect();
    });
}
