#pragma once
// Per-frame work of the toolkit (playing transitions and movie clips, tweens, gestures, scrolling
// inertia). Only what is active registers, so an idle screen costs nothing per frame. The registry is
// plain static storage, not a singleton, so objects can leave it in any destruction order.
#include <vector>

class Tickable {
public:
    virtual ~Tickable();
    virtual void Tick(float dt) = 0;
    void StartTicking();
    void StopTicking();
    [[nodiscard]] bool Ticking() const { return ticking_; }

private:
    bool ticking_ = false;
};

class UITicker {
public:
    // Runs every registered Tickable once, in registration order. Ones registered meanwhile start next frame.
    static void Run(float dt);
    [[nodiscard]] static std::size_t Count();
};
