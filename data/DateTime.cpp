/*
 * Turns the device clock's reading into local calendar fields and carries those fields to and from
 * ISO 8601 text. Now goes through FromDevice, which keeps the offset beside the local time, while
 * Parse fills the same fields from text and checks them. The two difference functions put both
 * sides through ToUtc first, so times written under different offsets compare as real instants.
 */
#include "data/DateTime.h"

#include <fmt/format.h>


namespace {
using namespace std::chrono;

// Reads exactly count decimal digits at pos; a text too short or any other character gives false
// and leaves out unchanged. Callers here ask for 2 or 4 digits, so the value cannot overflow.
bool Digits(std::string_view text, std::size_t pos, std::size_t count, std::int32_t& out) {
    if (pos + count > text.size()) return false;
    std::int32_t value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}
}  // namespace

DateTime DateTime::Now() { return FromDevice(DeviceClock::Now()); }

DateTime DateTime::FromDevice(const DeviceTime& t) {
    const auto local = time_point_cast<TickDuration>(t.utc) + minutes(t.utcOffsetMinutes);
    // floor rather than a cast: before 1970 the count is negative, and rounding toward zero would
    // pick the next day and a negative time of day.
    const auto day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss clock{local - day};
    DateTime d;
    d.Year = static_cast<int>(ymd.year());
    d.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    d.Hour = static_cast<int>(clock.hours().count());
    d.Minute = static_cast<int>(clock.minutes().count());
    d.Second = static_cast<int>(clock.seconds().count());
    d.Ticks = static_cast<int>(clock.subseconds().count());
    d.zone = Zone::Offset;
    d.OffsetMinutes = t.utcOffsetMinutes;
    return d;
}

std::string DateTime::ToIso() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year, Month, Day, Hour, Minute, Second);
    if (Ticks != 0) {
        // Padding to seven digits keeps the place value: 3,400,000 gives "3400000" and then "34",
        // while 34 gives "0000034". The loop ends because Ticks is not zero here.
        std::string fraction = fmt::format("{:07}", Ticks);
        while (fraction.back() == '0') fraction.pop_back();
        text += '.';
        text += fraction;
    }
    if (zone == Zone::Utc) {
        text += 'Z';
    } else if (zone == Zone::Offset) {
        // The sign is written apart from the number, since -30 minutes has 0 hours, which could
        // not carry it. -330 becomes "-05:30".
        const int magnitude = OffsetMinutes < 0 ? -OffsetMinutes : OffsetMinutes;
        text += fmt::format("{}{:02}:{:02}", OffsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime d;
    // Digits checks its own bounds, but the separators are indexed directly, so the length test
    // must stand before text[4].
    if (!Digits(text, 0, 4, d.Year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, d.Month) ||
        text[7] != '-' || !Digits(text, 8, 2, d.Day) || text[10] != 'T' || !Digits(text, 11, 2, d.Hour) ||
        text[13] != ':' || !Digits(text, 14, 2, d.Minute) || text[16] != ':' || !Digits(text, 17, 2, d.Second))
        return std::nullopt;
    std::size_t pos = 19;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        std::int32_t ticks = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 7) ticks = ticks * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Digits past the seventh were dropped; fewer are scaled up to ticks, so ".5" becomes
        // 5,000,000.
        for (int i = digits; i < 7; ++i) ticks *= 10;
        d.Ticks = ticks;
    }
    if (pos < text.size()) {
        if (text[pos] == 'Z') {
            d.zone = Zone::Utc;
            ++pos;
        } else if (text[pos] == '+' || text[pos] == '-') {
            std::int32_t h = 0, m = 0;
            if (!Digits(text, pos + 1, 2, h) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
                !Digits(text, pos + 4, 2, m) || h > 14 || m > 59)
                return std::nullopt;
            d.zone = Zone::Offset;
            d.OffsetMinutes = (text[pos] == '-' ? -1 : 1) * (h * 60 + m);
            pos += 6;
        }
    }
    if (pos != text.size()) return std::nullopt;
    const year_month_day ymd{year{d.Year}, month{static_cast<unsigned>(d.Month)}, day{static_cast<unsigned>(d.Day)}};
    // ok() rejects dates like 30 February; year 0 needs its own test because chrono accepts it.
    if (d.Year < 1 || !ymd.ok() || d.Hour > 23 || d.Minute > 59 || d.Second > 59) return std::nullopt;
    return d;
}

DateTime::Instant DateTime::ToUtc() const {
    const year_month_day ymd{year{Year}, month{static_cast<unsigned>(Month)}, day{static_cast<unsigned>(Day)}};
    const Instant local = sys_days{ymd} + hours(Hour) + minutes(Minute) + seconds(Second) + TickDuration(Ticks);
    return zone == Zone::Offset ? local - minutes(OffsetMinutes) : local;
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    return duration<double>(to.ToUtc() - from.ToUtc()).count();
}

// Counts full 24-hour spans, not calendar dates: 23:00 to 01:00 the next day is 0, and 47 hours is
// 1.
std::int64_t DateTime::WholeDaysBetween(const DateTime& from, const DateTime& to) {
    return duration_cast<days>(to.ToUtc() - from.ToUtc()).count();
}
