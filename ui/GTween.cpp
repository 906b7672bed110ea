/*
 * Runs value tweens and step sequences on elapsed seconds. Two pools own all of them and callers
 * get raw pointers; a tweener from the factory ticks at once, a sequence only after Play.
 * Finishing or killing just sets done_ and stops the ticking, and the object stays in its pool
 * until Collect frees it. A tweener's Tick turns time into a fraction, Apply eases that into
 * values and calls onUpdate_, and Kill(true) delivers the end value and the completion callback.
 */
#include "ui/GTween.h"

#include <algorithm>

namespace {
// The vectors hold unique_ptrs, so the pointers handed out stay valid when a push_back moves the
// storage.
struct Pool {
    std::vector<std::unique_ptr<GTweener>> tweens;
    std::vector<std::unique_ptr<TweenSequence>> sequences;
};
// Never destroyed, so objects freed late at exit can still ask it to kill their tweens.
Pool& P() {
    static auto* p = new Pool();
    return *p;
}

GTweener* Make() {
    auto t = std::make_unique<GTweener>();
    GTweener* raw = t.get();
    P().tweens.push_back(std::move(t));
    raw->StartTicking();
    return raw;
}
}  // namespace

Color GTweener::ValueColor() const {
    // Clamping comes first because an ease may overshoot the range, and casting such a float to a
    // byte would be undefined. Adding 0.5 rounds: 127.6 becomes 128.
    auto c = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 255.f) + 0.5f); };
    return {c(value_[0]), c(value_[1]), c(value_[2]), c(value_[3])};
}

void GTweener::Apply(float t) {
    progress_ = t;
    const float k = Evaluate(ease_, t);
    for (int i = 0; i < dims_; ++i) value_[i] = start_[i] + (end_[i] - start_[i]) * k;
    if (onUpdate_) onUpdate_(*this);
}

void GTweener::Tick(float dt) {
    if (done_) return;
    elapsed_ += dt;
    if (elapsed_ < delay_) return;
    const float t = elapsed_ - delay_;
    if (duration_ <= 0 || t >= duration_) {
        if (repeat_ != 0) {
            // A negative count is never lowered and so repeats until killed. A count of 2 plays
            // three passes in all.
            if (repeat_ > 0) --repeat_;
            if (yoyo_)
                for (int i = 0; i < dims_; ++i) std::swap(start_[i], end_[i]);
            Apply(1);
            // Keeps the time that ran over and does not wait for the delay again: with delay 1,
            // duration 2 and t = 2.3, the next pass starts at elapsed_ 1.3.
            elapsed_ = delay_ + (duration_ > 0 ? t - duration_ : 0);
            return;
        }
        Kill(true);
        return;
    }
    Apply(t / duration_);
}

void GTweener::Kill(bool complete) {
    if (done_) return;
    // Set before any callback runs, so a Kill made from inside one returns at once and completion
    // cannot run twice.
    done_ = true;
    StopTicking();
    if (complete) {
        Apply(1);
        if (onComplete_) {
            // Runs from a local, so the callable stays alive during the call whatever happens to
            // the tweener.
            auto f = std::move(onComplete_);
            onComplete_ = nullptr;
            f();
        }
    }
}

// ---- sequences ---------------------------------------------------------------------------------------

TweenSequence* TweenSequence::AppendInterval(float seconds) {
    steps_.push_back(Step{std::max(0.f, seconds), 0, 0, Ease::Linear, nullptr, nullptr});
    return this;
}
TweenSequence* TweenSequence::AppendCallback(std::function<void()> f) {
    steps_.push_back(Step{0, 0, 0, Ease::Linear, std::move(f), nullptr});
    return this;
}
TweenSequence* TweenSequence::Append(float from, float to, float seconds, std::function<void(float)> onUpdate, Ease e) {
    steps_.push_back(Step{std::max(0.f, seconds), from, to, e, nullptr, std::move(onUpdate)});
    return this;
}
TweenSequence* TweenSequence::Play() {
    StartTicking();
    return this;
}
// Steps not yet reached are dropped, and their callbacks do not run.
void TweenSequence::Kill() {
    done_ = true;
    StopTicking();
}

// Spends dt across as many steps as it covers: with intervals of 0.5 and 0.3, a dt of 0.6 finishes
// the first and puts 0.1 into the second. Zero-length steps, such as callbacks, run in the same
// tick.
void TweenSequence::Tick(float dt) {
    float left = dt;
    while (!done_ && index_ < steps_.size()) {
        Step& s = steps_[index_];
        const float need = s.seconds - elapsed_;
        // Passing this test means the step has a positive length, so the division below is never
        // by zero.
        if (left < need) {
            elapsed_ += left;
            if (s.update) s.update(s.from + (s.to - s.from) * Evaluate(s.ease, elapsed_ / s.seconds));
            return;
        }
        left -= std::max(0.f, need);
        // Ends a value step on exactly `to`, even if a long frame skipped everything between.
        if (s.update) s.update(s.to);
        ++index_;
        elapsed_ = 0;
        if (s.callback) s.callback();  // may kill the sequence
    }
    if (!done_) Kill();
}

// ---- factory -----------------------------------------------------------------------------------------

GTweener* GTween::To(float start, float end, float duration) {
    GTweener* t = Make();
    t->dims_ = 1;
    // value_ starts at the start value, so reading the tween before its first tick, or during its
    // delay, gives a sensible result.
    t->start_[0] = t->value_[0] = start;
    t->end_[0] = end;
    t->duration_ = duration;
    return t;
}

GTweener* GTween::To(Vec2 start, Vec2 end, float duration) {
    GTweener* t = To(start.x, end.x, duration);
    t->dims_ = 2;
    t->start_[1] = t->value_[1] = start.y;
    t->end_[1] = end.y;
    return t;
}

GTweener* GTween::ToColor(Color s, Color e, float duration) {
    GTweener* t = To(s.r, e.r, duration);
    t->dims_ = 4;
    const float sv[4] = {float(s.r), float(s.g), float(s.b), float(s.a)}, ev[4] = {float(e.r), float(e.g), float(e.b), float(e.a)};
    for (int i = 0; i < 4; ++i) {
        t->start_[i] = t->value_[i] = sv[i];
        t->end_[i] = ev[i];
    }
    return t;
}

// With a duration of 0 the first tick that reaches the delay completes the tween, which runs
// OnComplete.
GTweener* GTween::DelayedCall(float seconds) { return To(0, 1, 0)->SetDelay(seconds)->SetEase(Ease::Linear); }

TweenSequence* GTween::Sequence() {
    P().sequences.push_back(std::make_unique<TweenSequence>());
    return P().sequences.back().get();
}

void GTween::Kill(GObject* target, bool complete) {
    // Tweens without a target hold null, so a null here would otherwise match all of them.
    if (!target) return;
    // Uses an index and rereads the size, because a completion callback may start new tweens and
    // so invalidate iterators.
    for (std::size_t i = 0; i < P().tweens.size(); ++i)
        if (P().tweens[i]->Target() == target) P().tweens[i]->Kill(complete);
    for (std::size_t i = 0; i < P().sequences.size(); ++i)
        if (P().sequences[i]->Target() == target) P().sequences[i]->Kill();
}

bool GTween::IsTweening(GObject* target) {
    // Done has to be checked, as finished tweens stay in the pool until Collect.
    return std::any_of(P().tweens.begin(), P().tweens.end(), [&](auto& t) { return t->Target() == target && !t->Done(); }) ||
           std::any_of(P().sequences.begin(), P().sequences.end(), [&](auto& s) { return s->Target() == target && !s->Done(); });
}

void GTween::KillAll() {
    // Kill(false) runs no callbacks, so the pool cannot grow during this loop.
    for (auto& t : P().tweens) t->Kill(false);
    for (auto& s : P().sequences) s->Kill();
    Collect();
}

void GTween::Collect() {
    std::erase_if(P().tweens, [](auto& t) { return t->Done(); });
    // A sequence that was built but never played is kept: its owner may still call Play.
    std::erase_if(P().sequences, [](auto& s) { return s->Done(); });
}

std::size_t GTween::Count() { return P().tweens.size() + P().sequences.size(); }
