/*
 * Keeps timers in a map sorted by due time and then id, so the front entry is the next to run and
 * equal times run in order of creation.
 */
#include "core/Scheduler.h"

#include <exception>

#include "core/Log.h"

Scheduler::TimerId Scheduler::After(double milliseconds, std::function<void()> callback) {
    const TimerId id = ++lastId_;
    timers_.emplace(Key{now_ + (milliseconds > 0 ? milliseconds / 1000.0 : 0.0), id}, std::move(callback));
    return id;
}

bool Scheduler::Cancel(TimerId id) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->first.id == id) {
            timers_.erase(it);
            return true;
        }
    }
    return false;
}

bool Scheduler::RunNextDue(double limit) {
    if (timers_.empty() || timers_.begin()->first.due > limit) return false;
    // Taken out before it runs, so the callback can add or cancel timers while the map stays
    // valid.
    auto node = timers_.extract(timers_.begin());
    // The clock stops at each due time: a callback due at 1.0 s that asks for 500 ms gets 1.5 s,
    // even inside Advance(3).
    if (node.key().due > now_) now_ = node.key().due;
    try {
        node.mapped()();
    } catch (const std::exception& e) {
        Log::Error("timer callback failed: {}", e.what());
    }
    return true;
}

void Scheduler::Advance(double seconds) {
    const double target = now_ + (seconds > 0 ? seconds : 0.0);
    while (RunNextDue(target)) {
    }
    now_ = target;
}

void Scheduler::RunAll(int maxRounds) {
    for (int i = 0; i < maxRounds && RunNextDue(timers_.empty() ? now_ : timers_.rbegin()->first.due); ++i) {
    }
}
