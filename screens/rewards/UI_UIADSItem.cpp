/*
 * Wires the random-item reward so that a granted claim leaves the clock held.
 */
#include "screens/rewards/UI_UIADSItem.h"

#include <utility>

#include "people/RewardActions.h"
#include "screens/rewards/RewardKit.h"

void UI_UIADSItem::Init() {
    RewardKit::Offer offer(this, m_n55, m_n59, RewardActions::WatchRandomItem);
    offer.releaseOnReward = false;
    RewardKit::Wire(std::move(offer));
}
