/*
 * Connects the close and claim buttons to the power reward.
 */
#include "screens/rewards/UI_UIADSPower.h"

#include "people/RewardActions.h"
#include "screens/rewards/RewardKit.h"

void UI_UIADSPower::Init() {
    RewardKit::Wire({this, m_n55, m_n59, RewardActions::WatchPower});
}
