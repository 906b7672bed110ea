// Real-world date-times: from the device clock, to and from ISO 8601 text, and their differences.
#include <gtest/gtest.h>

#include "data/DateTime.h"

namespace {
// Builds a device time from a UTC instant and the offset of the local zone in minutes, negative
// west of Greenwich.
DeviceTime At(int64_t unixSeconds, int64_t nanos, int offsetMinutes) {
    return DeviceTime{std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds) + std::chrono::nanoseconds(nanos)),
                      offsetMinutes};
}
}  // namespace

TEST(DateTime, DeviceTimeIsWrittenAsLocalTimeWithItsOffset) {
    // 2021-03-04T02:11:12.3456789Z seen from UTC+8.
    EXPECT_EQ(DateTime::FromDevice(At(1614823872, 345678900, 480)).ToIso(), "2021-03-04T10:11:12.3456789+08:00");
    // The same instant from UTC-5:30 falls on the day before; whole seconds have no fraction.
    EXPECT_EQ(DateTime::FromDevice(At(1614823872, 0, -330)).ToIso(), "2021-03-03T20:41:12-05:30");
    // 100 nanoseconds is the smallest step the text can show, the seventh decimal. A zero offset
    // is written +00:00, not Z.
    EXPECT_EQ(DateTime::FromDevice(At(1614823872, 100, 0)).ToIso(), "2021-03-04T02:11:12.0000001+00:00");
    EXPECT_EQ(DateTime::Empty().ToIso(), "0001-01-01T00:00:00");
}

TEST(DateTime, ParsesWhatItWritesAndRefusesWhatIsNoDateTime) {
    // The text must come back unchanged, so a parsed value remembers whether it had Z, a numeric
    // offset or none.
    for (const char* text : {"2021-03-04T10:11:12.3456789+08:00", "0001-01-01T00:00:00", "2000-02-29T23:59:59Z",
                             "1999-12-31T00:00:00.5-11:00", "2024-06-01T12:00:00+14:00"}) {
        const auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->ToIso(), text);
    }
    // Digits after the seventh are cut off; rounding would end in 8.
    EXPECT_EQ(DateTime::Parse("2021-03-04T10:11:12.123456789+08:00")->ToIso(), "2021-03-04T10:11:12.1234567+08:00");
    for (const char* text : {"", "2021-03-04", "2021-02-29T00:00:00", "2021-13-01T00:00:00", "2021-03-04T24:00:00",
                             "2021-03-04T10:11:12.", "2021-03-04T10:11:12+8:00", "2021-03-04T10:11:12+08:00x",
                             "2021-03-04 10:11:12", "0000-01-01T00:00:00", "２０２１-03-04T10:11:12"})
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

TEST(DateTime, DifferencesAreRealTimeAcrossOffsets) {
    const auto beijing = *DateTime::Parse("2021-03-04T10:00:00+08:00");
    // 10:00:00 at +08:00 is 02:00:00 UTC, so this is 30 seconds later.
    const auto london = *DateTime::Parse("2021-03-04T02:00:30Z");
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(beijing, london), 30.0);
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(london, beijing), -30.0);
    // One second short of two days, so one whole day.
    const auto later = *DateTime::Parse("2021-03-06T09:59:59+08:00");
    EXPECT_EQ(DateTime::WholeDaysBetween(beijing, later), 1);
    // About 2020 years are 6.37e10 seconds, more than a 64-bit count of nanoseconds can hold.
    EXPECT_GT(DateTime::SecondsBetween(DateTime::Empty(), beijing), 6.3e10);  // year 1 is far, not an overflow
}
