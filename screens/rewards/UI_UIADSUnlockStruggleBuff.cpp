/*
 * Connects the close and claim buttons to the struggle reward.
 */
#include "screens/rewards/UI_UIADSUnlockStruggleBuff.h"

#include "people/RewardActions.h"
#include "screens/rewards/RewardKit.h"

void UI_UIADSUnlockStruggleBuff::Init() {
    RewardKit::Wire({this, m_n55, m_n59, RewardActions::WatchStruggle});
}
