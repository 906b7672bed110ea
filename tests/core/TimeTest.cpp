/*
 * Pins down the calendar arithmetic and the texts of Time with fixed dates and no shared state.
 * The expected values lean on one another: year and month lengths come first, then the day
 * differences built from them, then months, comparison, quarters and the day within a year.
 */
#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Time.h"

TEST(Time, LeapYearsAndMonthLengths) {
    struct Case { int year; bool leap; int feb; int days; };
    // 1900 and 2100 divide by 100 but not by 400, so they are ordinary years; 2000 divides by 400
    // and is a leap year.
    for (const Case c : {Case{1900, false, 28, 365}, Case{2100, false, 28, 365}, Case{2000, true, 29, 366},
                         Case{1996, true, 29, 366}, Case{1997, false, 28, 365}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(Time::IsLearYear(c.year), c.leap);
        EXPECT_EQ(Time::GetMonthDay(c.year, 2), c.feb);
        EXPECT_EQ(Time::GetAllYearDay(c.year), c.days);
        EXPECT_EQ(Time::DayInYear(c.year), c.days);
    }
    EXPECT_EQ(Time::GetMonthDay(1997, 13), 28);  // out-of-range months count as February
    // The two lookups by kind of year are stricter than GetMonthDay and throw for a month outside
    // 1 to 12.
    EXPECT_THROW(Time::GetMonthDayInLearYear(0), PlainError);
    EXPECT_THROW(Time::GetMonthDayInOrdinaryYear(13), PlainError);
    EXPECT_EQ(Time::GetMonthDayInLearYear(2), 29);
    EXPECT_EQ(Time::GetMonthDayInOrdinaryYear(4), 30);
}

TEST(Time, SubDayIsAntisymmetricInEveryCase) {
    struct Case { Time a, b; int days; };
    // The end of January to 1 March crosses February: 28 + 1 = 29 days in 1997 and 29 + 1 = 30 in
    // 2000. The five years from 1997 hold one leap year, 2000.
    const Case cases[] = {
        {Time(1997, 12, 30), Time(1998, 1, 1), 2},
        {Time(1997, 1, 1), Time(1998, 1, 1), 365},
        {Time(2000, 1, 1), Time(2001, 1, 1), 366},
        {Time(1997, 12, 31), Time(1998, 1, 1), 1},
        {Time(1997, 1, 1), Time(2002, 1, 1), 365 * 4 + 366},
        {Time(1997, 3, 14), Time(1997, 3, 15), 1},
        {Time(1997, 1, 31), Time(1997, 3, 1), 29},
        {Time(2000, 1, 31), Time(2000, 3, 1), 30},
        {Time(1999, 6, 15), Time(1999, 6, 15), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " -> " + c.b.ToString());
        EXPECT_EQ(Time::SubDay(c.a, c.b), c.days);
        EXPECT_EQ(Time::SubDay(c.b, c.a), -c.days);
    }
}

TEST(Time, MonthsComparisonAndTexts) {
    // Only the year and month count, not the day: 12 + 1 - 11 = 2, though the dates are 32 days
    // apart.
    EXPECT_EQ(Time::SubMonth(Time(1997, 11, 30), Time(1998, 1, 1)), 2);
    EXPECT_EQ(Time::CompareTwoTime(Time(1998, 1, 1), Time(1997, 12, 31)), 1);
    EXPECT_EQ(Time::CompareTwoTime(Time(1997, 12, 31), Time(1998, 1, 1)), -1);
    EXPECT_EQ(Time::CompareTwoTime(Time(1997, 1, 1, 3, 1), Time(1997, 1, 1)), 0);  // week counters ignored
    EXPECT_NE(Time(1997, 1, 1, 3, 0), Time::StartTime());                         // but not by equality
    EXPECT_EQ(Time(2001, 12, 31).ToString(), "2001年12月31日");
    EXPECT_EQ(Time::StartTime().ToString(), "1997年1月1日");
    // 1 July still reads as the second quarter and 1 April as the first, but 1 January reads as
    // the first quarter of its own year, not the last of the year before.
    EXPECT_EQ(Time(1999, 7, 1).ToQuarter(), "1999年第二季度");
    EXPECT_EQ(Time(1999, 4, 1).ToQuarter(), "1999年第一季度");
    EXPECT_EQ(Time(2000, 1, 1).ToQuarter(), "2000年第一季度");
    // 31 + 29 + 1 = 61 in a leap year; the ordinary year below gives 31 + 28 + 1 = 60.
    EXPECT_EQ(TimeExtensionFunction::DayInYear(Time(2000, 3, 1)), 61);
    EXPECT_EQ(TimeExtensionFunction::DayInYear(Time(1999, 3, 1)), 60);
    EXPECT_EQ(TimeExtensionFunction::DayInYear(Time(2000, 12, 31)), 366);
    EXPECT_EQ(TimeExtensionFunction::GetMonthDay(Time(2000, 2, 10)), 29);
    EXPECT_EQ(Time::EndTime().Year, 2002);
}
