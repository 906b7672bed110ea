#pragma once
// The game's own calendar date, copied by value and stored in the player record.
#include <string>

#include "core/Text.h"

struct Time {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int WeekDay = 0;  // kept by the clock: 0 on a run's very first day, then 1..7
    int WeekNum = 0;  // completed weeks towards the two-week signal: 0 or 1

    Time() = default;
    Time(int year, int month, int day, int weekDay = 0, int weekNum = 0)
        : Year(year), Month(month), Day(day), WeekDay(weekDay), WeekNum(weekNum) {}

    // All five fields: the clock tells a fresh run's first day from a later visit to the same date by them.
    bool operator==(const Time&) const = default;

    static Time StartTime() { return Time(1997, 1, 1); }
    static Time EndTime() { return Time(2002, 1, 1); }

    static int SubDay(const Time& oldTime, const Time& newTime);
    static int SubMonth(const Time& oldTime, const Time& newTime);
    static int CompareTwoTime(const Time& oldTime, const Time& newTime);
    static int GetMonthDay(int year, int month);
    static int GetMonthDayInLearYear(int month);
    static int GetMonthDayInOrdinaryYear(int month);
    static int GetAllYearDay(int year);
    static int DayInYear(int year);  // the length of the year, as GetAllYearDay
    static bool IsLearYear(int year);

    // In the current language: "1997年1月3日" / "3 Jan 1997", "1月3日" / "3 Jan", "1999年第二季度" / "Q2 1999".
    std::string ToString() const;
    std::string ToString(Lang lang) const;  // in that language, whichever is in use
    std::string ToMonthDay() const;
    std::string ToQuarter() const;
    // "1月" / "Jan"; a month outside 1..12 reads as its number ("13月" / "month 13").
    static std::string MonthName(int month);
    static std::string MonthName(int month, Lang lang);
};

namespace TimeExtensionFunction {
int GetMonthDay(const Time& time);
int GetAllYearDay(const Time& time);
int DayInYear(const Time& time);  // 1-based day of the year
}  // namespace TimeExtensionFunction
