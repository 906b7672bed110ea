/*
 * Runs the page with the two project offers. Init fills it, adds the click handlers and subscribes
 * to the events that refresh the search button, the offers and the red dot. Which offer is chosen
 * lives only in the controllers: the page's m_c1 and the m_c1 of each card.
 */
#include "screens/business/UI_Projects_4.h"

#include <string>

#include "core/Text.h"
#include "business/BusinessActions.h"
#include "business/ProjectManager.h"
#include "data/ConfigManager.h"
#include "screens/business/UI_UIProjectOn.h"
#include "screens/business/UI_UIReflashProject.h"


namespace {
// Card page of an offer already invested in; such a card can't be chosen and no refresh here moves
// it off that page.
constexpr int kInvested = 2;

// Special projects return an empty description without a lookup in the project configuration.
std::string Describe(std::int32_t id) {
    if (ConfigManager::IsSpecialProject(id)) return {};
    return ConfigManager::GetProjectConfig(id).Describe;
}
}  // namespace

// Call once per page, as each call adds the handlers and subscriptions again.
void UI_Projects_4::Init() {
    ReflashSearchBtn();
    ReflashProjects();
    m_n151->onClick.Add([this](EventContext&) {
        // Page 0 means the free search is due; on the other page the tap opens the search window
        // instead.
        if (m_c2->SelectedIndex() != 0) {
            auto* search = BusinessUi::Create<UI_UIReflashProject>();
            search->Init();
            search->ShowUI();
            return;
        }
        BusinessUi::Report(BusinessActions::SearchProjects());
        ReflashSearchBtn();
        ReflashProjects();
    });
    m_n184->onClick.Add([this](EventContext&) {
        if (m_n184->m_c1->SelectedIndex() != kInvested) SelectOffer(0);
    });
    m_n185->onClick.Add([this](EventContext&) {
        if (m_n185->m_c1->SelectedIndex() != kInvested) SelectOffer(1);
    });
    m_n152->onClick.Add([](EventContext&) {
        auto* own = BusinessUi::Create<UI_UIProjectOn>("m_UI_UIProjectOn");
        own->Init();
        own->ShowUI();
    });
    m_c1->SetSelectedIndex(2);
    // The handlers capture this, so the subscriptions are kept in a member of the page.
    subscriptions_.On(BusinessUi::Center().ReflashSerachProjectBtn, [this] { ReflashSearchBtn(); });
    subscriptions_.On(BusinessUi::Center().ReflashProject, [this] { ReflashProjects(); });
    subscriptions_.On(BusinessUi::Center().CheckRedPoint, [this] { CheckRedPoint(); });
    CheckRedPoint();
}

void UI_Projects_4::ReflashSearchBtn() {
    const std::int32_t left = BusinessActions::ProjectSearchDaysLeft();
    if (left <= 0) {
        m_c2->SetSelectedIndex(0);
        return;
    }
    m_c2->SetSelectedIndex(1);
    m_n155->SetText(TrCount("business.project.search_wait", left));
}

void UI_Projects_4::ReflashProjects() {
    auto& projects = ProjectManager::Instance();
    // A missing offer leaves its card and description as they were.
    if (projects.FirstProject) {
        m_n184->Fill(*projects.FirstProject);
        m_n196->SetText(Describe(projects.FirstProject->Id));
    }
    if (projects.SecondProject) {
        m_n185->Fill(*projects.SecondProject);
        m_n194->SetText(Describe(projects.SecondProject->Id));
    }
    // Page 2 means neither offer is chosen, so new offers drop the earlier choice.
    m_c1->SetSelectedIndex(2);
    for (UI_InvestItem* card : {m_n184, m_n185})
        if (card->m_c1->SelectedIndex() != kInvested) card->m_c1->SetSelectedIndex(0);
}

// Choosing the second offer sets the page to 1, its card to 0 and the first card to 1, unless that
// one is invested and stays at 2.
void UI_Projects_4::SelectOffer(int which) {
    UI_InvestItem* chosen = which == 0 ? m_n184 : m_n185;
    UI_InvestItem* other = which == 0 ? m_n185 : m_n184;
    m_c1->SetSelectedIndex(which);
    chosen->m_c1->SetSelectedIndex(0);
    if (other->m_c1->SelectedIndex() != kInvested) other->m_c1->SetSelectedIndex(1);
}

void UI_Projects_4::CheckRedPoint() { m_n152->m_c1->SetSelectedIndex(ProjectManager::Instance().HasFinishProject() ? 1 : 0); }
