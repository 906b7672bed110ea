/*
 * Checks the signal, random, scheduler and singleton helpers through their public calls. Random
 * and the scheduler are shared by the whole process, so a test that scripts draws or queues
 * callbacks has to put them back: a seed replaces the script, and the singletons are reset on both
 * sides of the scheduler test. The callbacks capture locals by reference and so must not run after
 * their test has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Error.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "core/Signal.h"
#include "core/Singleton.h"

TEST(Signal, RaisesInOrderOverASnapshot) {
    Signal<> s;
    std::vector<int> seen;
    s += [&] { seen.push_back(1); };
    s += [&] {
        seen.push_back(2);
        s += [&] { seen.push_back(3); };  // joins from the next raise
    };
    s.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    // This raise adds a second handler that pushes 3, and it too has to wait; hence one 3 and not
    // two.
    s.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    s.Clear();
    seen.clear();
    s.Raise();
    EXPECT_TRUE(seen.empty());
}

TEST(Random, ScriptedDrawsAreExactAndChecked) {
    Random::Script({0, 17, 0.5});
    EXPECT_EQ(Random::Range(0, 100), 0);
    EXPECT_EQ(Random::Range(3, 3), 3);  // an empty range does not draw
    EXPECT_EQ(Random::Range(0, 100), 17);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.5f);
    EXPECT_THROW(Random::Range(0, 10), PlainError);  // ran out
    Random::Script({10});
    EXPECT_THROW(Random::Range(0, 10), PlainError);  // 10 is outside [0, 10)
    Random::Seed(1);
}

TEST(Random, SeededSourceRepeats) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::Seed(42);
    auto a = draw();
    Random::Seed(42);
    EXPECT_EQ(a, draw());
}

TEST(Scheduler, RunsDueCallbacksInOrderAndSurvivesErrors) {
    Singletons::ResetAll();
    auto& s = Scheduler::Instance();
    std::vector<std::string> seen;
    s.After(500, [&] { seen.push_back("500"); });
    s.After(50, [&] {
        seen.push_back("50");
        s.After(50, [&] { seen.push_back("100"); });
        throw PlainError("boom");
    });
    // Delays are in milliseconds but Advance takes seconds: 49 ms have passed, one short of the
    // first callback.
    s.Advance(0.049);
    EXPECT_TRUE(seen.empty());
    // The clock is now at 249 ms, so the callback queued at 50 for 50 ms later runs within this
    // same call, although the one that queued it threw.
    s.Advance(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"50", "100"}));
    s.Advance(1.0);
    EXPECT_EQ(seen.back(), "500");
    EXPECT_EQ(s.Pending(), 0u);
    Singletons::ResetAll();
}
