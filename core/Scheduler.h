#pragma once
// Main-thread timers: "wait 50 ms", "a 2-second timer". Nothing runs by itself: the frame loop (or a
// test, or the headless script) calls Advance with the elapsed real seconds, and due callbacks run in
// due order. A callback that throws ends only itself; the error is logged and the others still run.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "core/Singleton.h"

class Scheduler : public Singleton<Scheduler> {
public:
    using TimerId = std::uint64_t;

    TimerId After(double milliseconds, std::function<void()> callback);
    bool Cancel(TimerId id);
    // Moves virtual time forward and runs every callback due by then, including ones they schedule.
    void Advance(double seconds);
    // Runs everything pending, however far off (moves time to the last due callback).
    void RunAll(int maxRounds = 100000);

    [[nodiscard]] double Now() const { return now_; }  // seconds since start
    [[nodiscard]] std::size_t Pending() const { return timers_.size(); }

private:
    struct Key {
        double due;
        TimerId id;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : id < o.id; }
    };
    bool RunNextDue(double limit);

    std::map<Key, std::function<void()>> timers_;
    double now_ = 0.0;
    TimerId lastId_ = 0;
};
