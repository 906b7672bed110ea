#include "screens/rewards/UI_CompAdsGetLegendPerson.h"

#include "people/InviteManager.h"
#include "people/RewardActions.h"
#include "screens/rewards/RewardKit.h"
#include "ui/Controller.h"

namespace {
bool AtLimit() { return InviteManager::Instance().AdInvitedLegendTimes >= InviteManager::MaxAdLegendPersons; }
}  // namespace

void UI_CompAdsGetLegendPerson::Fill(Controller* placesLimit) {
    const bool limit = AtLimit();
    if (placesLimit) placesLimit->SetSelectedIndex(limit ? 1 : 0);
    m_c1->SetSelectedIndex(limit ? 1 : 0);
    m_c2->SetSelectedIndex(InviteManager::Instance().HasWatchAd ? 1 : 0);
    if (wired_) return;
    wired_ = true;
    onClick.Add([this](EventContext&) { Tap(); });
}

void UI_CompAdsGetLegendPerson::Tap() {
    if (AtLimit()) return;
    // The state decides at the tap, not as last drawn: earned, the tap claims; otherwise it earns.
    (void)RewardKit::Report(InviteManager::Instance().HasWatchAd ? RewardActions::ClaimLegendPerson() : RewardActions::WatchLegendPerson());
}
