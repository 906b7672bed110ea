#include "screens/rewards/UI_UIADSTimeSand.h"

#include <string>
#include <utility>

#include "data/DataController.h"
#include "people/RewardActions.h"
#include "screens/rewards/RewardKit.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UIResearch.h"
#include "screens/trade/UI_UIResearch2.h"
#include "ui/Controller.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"

namespace {

constexpr std::int32_t RegularAfter = 4;  // from the sixth time in a run the regulars' note shows

// The screen under the window that shows the time sand, when it is open.
template <class W>
W* OnRoot(const char* name) {
    return dynamic_cast<W*>(GRoot::inst().GetChild(name));
}

void ShowNewTotal(std::int32_t openedFrom) {
    if (openedFrom == TradeKit::TimeSandAdInResearch) {
        if (auto* research = OnRoot<UI_UIResearch>(UI_UIResearch::ScreenName)) research->ReflashResearch();
    } else if (openedFrom == TradeKit::TimeSandAdInStrengthPerson) {
        if (auto* training = OnRoot<UI_UIResearch2>(UI_UIResearch2::ScreenName)) training->ReflashTimeSand();
    }
    // From the main screen the reward's own refresh redraws the top bar.
}

}  // namespace

void UI_UIADSTimeSand::Init(std::int32_t openedFrom) {
    OpenedFrom = openedFrom;
    m_n58->SetText("+" + std::to_string(RewardActions::TimeSandRewardAmount()));
    m_c1->SetSelectedIndex(DataController::inst().GetAdsData().GetTimeSandTimes > RegularAfter ? 1 : 0);
    // Between runs the clock is not running: only the main screen's window holds it.
    const bool inRun = openedFrom != TradeKit::TimeSandAdInResearch && openedFrom != TradeKit::TimeSandAdInStrengthPerson;
    RewardKit::Offer offer(this, m_n55, m_n59, RewardActions::WatchTimeSand);
    offer.holdClock = inRun;
    offer.afterReward = [openedFrom] { ShowNewTotal(openedFrom); };
    RewardKit::Wire(std::move(offer));
}
