// Singletons die in the ordered teardown (Singletons::ResetAll, which every program runs before main
// returns), never in the destruction of statics at exit, where a destructor that cancels a timer on
// another singleton would reach one already freed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/Singleton.h"

namespace {

std::vector<const char*>& Gone() {
    static auto* gone = new std::vector<const char*>();
    return *gone;
}

class Clock : public Singleton<Clock> {
public:
    int timers = 0;
    ~Clock() { Gone().push_back("clock"); }
};

// Made before the clock, so the clock goes first; its destructor still reaches a clock.
class Queue : public Singleton<Queue> {
public:
    ~Queue() {
        --Clock::Instance().timers;  // no Exists() check: the harshest case
        Gone().push_back("queue");
        std::fputs("a singleton was destroyed\n", stderr);
    }
};

}  // namespace

TEST(SingletonTeardown, NewestGoFirstAndADestructorReachingAGoneOneGetsAFreshOne) {
    Singletons::ResetAll();
    Gone().clear();
    Queue::Instance();
    ++Clock::Instance().timers;
    Singletons::ResetAll();
    // The clock the queue's destructor asked for again was made anew and went in the same teardown.
    EXPECT_EQ(Gone(), (std::vector<const char*>{"clock", "queue", "clock"}));
    EXPECT_FALSE(Clock::Exists());
    EXPECT_FALSE(Queue::Exists());
    EXPECT_EQ(Singletons::Count(), 0u);
}

TEST(SingletonTeardownDeathTest, NothingIsDestroyedByTheExitOfTheProcess) {
    // A program that leaves without the teardown (exit from deep inside): no singleton destructor runs
    // while the statics of other files are being destroyed.
    EXPECT_EXIT(
        {
            Queue::Instance();
            ++Clock::Instance().timers;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("a singleton was destroyed")));
}
