/*
 * Works out which quarter a report covers, words its name, and keeps a list of asset points as
 * encoded text in the preferences store. Record builds on Read, so text that cannot be decoded
 * counts as no history and is replaced by the next point recorded.
 */
#include "business/QuarterHistory.h"

#include <array>
#include <string>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/rules/Prefs.h"
#include "data/RecordCodec.h"

namespace QuarterHistory {

Quarter Reported(const Time& date) {
    std::int32_t year = date.Year;
    // Steps back one month first: April gives month 3 and (3 - 1) / 3 + 1 = quarter 1, while
    // January becomes December of the year before.
    std::int32_t month = date.Month - 1;
    if (month < 1) {
        month = 12;
        --year;
    }
    return Quarter{year, (month - 1) / 3 + 1};
}

std::string Label(Quarter q) { return Label(q, Text::Current()); }

std::string Label(Quarter q, Lang lang) {
    // A number outside 1 to 4 is held to the nearer end.
    const int n = q.Number < 1 ? 1 : q.Number > 4 ? 4 : q.Number;
    return TrFormatIn(lang, "date.quarter", fmt::arg("year", q.Year), fmt::arg("q", Text::Numeral(n, lang)));
}

std::vector<QuarterAssets> Read() {
    const std::string text = Prefs::GetText(Key);
    if (text.empty()) return {};
    try {
        return RecordCodec::Decode<QuarterHistoryData>(text).Quarters;
    } catch (const PlainError& e) {
        // Only a picture depends on it: start it again rather than stop the report.
        Log::Warn("the quarter history could not be read ({}); it starts again", e.what());
        return {};
    }
}

std::string Problem() { return RecordCodec::Problem<QuarterHistoryData>(Prefs::GetText(Key)); }

void Record(const QuarterAssets& point) {
    QuarterHistoryData data{Read()};
    if (!data.Quarters.empty()) {
        const QuarterAssets& last = data.Quarters.back();
        const bool later = point.Year > last.Year || (point.Year == last.Year && point.Quarter > last.Quarter);
        if (!later) data.Quarters.clear();  // a new run
    }
    data.Quarters.push_back(point);
    Prefs::SetSideText(Key, RecordCodec::Encode(data));
}

}  // namespace QuarterHistory
