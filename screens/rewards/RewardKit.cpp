#include "screens/rewards/RewardKit.h"

#include <memory>

#include "data/TimeController.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UINotice.h"
#include "ui/GComponent.h"

namespace RewardKit {

void Hold() { TimeController::Instance().TempPause = true; }
void Release() { TimeController::Instance().TempPause = false; }

bool Report(const ActionResult& result) {
    if (!result) UI_UINotice::Show(result.notice, false);
    return result.ok;
}

void Wire(Offer offer) {
    // A window opened over another modal window (the power reward over a friend's window) finds the clock
    // held already; that hold is the other window's to release, so closing this one leaves it.
    const bool held = offer.holdClock && !TimeController::Instance().TempPause;
    if (held) Hold();
    const UIHandle<GComponent> window(offer.window);
    offer.close->onClick.Add([window, held](EventContext&) {
        if (GComponent* w = window.get()) w->RemoveUI();
        if (held) Release();
    });
    auto shared = std::make_shared<Offer>(std::move(offer));
    shared->claim->onClick.Add([window, held, shared](EventContext&) {
        if (!window.get()) return;
        if (!Report(shared->reward())) return;
        // The reward may have closed the window already (a window it opened took its place).
        if (GComponent* w = window.get()) w->RemoveUI();
        if (held && shared->releaseOnReward) Release();
        if (shared->afterReward) shared->afterReward();
    });
}

}  // namespace RewardKit
