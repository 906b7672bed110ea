#include "data/TimeController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/Paths.h"
#include "data/DataController.h"
#include "platform/rules/umengController.h"
#include "game/GameSetup.h"
#include "tests/clock/TempDir.h"

// Readable dates in failure messages.
inline void PrintTo(const Time& t, std::ostream* os) {
    *os << t.ToString() << " (week day " << t.WeekDay << ", week " << t.WeekNum << ")";
}

namespace {

// What one raised signal saw: its name, the clock's date and the player record's date and age.
struct Seen {
    std::string signal;
    Time clock;
    Time saved;
    int savedAge;
};

class TimeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also a fresh in-memory store, and a clock without start-up or Init steps: the managers have
        // tests of their own (they would need a saved game and a configuration).
        Singletons::ResetAll();
        Paths::SetDataFolder(dir.path());
        DataController::inst().setUserData(UserData{});
    }
    void TearDown() override {
        Paths::SetDataFolder(std::nullopt);
        Singletons::ResetAll();
    }
    static UserData Saved() { return DataController::inst().getUserData(); }

    static TimeController& Clock() { return TimeController::Instance(); }

    // Records every clock signal into `seen`.
    void Record() {
        auto& c = Clock();
        const auto on = [this](Signal<>& signal, const char* name) {
            signal += [this, name] {
                const auto user = Saved();
                seen.push_back({name, Clock().CurrentTime, user.CurrentTime, user.Age});
            };
        };
        on(c.SpendOneYear, "Year");
        on(c.SpendOneMonth, "Month");
        on(c.SpendOneWeek, "Week");
        on(c.SpendTwoWeek, "TwoWeek");
        on(c.SpendOneDay, "Day");
        on(c.SpendOneQuarter, "Quarter");
        on(c.PassOneSecond, "Second");
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& s : seen) names.push_back(s.signal);
        return names;
    }
    int Count(const std::string& name) const {
        const std::vector<std::string> names = Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // A run in progress on the given date, with the clock initialised from it.
    void StartRunAt(const Time& date) {
        auto user = Saved();
        user.CurrentArea = AreaName::East;
        user.CurrentTime = date;
        DataController::inst().setUserData(user);
        Clock().Init();
    }

    TempDir dir;
    std::vector<Seen> seen;
};

TEST_F(TimeControllerTest, NewYearRaisesYearMonthWeeksDayQuarterInThatOrder) {
    StartRunAt(Time(1997, 12, 31, 7, 1));  // the step also completes a week and a fortnight
    Record();
    Clock().PassOneDay();

    ASSERT_EQ(Names(), (std::vector<std::string>{"Year", "Month", "Week", "TwoWeek", "Day", "Quarter"}));
    // The year's handlers: the clock is in the new year already (day still 31), the record still holds
    // 31 December, the age is already one more.
    EXPECT_EQ(seen[0].clock, Time(1998, 1, 31, 7, 1));
    EXPECT_EQ(seen[0].saved, Time(1997, 12, 31, 7, 1));
    EXPECT_EQ(seen[0].savedAge, 19);
    // The month's handlers: the clock on 1 January, the record still on the old month's last day.
    EXPECT_EQ(seen[1].clock, Time(1998, 1, 1, 7, 1));
    EXPECT_EQ(seen[1].saved, Time(1997, 12, 31, 7, 1));
    // Everything after runs on the saved new date; the week counters reach the record a day later.
    for (std::size_t i = 2; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].saved, Time(1998, 1, 1, 7, 1)) << seen[i].signal;
        EXPECT_EQ(seen[i].savedAge, 19) << seen[i].signal;
    }
    EXPECT_EQ(Clock().CurrentTime, Time(1998, 1, 1, 1, 0));
}

TEST_F(TimeControllerTest, MonthEnds) {
    struct Case {
        Time from;
        Time to;
        std::vector<std::string> signals;
    };
    const std::vector<Case> cases = {
        {Time(1999, 1, 30, 1), Time(1999, 1, 31, 2), {"Day"}},
        {Time(1999, 1, 31, 1), Time(1999, 2, 1, 2), {"Month", "Day"}},
        {Time(1999, 3, 31, 1), Time(1999, 4, 1, 2), {"Month", "Day", "Quarter"}},
        {Time(1999, 4, 29, 1), Time(1999, 4, 30, 2), {"Day"}},
        {Time(1999, 4, 30, 1), Time(1999, 5, 1, 2), {"Month", "Day"}},
        {Time(1999, 6, 30, 1), Time(1999, 7, 1, 2), {"Month", "Day", "Quarter"}},
        {Time(1999, 9, 30, 1), Time(1999, 10, 1, 2), {"Month", "Day", "Quarter"}},
        {Time(1999, 11, 30, 1), Time(1999, 12, 1, 2), {"Month", "Day"}},
        {Time(1999, 2, 28, 1), Time(1999, 3, 1, 2), {"Month", "Day"}},
        {Time(2000, 2, 28, 1), Time(2000, 2, 29, 2), {"Day"}},
        {Time(2000, 2, 29, 1), Time(2000, 3, 1, 2), {"Month", "Day"}},
        {Time(1900, 2, 28, 1), Time(1900, 3, 1, 2), {"Month", "Day"}},
        {Time(2100, 2, 28, 1), Time(2100, 3, 1, 2), {"Month", "Day"}},
    };
    for (const auto& c : cases) {
        SetUp();
        StartRunAt(c.from);
        Record();
        Clock().PassOneDay();
        EXPECT_EQ(Clock().CurrentTime, c.to) << c.from.ToString();
        EXPECT_EQ(Saved().CurrentTime, Time(c.to.Year, c.to.Month, c.to.Day, 1))
            << c.from.ToString();
        EXPECT_EQ(Names(), c.signals) << c.from.ToString();
        EXPECT_EQ(Saved().Age, 18) << c.from.ToString();
        seen.clear();
    }
}

TEST_F(TimeControllerTest, WeeksCountFromTheRunsFirstDay) {
    StartRunAt(Time::StartTime());
    Record();
    std::vector<int> weeks, fortnights;
    for (int step = 1; step <= 29; ++step) {
        seen.clear();
        Clock().PassOneDay();
        if (Count("Week")) weeks.push_back(step);
        if (Count("TwoWeek")) fortnights.push_back(step);
    }
    EXPECT_EQ(weeks, (std::vector<int>{8, 15, 22, 29}));
    EXPECT_EQ(fortnights, (std::vector<int>{15, 29}));
}

TEST_F(TimeControllerTest, ALongFrameSpendsItsSurplusOnTheNextFrames) {
    StartRunAt(Time(1999, 5, 10, 1));
    Record();
    Clock().Update(3.0f);
    EXPECT_EQ(Count("Day"), 1);
    EXPECT_FLOAT_EQ(Clock().Timer, 2.0f);
    Clock().Update(0.0f);
    Clock().Update(0.0f);
    Clock().Update(0.0f);
    EXPECT_EQ(Count("Day"), 3);
    EXPECT_EQ(Count("Second"), 3);
    EXPECT_EQ(Clock().CurrentTime.Day, 13);
}

TEST_F(TimeControllerTest, TempPauseStopsTimeFromAccumulating) {
    StartRunAt(Time(1999, 5, 10, 1));
    Record();
    Clock().TempPause = true;
    for (int i = 0; i < 600; ++i) Clock().Update(1.0f / 60);
    Clock().Update(100.0f);
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(Clock().Timer, 0.0f);
    Clock().SetTempPause(false);
    Clock().Update(0.5f);
    EXPECT_TRUE(seen.empty());  // no burst of days after a long modal window
    Clock().Update(0.5f);
    EXPECT_EQ(Count("Day"), 1);
}

TEST_F(TimeControllerTest, NoDayPassesBeforeABirthAreaWhateverReleasedThePause) {
    Record();
    ASSERT_EQ(Saved().CurrentArea, AreaName::None);
    const Time saved = Saved().CurrentTime;
    Clock().TempPause = false;  // a window closed before the run began
    for (int i = 0; i < 600; ++i) Clock().Update(1.0f / 60);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Saved().CurrentTime, saved) << "no date of a run not yet begun is stamped on the record";
    EXPECT_FLOAT_EQ(Clock().Timer, 0.0f) << "no burst of days once the run begins";
}

TEST_F(TimeControllerTest, SpeedStatesAndFold) {
    StartRunAt(Time(1999, 5, 10, 1));
    Record();
    int changes = 0;
    Clock().OnTimeStateChange += [&] { ++changes; };

    Clock().Update(0.7f);
    Clock().ChangeState(TimeState::OnTwoSpeedUp);
    EXPECT_FLOAT_EQ(Clock().Timer, 0.0f);  // a state change drops the part-second gathered so far
    EXPECT_FLOAT_EQ(Clock().SpeedUpFold, 2.0f);
    Clock().Update(0.5f);
    EXPECT_EQ(Count("Day"), 1);

    Clock().ChangeState(TimeState::OnFourSpeedUp);
    EXPECT_FLOAT_EQ(Clock().SpeedUpFold, 4.0f);
    Clock().Update(0.25f);
    EXPECT_EQ(Count("Day"), 2);
    EXPECT_EQ(Count("Second"), 0);  // only normal speed reports seconds

    Clock().ChangeState(TimeState::OnPause);
    EXPECT_FLOAT_EQ(Clock().SpeedUpFold, 4.0f);  // pausing keeps the fold
    EXPECT_EQ(Clock().GetTimeState(), TimeState::OnPause);
    Clock().Update(10.0f);
    EXPECT_EQ(Count("Day"), 2);

    Clock().ChangeState(TimeState::OnTwoSpeedUp);
    EXPECT_FLOAT_EQ(Clock().SpeedUpFold, 2.0f);

    // A journey's own rate: the fold from its day count, part-second dropped.
    Clock().Update(0.3f);
    Clock().ChangetSpeedUpFold(10.0f / 2.5f);
    EXPECT_FLOAT_EQ(Clock().Timer, 0.0f);
    Clock().Update(0.25f);
    EXPECT_EQ(Count("Day"), 3);
    EXPECT_EQ(changes, 4);
}

TEST_F(TimeControllerTest, StartUpAndInitCallTheManagersInTheirOrder) {
    std::vector<std::string> calls;
    // The game's own tables, each step replaced by a record of its name; EndYear as with a buff of one
    // more game year.
    const auto logged = [&calls](std::vector<ClockStep> steps) {
        for (auto& step : steps) {
            step.Run = [&calls, name = step.Name] {
                calls.push_back(name);
                if (name == "EndYear") TimeController::Instance().EndYear = Time::EndTime().Year + 1;
            };
        }
        return steps;
    };
    Clock().StartSteps = logged(GameSetup::StartUpSteps());
    Clock().InitSteps = logged(GameSetup::InitSteps());

    Clock().Start();
    EXPECT_TRUE(Clock().TempPause);
    EXPECT_EQ(calls, (std::vector<std::string>{"ResearchManager", "PersonStrengthenManager", "GuideManager"}));

    // No birth area yet: the clock stays paused and no manager is set up.
    calls.clear();
    DataController::inst().setTime(Time(1998, 3, 4, 2, 1));
    Clock().Init();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Clock().TempPause);
    EXPECT_EQ(Clock().CurrentTime, Time());
    Record();
    Clock().Update(5.0f);
    EXPECT_TRUE(seen.empty());

    DataController::inst().setArea(AreaName::NorthEast);
    Clock().Init();
    EXPECT_EQ(calls, (std::vector<std::string>{"EventManager", "BuffManager", "SettleManager", "ItemManager",
                                               "EndYear", "FriendManager", "StaffManager", "InviteManager",
                                               "ProjectManager", "ShopManager", "CompanyManager", "RumorManager",
                                               "TransportManager", "QuarterReportManager"}));
    EXPECT_FALSE(Clock().TempPause);
    EXPECT_EQ(Clock().CurrentTime, Time(1998, 3, 4, 2, 1));
    EXPECT_EQ(Clock().EndYear, 2003);
}

TEST_F(TimeControllerTest, StopWritesTheClocksDate) {
    StartRunAt(Time(1999, 5, 10, 1));
    Clock().CurrentTime = Time(1999, 6, 1, 4, 1);
    Clock().Stop();
    EXPECT_EQ(Saved().CurrentTime, Time(1999, 6, 1, 4, 1));
}

TEST_F(TimeControllerTest, Level1IsReportedOnTheRunsFirstDayStepOnly) {
    umengController::instance().umengLogin();
    StartRunAt(Time::StartTime());
    Clock().PassOneDay();
    Clock().PassOneDay();
    // The same calendar day with other week counters is a run that came back to it, not a fresh one.
    Clock().CurrentTime = Time(1997, 1, 1, 3, 0);
    Clock().PassOneDay();

    const auto lines = TempDir::Lines(dir.path() / "analytics.log");
    ASSERT_EQ(lines.size(), 1u);
    const auto event = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(event["event"], "Level1");
    EXPECT_EQ(event["kind"], "level_start");
}

TEST_F(TimeControllerTest, AFailingRuleEndsItsDayButNotTheClock) {
    StartRunAt(Time(1999, 5, 10, 1));
    Record();
    int failures = 0;
    Clock().SpendOneDay += [&] {
        ++failures;
        throw PlainError("broken rule");
    };
    EXPECT_NO_THROW(Clock().Update(1.0f));
    // The failed day used up its second: the next frame does not pass another day at once.
    EXPECT_NO_THROW(Clock().Update(0.1f));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Clock().CurrentTime, Time(1999, 5, 11, 2));
    EXPECT_NEAR(Clock().Timer, 0.1f, 1e-6);
}

}  // namespace
