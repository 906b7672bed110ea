/*
 * Does the calendar arithmetic for Time and turns dates into text. Month lengths come from two
 * small tables plus the leap-year rule, and the day counts build on them: DaysOfMonthsBetween
 * feeds DayInYear, and SubDay uses both. The text methods fetch their patterns by key through the
 * Text helpers, in the current language or in one passed in. WeekDay and WeekNum play no part
 * here.
 */
#include "core/Time.h"

#include <algorithm>
#include <array>

#include "core/Error.h"
#include "core/Algorithm.h"
#include "core/Text.h"

namespace {
constexpr std::array<int, 7> kBigMonth{1, 3, 5, 7, 8, 10, 12};
constexpr std::array<int, 4> kSmallMonth{4, 6, 9, 11};

bool IsBig(int month) { return Contains(kBigMonth, month); }
bool IsSmall(int month) { return Contains(kSmallMonth, month); }

// The quarter's numeral: 0 and 1 both read as the first.
std::string QuarterNumeral(int i) {
    if (i < 0 || i > 4) throw PlainError();
    return Text::Numeral(i);
}

// Days from the first of `fromMonth` up to (not including) the first of `toMonth`, same year.
int DaysOfMonthsBetween(int year, int fromMonth, int toMonth) {
    // An empty range gives 0, which SubDay relies on when its two dates lie in neighbouring
    // months.
    int days = 0;
    for (int m = fromMonth; m < toMonth; ++m) days += Time::GetMonthDay(year, m);
    return days;
}
}  // namespace

bool Time::IsLearYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Time::GetAllYearDay(int year) { return IsLearYear(year) ? 366 : 365; }
int Time::DayInYear(int year) { return GetAllYearDay(year); }

int Time::GetMonthDay(int year, int month) {
    if (IsBig(month)) return 31;
    if (IsSmall(month)) return 30;
    return IsLearYear(year) ? 29 : 28;  // February, and any month outside 1..12
}

int Time::GetMonthDayInLearYear(int month) {
    if (month < 1 || month > 12) throw PlainError();
    return IsBig(month) ? 31 : IsSmall(month) ? 30 : 29;
}

int Time::GetMonthDayInOrdinaryYear(int month) {
    if (month < 1 || month > 12) throw PlainError();
    return IsBig(month) ? 31 : IsSmall(month) ? 30 : 28;
}

// Days from a to b, negative when b is earlier; the swapped call recurses only once. Within 1999,
// 30 January to 2 March is (31 - 30) + 28 + 2 = 31.
int Time::SubDay(const Time& a, const Time& b) {
    if (a.Year == b.Year) {
        if (a.Month == b.Month) return b.Day - a.Day;
        if (a.Month > b.Month) return -SubDay(b, a);
        return (GetMonthDay(a.Year, a.Month) - a.Day) + DaysOfMonthsBetween(a.Year, a.Month + 1, b.Month) + b.Day;
    }
    if (a.Year > b.Year) return -SubDay(b, a);
    // Rest of a's year, then the full years between, then b's day of the year. From 30 December
    // 1999 to 1 March 2000: (365 - 364) + 0 + 61 = 62.
    int days = GetAllYearDay(a.Year) - TimeExtensionFunction::DayInYear(a);
    for (int y = a.Year + 1; y < b.Year; ++y) days += GetAllYearDay(y);
    return days + TimeExtensionFunction::DayInYear(b);
}

int Time::SubMonth(const Time& a, const Time& b) { return 12 * (b.Year - a.Year) + (b.Month - a.Month); }

// The sign runs opposite to SubDay: 1 means a is the later date.
int Time::CompareTwoTime(const Time& a, const Time& b) {
    if (a.Year != b.Year) return a.Year > b.Year ? 1 : -1;
    if (a.Month != b.Month) return a.Month > b.Month ? 1 : -1;
    if (a.Day != b.Day) return a.Day > b.Day ? 1 : -1;
    return 0;
}

std::string Time::MonthName(int month) { return MonthName(month, Text::Current()); }

std::string Time::MonthName(int month, Lang lang) {
    if (month < 1 || month > 12)  // never a failure
        return TrFormatIn(lang, "date.month.other", fmt::arg("n", month));
    return Text::Get("date.month." + std::to_string(month), lang);
}

std::string Time::ToString() const { return ToString(Text::Current()); }

std::string Time::ToString(Lang lang) const {
    // The month name is asked for in the same lang as the pattern, so the two cannot mix
    // languages.
    return TrFormatIn(lang, "date.year_month_day", fmt::arg("year", Year), fmt::arg("month", MonthName(Month, lang)),
                      fmt::arg("day", Day));
}

std::string Time::ToMonthDay() const {
    return TrFormat("date.month_day", fmt::arg("month", MonthName(Month)), fmt::arg("day", Day));
}

std::string Time::ToQuarter() const {
    // Integer division keeps months 1 to 12 within 0..4, the range QuarterNumeral accepts; month
    // 12 gives 4.
    return TrFormat("date.quarter", fmt::arg("year", Year), fmt::arg("q", QuarterNumeral(Month / 3)));
}

int TimeExtensionFunction::GetMonthDay(const Time& time) { return Time::GetMonthDay(time.Year, time.Month); }
int TimeExtensionFunction::GetAllYearDay(const Time& time) { return Time::GetAllYearDay(time.Year); }
// 1 March of a leap year is 31 + 29 + 1 = 61.
int TimeExtensionFunction::DayInYear(const Time& time) {
    return DaysOfMonthsBetween(time.Year, 1, time.Month) + time.Day;
}
