/*
 * Offers three ways from the main screen to one of its pages, with the clock paused while the
 * window is open. Init reads the guides, staff, invites and items once to set the dots and the
 * lock, so they show the state at opening. Both ways out, GoTo and the close button, resume the
 * clock that Init paused.
 */
#include "screens/people/UI_UIActions.h"

#include "business/StaffManager.h"
#include "people/GuideManager.h"
#include "people/InviteManager.h"
#include "screens/people/PeopleUi.h"
#include "trade/ItemManager.h"
#include "ui/Transition.h"

namespace {

constexpr int kItemsPage = 6;
constexpr int kPlacesPage = 7;
constexpr int kDistributionPage = 8;

bool HasStaff() {
    const auto& staff = StaffManager::Instance().MyStaff;
    return staff && !staff->empty();
}

}  // namespace

UI_UIActions* UI_UIActions::Open() {
    auto* window = CreateInstance();
    window->Init();
    PeopleUi::Show(window, ComponentName);
    return window;
}

void UI_UIActions::Init() {
    PeopleUi::PauseClock();
    auto& guides = GuideManager::Instance();
    UI_UIAction& card = *m_n197;

    const bool distributionGuide = !guides.HasFinish(GuideType::Distrubute);
    // Locked only while the guide is unfinished and nobody is employed; with the guide finished,
    // the button works even without staff.
    const bool distributionLocked = distributionGuide && !HasStaff();
    card.m_n193->SetGrayed(distributionLocked);
    // The dot has two causes: Unpaid is set, or there is staff and the guide is still to be done.
    // One employee and an unfinished guide give page 1.
    card.m_n193->m_c1->SetSelectedIndex(StaffManager::Instance().Unpaid || (distributionGuide && HasStaff()) ? 1 : 0);
    card.m_n193->onClick.Add([this, distributionLocked](EventContext&) {
        // A locked click only plays the transition; the window stays open and the clock stays
        // paused.
        if (distributionLocked) {
            m_t0->Play();
            return;
        }
        GoTo(kDistributionPage);
        // The guide starts after GoTo, when its page has been requested.
        if (!GuideManager::Instance().HasFinish(GuideType::Distrubute)) GuideManager::Instance().StartGuide(GuideType::Distrubute);
    });

    card.m_n194->m_c1->SetSelectedIndex(InviteManager::Instance().HasInvite() ? 1 : 0);
    card.m_n194->onClick.Add([this](EventContext&) {
        GoTo(kPlacesPage);
        if (!GuideManager::Instance().HasFinish(GuideType::Invite)) GuideManager::Instance().StartGuide(GuideType::Invite);
    });

    card.m_n195->m_c1->SetSelectedIndex(ItemManager::Instance().HasNewItem ? 1 : 0);
    card.m_n195->onClick.Add([this](EventContext&) { GoTo(kItemsPage); });

    m_n198->onClick.Add([this](EventContext&) {
        PeopleUi::ResumeClock();
        RemoveUI();
    });
}

void UI_UIActions::GoTo(int page) {
    RemoveUI();
    PeopleUi::ResumeClock();
    PeopleUi::ShowMainPage(page);
}
