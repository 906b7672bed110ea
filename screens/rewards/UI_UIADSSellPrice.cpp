/*
 * Connects the close and claim buttons to the selling-price reward.
 */
#include "screens/rewards/UI_UIADSSellPrice.h"

#include "people/RewardActions.h"
#include "screens/rewards/RewardKit.h"

void UI_UIADSSellPrice::Init() {
    RewardKit::Wire({this, m_n55, m_n59, RewardActions::WatchSellPrice});
}
