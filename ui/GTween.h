#pragma once
// Value tweens and tween sequences on the frame's elapsed seconds (so headless runs play on virtual
// time). A tween lives until it completes or is killed; the pointer handed out is valid until then.
//
//   GTween::To(0, 100, 2.5f)->SetTarget(bar)->OnUpdate([bar](GTweener& t) { bar->SetValue(t.Value()); })
//       ->OnComplete([] { ... });
//   GTween::Sequence()->AppendInterval(0.5f)->AppendCallback([] { ... })->Play();
#include <functional>
#include <memory>
#include <vector>

#include "ui/Easing.h"
#include "ui/Geometry.h"
#include "ui/UITicker.h"

class GObject;

class GTweener : public Tickable {
public:
    GTweener* SetEase(Ease e) { ease_ = e; return this; }
    GTweener* SetDelay(float seconds) { delay_ = seconds; return this; }
    GTweener* SetRepeat(int times, bool yoyo = false) { repeat_ = times; yoyo_ = yoyo; return this; }
    GTweener* SetTarget(GObject* target) { target_ = target; return this; }
    GTweener* OnUpdate(std::function<void(GTweener&)> f) { onUpdate_ = std::move(f); return this; }
    GTweener* OnComplete(std::function<void()> f) { onComplete_ = std::move(f); return this; }

    [[nodiscard]] float Value() const { return value_[0]; }
    [[nodiscard]] Vec2 Value2() const { return {value_[0], value_[1]}; }
    [[nodiscard]] Color ValueColor() const;
    [[nodiscard]] float Progress() const { return progress_; }
    [[nodiscard]] GObject* Target() const { return target_; }
    [[nodiscard]] bool Done() const { return done_; }

    // complete = jump to the end value and run the completion callback.
    void Kill(bool complete = false);
    void Tick(float dt) override;

private:
    friend class GTween;
    void Apply(float t);

    float start_[4]{}, end_[4]{}, value_[4]{};
    int dims_ = 1;
    float duration_ = 0, delay_ = 0, elapsed_ = 0, progress_ = 0;
    int repeat_ = 0;
    bool yoyo_ = false, done_ = false;
    Ease ease_ = Ease::QuadOut;
    GObject* target_ = nullptr;
    std::function<void(GTweener&)> onUpdate_;
    std::function<void()> onComplete_;
};

class TweenSequence : public Tickable {
public:
    TweenSequence* AppendInterval(float seconds);
    TweenSequence* AppendCallback(std::function<void()> f);
    // A value step: onUpdate sees values from `from` to `to` over `seconds`.
    TweenSequence* Append(float from, float to, float seconds, std::function<void(float)> onUpdate, Ease e = Ease::Linear);
    TweenSequence* SetTarget(GObject* target) { target_ = target; return this; }
    TweenSequence* Play();
    void Kill();
    void Tick(float dt) override;
    [[nodiscard]] bool Done() const { return done_; }
    [[nodiscard]] GObject* Target() const { return target_; }

private:
    struct Step {
        float seconds = 0, from = 0, to = 0;
        Ease ease = Ease::Linear;
        std::function<void()> callback;
        std::function<void(float)> update;
    };
    std::vector<Step> steps_;
    std::size_t index_ = 0;
    float elapsed_ = 0;
    bool done_ = false;
    GObject* target_ = nullptr;
};

class GTween {
public:
    static GTweener* To(float start, float end, float duration);
    static GTweener* To(Vec2 start, Vec2 end, float duration);
    static GTweener* ToColor(Color start, Color end, float duration);
    static GTweener* DelayedCall(float seconds);
    static TweenSequence* Sequence();
    static void Kill(GObject* target, bool complete = false);  // every tween and sequence bound to target
    static bool IsTweening(GObject* target);
    static void KillAll();
    // Frees finished tweens; the root calls it once per frame.
    static void Collect();
    [[nodiscard]] static std::size_t Count();
};
