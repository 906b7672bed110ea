#pragma once
// A real-world date and time as the saved records keep it: the device's local wall-clock time with its UTC
// offset, to a tenth of a microsecond, written as ISO 8601 ("2021-03-04T10:11:12.3456789+08:00"). The
// empty date-time is 0001-01-01T00:00:00, with no offset; "Z" marks a UTC time read from a record.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DeviceClock.h"

struct DateTime {
    // 100-nanosecond steps: wide enough for year 1 to year 9999, fine enough for the saved fraction.
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Instant = std::chrono::time_point<std::chrono::system_clock, TickDuration>;

    enum class Zone : std::uint8_t { Unspecified, Utc, Offset };

    std::int32_t Year = 1;
    std::int32_t Month = 1;
    std::int32_t Day = 1;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    std::int32_t Second = 0;
    std::int32_t Ticks = 0;  // 100-nanosecond units within the second, 0 to 9,999,999
    Zone zone = Zone::Unspecified;
    std::int32_t OffsetMinutes = 0;  // local = UTC + offset; used when zone is Offset

    static DateTime Empty() { return {}; }
    [[nodiscard]] bool IsEmpty() const { return *this == DateTime{}; }

    // The device's current local date-time (DeviceClock, which tests can set).
    static DateTime Now();
    static DateTime FromDevice(const DeviceTime& t);

    // ISO 8601; the fraction is written without trailing zeros and left out when zero.
    [[nodiscard]] std::string ToIso() const;
    // Accepts YYYY-MM-DDTHH:MM:SS with an optional fraction (up to 7 digits) and an optional "Z" or
    // "+HH:MM"/"-HH:MM". Nothing when the text is not such a date-time or names an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    // The instant; a date-time without zone is taken as UTC.
    [[nodiscard]] Instant ToUtc() const;
    // Real seconds from `from` to `to` (negative when `to` is earlier), across time-zone changes.
    static double SecondsBetween(const DateTime& from, const DateTime& to);
    // Whole days from `from` to `to`, cut toward zero.
    static std::int64_t WholeDaysBetween(const DateTime& from, const DateTime& to);

    bool operator==(const DateTime&) const = default;
};
