/*
 * Plays key frames on a component and its children. The constructor resolves targets and parses
 * values once; Play resets the clock and registers with the ticker, Tick advances time and passes
 * it to Step for each key, and Step blends and writes the property. Play, Stop and the last round
 * all end through Finish, which unregisters before any callback runs. Targets are raw pointers, so
 * they must outlive the playing animation.
 */
#include "ui/Transition.h"

#include <algorithm>

#include "core/Error.h"
#include "ui/GComponent.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"


Transition::Transition(GComponent* owner, const TransitionDef& def)
    : name(def.name), owner_(owner), defaultTimes_(def.times), autoPlay_(def.autoPlay), defaultDelay_(def.delay) {
    for (const auto& k : def.items) {
        // Zeroed, so the slots a property does not use stay 0 and blend to 0.
        Item it{};
        it.target = k.target.empty() ? owner : owner->GetChild(k.target);
        const std::string where = "animation " + name + " of " + (owner->Def() ? owner->Def()->name : owner->name);
        if (!it.target) throw PlainError(where + ": no child '" + k.target + "'");
        // Any name not matched here becomes Visible.
        it.prop = k.prop == "xy" ? Prop::XY : k.prop == "size" ? Prop::Size : k.prop == "scale" ? Prop::Scale
                : k.prop == "alpha" ? Prop::Alpha : k.prop == "color" ? Prop::Color : Prop::Visible;
        it.at = std::max(0.f, k.at);
        it.dur = std::max(0.f, k.dur);
        it.ease = ParseEase(k.ease);
        // Depends on it.prop being set already. Parse errors are thrown again with the animation
        // and component named in front.
        auto read = [&](const std::string& s, float* out) {
            try {
                switch (it.prop) {
                    case Prop::XY:
                    case Prop::Size: { const Vec2 v = ParseVec2(s); out[0] = v.x; out[1] = v.y; break; }
                    case Prop::Scale: { const Vec2 v = ParseVec2(s, true); out[0] = v.x; out[1] = v.y; break; }
                    case Prop::Alpha: out[0] = ParseFloat(s); break;
                    case Prop::Visible: out[0] = ParseBool(s) ? 1.f : 0.f; break;
                    case Prop::Color: { const Color c = ParseColor(s); out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a; break; }
                }
            } catch (const PlainError& e) {
                throw PlainError(where + ": " + e.what());
            }
        };
        // Visibility cannot be blended, so it ignores from and, with its duration forced to 0
        // below, switches at once.
        it.hasFrom = !k.from.empty() && it.prop != Prop::Visible;
        if (it.hasFrom) read(k.from, it.from);
        read(k.to, it.to);
        if (it.prop == Prop::Visible) it.dur = 0;
        // The latest end among the keys: 0.2 + 0.3 and 0.4 + 0.5 give 0.9.
        total_ = std::max(total_, it.at + it.dur);
        items_.push_back(it);
    }
}

// Takes off the relation shift and growth that Write adds back, so key values stay independent of
// them. X 130 with shift 30 reads as 100; written back when the shift is 50 it becomes 150.
void Transition::Read(GObject& t, Prop p, float* out) const {
    switch (p) {
        case Prop::XY: out[0] = t.X() - t.RelationShift().x; out[1] = t.Y() - t.RelationShift().y; break;
        case Prop::Size: out[0] = t.Width() - t.RelationGrowth().x; out[1] = t.Height() - t.RelationGrowth().y; break;
        case Prop::Scale: out[0] = t.ScaleX(); out[1] = t.ScaleY(); break;
        case Prop::Alpha: out[0] = t.Alpha(); break;
        case Prop::Visible: out[0] = t.Visible() ? 1.f : 0.f; break;
        case Prop::Color: { const Color c = t.GetColor(); out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a; break; }
    }
}

void Transition::Write(GObject& t, Prop p, const float* v) const {
    // Clamped before the cast, since converting an out-of-range float to a byte is undefined.
    // Adding 0.5 rounds: 127.5 becomes 128, and 255.5 still truncates to 255.
    auto byte = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.f, 255.f) + 0.5f); };
    switch (p) {
        case Prop::XY: t.SetXY(v[0] + t.RelationShift().x, v[1] + t.RelationShift().y); break;
        case Prop::Size: t.SetSize(v[0] + t.RelationGrowth().x, v[1] + t.RelationGrowth().y); break;
        case Prop::Scale: t.SetScale(v[0], v[1]); break;
        case Prop::Alpha: t.SetAlpha(v[0]); break;
        case Prop::Visible: t.SetVisible(v[0] > 0.5f); break;
        case Prop::Color: t.SetColor(Color{byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3])}); break;
    }
}

void Transition::Step(Item& it, float time) {
    if (time < it.at) return;
    if (!it.begun) {
        it.begun = true;
        if (it.hasFrom) std::copy(it.from, it.from + 4, it.start);
        else Read(*it.target, it.prop, it.start);
    }
    const float k = it.dur <= 0 ? 1.f : Evaluate(it.ease, std::min(1.f, (time - it.at) / it.dur));
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = it.start[i] + (it.to[i] - it.start[i]) * k;
    Write(*it.target, it.prop, v);
}

// A running play is stopped without its callback. A zero-length animation without delay can
// finish, callback included, before Play returns.
void Transition::Play(std::function<void()> onComplete, int times, float delay) {
    if (playing_) Stop(false, false);
    onComplete_ = std::move(onComplete);
    times_ = times == 0 ? 1 : times;
    delay_ = delay;
    elapsed_ = 0;
    for (auto& it : items_) it.begun = false;
    playing_ = true;
    StartTicking();
    Tick(0);  // keys at time 0 apply at once, as authored
}

// State is cleared and the callback moved to a local first, so the callback may call Play again
// without its new callback being lost.
void Transition::Finish(bool runCallback) {
    playing_ = false;
    StopTicking();
    if (runCallback && onComplete_) {
        auto f = std::move(onComplete_);
        onComplete_ = nullptr;
        f();
    }
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    // Keys not yet reached also begin here and jump to their end, whatever delay remains.
    if (setToComplete)
        for (auto& it : items_) Step(it, it.at + it.dur);
    Finish(processCallback);
}

void Transition::Tick(float dt) {
    if (!playing_) return;
    elapsed_ += dt;
    float t = elapsed_ - delay_;
    if (t < 0) return;
    while (true) {
        // Capped at the total so the round's last step lands exactly on the end values, even after
        // a long frame.
        const float local = std::min(t, total_);
        for (auto& it : items_) Step(it, local);
        if (t < total_) return;
        // A negative count fails the first test and loops on. With total 0.5, two rounds and a
        // frame of 0.7, the first round completes and the second starts at 0.2.
        if (times_ > 0 && --times_ == 0) {
            Finish(true);
            return;
        }
        // another round: start over with what is left of this frame
        t -= total_;
        // Keeping delay_ in the clock means the delay is waited for once, not before each round.
        elapsed_ = delay_ + t;
        for (auto& it : items_) it.begun = false;
        if (total_ <= 0) {
            Finish(true);  // a zero-length loop would spin
            return;
        }
    }
}
