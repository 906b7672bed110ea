// The numbers, dates and counts the code writes, in both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "business/QuarterHistory.h"
#include "core/Amount.h"
#include "core/Text.h"
#include "core/Time.h"

namespace {

// Remembers the language at the moment it is made and puts it back however the test ends, a failed
// ASSERT included. The setting outlives a single test, so the guard must come before the first
// SetCurrent.
struct LangGuard {
    Lang was = Text::Current();
    ~LangGuard() { Text::SetCurrent(was); }
};

TEST(TextFormats, AmountsInBothLanguages) {
    LangGuard guard;
    struct Case {
        std::int64_t n;
        const char* zh;
        const char* en;
    };
    // Both languages leave digit groups at 10,000,000, then part ways: 万 counts 10,000 and 亿
    // 100,000,000, while M and B count a million and a billion, so 350,000,000 is 3.50亿 but 350M.
    // 999,999,999 shows the cut: rounding would give 10.00亿. The smallest int64 has no positive
    // twin, so plainly negating it to get its digits would overflow.
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {-1'234, "-1,234", "-1,234"},
        {9'999'999, "9,999,999", "9,999,999"},           // the last grouped amount
        {10'000'000, "1000.00万", "10M"},                // the first in big units
        {12'345'678, "1234.56万", "12.34M"},             // cut, never rounded up
        {12'000, "12,000", "12,000"},
        {12'500'000, "1250.00万", "12.5M"},               // no trailing zeros in English
        {99'999'999, "9999.99万", "99.99M"},
        {100'000'000, "1.00亿", "100M"},
        {350'000'000, "3.50亿", "350M"},
        {999'999'999, "9.99亿", "999.99M"},
        {1'000'000'000, "10.00亿", "1B"},
        {1'234'567'890, "12.34亿", "1.23B"},
        {-35'000'000, "-3500.00万", "-35M"},
        {std::numeric_limits<std::int64_t>::min(), "-92233720368.54亿", "-9223372036.85B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Text::SetCurrent(Lang::Zh);
        EXPECT_EQ(Amount::Cash(c.n), c.zh);
        Text::SetCurrent(Lang::En);
        EXPECT_EQ(Amount::Cash(c.n), c.en);
    }
    // Cash groups thousands in both languages; InText does so only in English, hence a pair of its
    // own.
    Text::SetCurrent(Lang::Zh);
    EXPECT_EQ(Amount::InText(8000), "8000");  // the report lines' plain digits
    Text::SetCurrent(Lang::En);
    EXPECT_EQ(Amount::InText(8000), "8,000");
}

TEST(TextFormats, DatesAndQuartersInBothLanguages) {
    LangGuard guard;
    struct Case {
        Time date;
        const char* zhDate;
        const char* enDate;
        const char* zhMonthDay;
        const char* enMonthDay;
        const char* zhQuarter;
        const char* enQuarter;
    };
    // The quarters are not the calendar's: April still counts to the first and July to the second.
    // Month 13 is kept as it stands, not carried into January 1998; English writes it as a number
    // for want of a name, and its quarter stops at the fourth.
    const Case cases[] = {
        {Time(1997, 1, 3), "1997年1月3日", "3 Jan 1997", "1月3日", "3 Jan", "1997年第一季度", "Q1 1997"},
        {Time(1998, 4, 1), "1998年4月1日", "1 Apr 1998", "4月1日", "1 Apr", "1998年第一季度", "Q1 1998"},
        {Time(1999, 7, 19), "1999年7月19日", "19 Jul 1999", "7月19日", "19 Jul", "1999年第二季度", "Q2 1999"},
        {Time(2001, 12, 31), "2001年12月31日", "31 Dec 2001", "12月31日", "31 Dec", "2001年第四季度", "Q4 2001"},
        {Time(1997, 13, 1), "1997年13月1日", "1 month 13 1997", "13月1日", "1 month 13", "1997年第四季度", "Q4 1997"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zhDate);
        Text::SetCurrent(Lang::Zh);
        EXPECT_EQ(c.date.ToString(), c.zhDate);
        EXPECT_EQ(c.date.ToMonthDay(), c.zhMonthDay);
        EXPECT_EQ(c.date.ToQuarter(), c.zhQuarter);
        Text::SetCurrent(Lang::En);
        EXPECT_EQ(c.date.ToString(), c.enDate);
        EXPECT_EQ(c.date.ToMonthDay(), c.enMonthDay);
        EXPECT_EQ(c.date.ToQuarter(), c.enQuarter);
    }

    struct Label {
        QuarterHistory::Quarter q;
        const char* zh;
        const char* en;
    };
    // A quarter number outside 1 to 4 is held to the nearest end and the year stays: 0 reads as
    // the first quarter of 1997, 9 as its fourth.
    for (const Label l : {Label{{1998, 1}, "1998年第一季度", "Q1 1998"}, Label{{2000, 4}, "2000年第四季度", "Q4 2000"},
                          Label{{1997, 0}, "1997年第一季度", "Q1 1997"}, Label{{1997, 9}, "1997年第四季度", "Q4 1997"}}) {
        Text::SetCurrent(Lang::Zh);
        EXPECT_EQ(QuarterHistory::Label(l.q), l.zh);
        Text::SetCurrent(Lang::En);
        EXPECT_EQ(QuarterHistory::Label(l.q), l.en);
    }
}

TEST(TextFormats, CountsTakeTheirSingularInEnglish) {
    LangGuard guard;
    struct Case {
        std::int64_t n;
        const char* zh;
        const char* en;
    };
    // One of either sign takes the singular, so -1 gives "-1 day"; 0 and 21 are plural, so the
    // last digit doesn't decide.
    for (const Case c : {Case{0, "0天", "0 days"}, Case{1, "1天", "1 day"}, Case{3, "3天", "3 days"},
                         Case{-1, "-1天", "-1 day"}, Case{21, "21天", "21 days"}}) {
        Text::SetCurrent(Lang::Zh);
        EXPECT_EQ(TrCount("date.days", c.n), c.zh);
        Text::SetCurrent(Lang::En);
        EXPECT_EQ(TrCount("date.days", c.n), c.en);
    }
    // Further named fields go along with the count.
    EXPECT_EQ(TrCount("report.shares_bought", 1, fmt::arg("name", "Hongxing"), fmt::arg("cash", "500")),
              "Bought 1 share in Hongxing for ¥500");
    // These calls rely on the loop above having ended in English. The cash comes in as finished
    // text, its comma already set.
    EXPECT_EQ(TrCount("report.shares_bought", 20, fmt::arg("name", "Hongxing"), fmt::arg("cash", "10,000")),
              "Bought 20 shares in Hongxing for ¥10,000");
    // A text without a singular of its own serves every count.
    EXPECT_EQ(TrCount("notice.cash_short", 1), "You don't have enough cash");

    struct Numeral {
        int n;
        const char* zh;
        const char* en;
    };
    // Chinese has its own numerals up to 16 and falls back to digits at 17; 0 is raised to 1 in
    // both languages.
    for (const Numeral c : {Numeral{0, "一", "1"}, Numeral{1, "一", "1"}, Numeral{4, "四", "4"}, Numeral{16, "十六", "16"},
                            Numeral{17, "17", "17"}}) {
        Text::SetCurrent(Lang::Zh);
        EXPECT_EQ(Text::Numeral(c.n), c.zh);
        Text::SetCurrent(Lang::En);
        EXPECT_EQ(Text::Numeral(c.n), c.en);
    }
}

}  // namespace
