/*
 * Connects the close and claim buttons to the speed-up reward.
 */
#include "screens/rewards/UI_UIADSTimeSpeedUp.h"

#include "people/RewardActions.h"
#include "screens/rewards/RewardKit.h"

void UI_UIADSTimeSpeedUp::Init() {
    RewardKit::Wire({this, m_n55, m_n59, RewardActions::WatchSpeedUp});
}
