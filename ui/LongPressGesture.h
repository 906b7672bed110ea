#pragma once
// A long press on an object: onBegin once the finger has been down for `trigger` seconds (0 = at
// once), onAction then (and every `interval` seconds if set and not `once`), onEnd when released.
#include "core/Signal.h"
#include "ui/UITicker.h"

class GObject;

class LongPressGesture : public Tickable {
public:
    // The gesture belongs to the host and ends with it.
    static LongPressGesture* Attach(GObject* host);

    float trigger = 0.5f;
    float interval = 0;
    bool once = true;
    Signal<> onBegin;
    Signal<> onAction;
    Signal<> onEnd;

    [[nodiscard]] bool Pressing() const { return pressing_; }
    [[nodiscard]] bool Began() const { return began_; }
    void Tick(float dt) override;

    void Press();
    void Release();

private:
    bool pressing_ = false, began_ = false;
    float held_ = 0, sinceAction_ = 0;
};
