#pragma once
// What the reward windows share: the clock's hold while one is open, the claim button that calls a reward
// action, and the notice of a refused reward. This build plays no advertisement: a claim pays out at once.
#include <functional>
#include <string_view>
#include <utility>

#include "core/ActionResult.h"

class GComponent;
class GObject;

namespace RewardKit {

// The clock's temporary pause of a reward window.
void Hold();
void Release();

// Shows the notice of a refused reward over the window, which keeps the clock held; true when granted.
bool Report(const ActionResult& result);

// The usual reward window: opening holds the clock (when holdClock), the close button removes the window
// and releases the hold it took (none when the clock was held already), and the claim button runs the reward; a granted reward closes the window and
// releases the clock unless releaseOnReward is false (a window that opens after it takes the clock over).
struct Offer {
    Offer(GComponent* window, GObject* close, GObject* claim, std::function<ActionResult()> reward)
        : window(window), close(close), claim(claim), reward(std::move(reward)) {}

    GComponent* window;
    GObject* close;
    GObject* claim;
    std::function<ActionResult()> reward;
    bool holdClock = true;
    bool releaseOnReward = true;
    // Runs after a granted reward, once the window is gone.
    std::function<void()> afterReward;
};
void Wire(Offer offer);

}  // namespace RewardKit
