/*
 * Turns a host's touch begin and end into a timed press. Press resets the state and starts
 * ticking, Tick adds up the held time until trigger, and Release raises onEnd only if the press
 * had begun.
 */
#include "ui/LongPressGesture.h"

#include "ui/GObject.h"
#include "ui/UIConfig.h"

LongPressGesture* LongPressGesture::Attach(GObject* host) {
    auto g = std::make_unique<LongPressGesture>();
    g->trigger = UIConfig::longPressSeconds;
    LongPressGesture* raw = g.get();
    host->onTouchBegin.Add([raw](EventContext&) { raw->Press(); });
    host->onTouchEnd.Add([raw](EventContext&) { raw->Release(); });
    host->AddAttachment(std::move(g));
    return raw;
}

void LongPressGesture::Press() {
    pressing_ = true;
    began_ = false;
    held_ = sinceAction_ = 0;
    StartTicking();
    // Lets a trigger of 0 begin now instead of on the next frame.
    Tick(0);
}

void LongPressGesture::Release() {
    if (!pressing_) return;
    pressing_ = false;
    StopTicking();
    if (began_) {
        began_ = false;
        onEnd.Raise();
    }
}

void LongPressGesture::Tick(float dt) {
    if (!pressing_) return;
    held_ += dt;
    if (!began_) {
        // The small margin absorbs rounding in the summed frame times.
        if (held_ + 1e-6f < trigger) return;
        began_ = true;
        sinceAction_ = 0;
        onBegin.Raise();
        onAction.Raise();
        if (once) StopTicking();
        return;
    }
    if (once || interval <= 0) return;
    sinceAction_ += dt;
    // A long frame catches up: 0.5 at an interval of 0.2 raises two actions and keeps 0.1.
    while (sinceAction_ >= interval) {
        sinceAction_ -= interval;
        onAction.Raise();
    }
}
