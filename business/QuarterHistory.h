#pragma once
// The run's assets quarter by quarter, for the picture the quarter report draws of the run so far. Each
// report adds the quarter it covers; a quarter that does not come after the last one kept means a new
// run has begun, and the points of the old run are dropped. Kept under its own key in the preferences
// store, beside the documented records, which it leaves as they are.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Time.h"

struct QuarterAssets {
    std::int32_t Year = 0;
    std::int32_t Quarter = 0;  // 1 to 4
    std::int64_t Cash = 0;
    std::int64_t TotalAssets = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Year", s.Year);
        v("Quarter", s.Quarter);
        v("Cash", s.Cash);
        v("TotalAssets", s.TotalAssets);
    }
    bool operator==(const QuarterAssets&) const = default;
};

struct QuarterHistoryData {
    std::vector<QuarterAssets> Quarters;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Quarters", s.Quarters);
    }
};

namespace QuarterHistory {
inline constexpr std::string_view Key = "QuarterHistory";

// The quarter a report compiled on `date` covers: the one that ended the day before (a report compiled
// on 1 January 1998 covers the fourth quarter of 1997).
struct Quarter {
    std::int32_t Year = 0;
    std::int32_t Number = 1;  // 1 to 4
};
Quarter Reported(const Time& date);
// "1997年第四季度".
std::string Label(Quarter q);
std::string Label(Quarter q, Lang lang);  // in that language, whichever is in use

// The quarters of this run so far, oldest first. An unreadable history reads as empty.
std::vector<QuarterAssets> Read();
// Why the stored history does not read, or an empty text when it does (records-check).
std::string Problem();
void Record(const QuarterAssets& point);
}  // namespace QuarterHistory
