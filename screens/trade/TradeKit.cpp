/*
 * Gives the windows short calls into the clock, the guide, the notice and the window table. Pause
 * and Release write one shared flag and do not nest.
 */
#include "screens/trade/TradeKit.h"

#include "data/TimeController.h"
#include "people/GuideManager.h"
#include "screens/WindowRegistry.h"
#include "screens/main/UI_UINotice.h"

namespace TradeKit {

void Pause() { TimeController::Instance().TempPause = true; }
void Release() { TimeController::Instance().TempPause = false; }

void GuideStep(GuideType type) {
    auto& guide = GuideManager::Instance();
    if (guide.IsOnGuiding(type)) guide.NextGuide();
}

// The notice window's flag has the opposite sense, true to release the clock, hence the negation.
void ShowNotice(const std::string& text, bool keepClock) { UI_UINotice::Show(text, !keepClock); }

void OpenOther(const std::string& windowClass, const UIWindowArgs& args) { (void)WindowRegistry::Game().Open(windowClass, args); }

}  // namespace TradeKit
