#include "trade/Journey.h"

#include <string>

#include "core/Error.h"
#include "core/Log.h"
#include "data/DataController.h"
#include "data/RecordCodec.h"
#include "platform/rules/Prefs.h"

namespace Journey {

std::optional<JourneyData> Read() {
    const std::string text = Prefs::GetText(Key);
    if (text.empty()) return std::nullopt;
    try {
        return RecordCodec::Decode<JourneyData>(text);
    } catch (const PlainError& e) {
        PrefsWriteGroup group;
        const std::string aside = DataController::KeepAside(Key, text);
        Prefs::SetSideText(Key, RecordCodec::Encode(JourneyData{}));
        Log::Error("the stored journey could not be read ({}); its text is kept under \"{}\"", e.what(), aside);
        return std::nullopt;
    }
}

std::string Problem() { return RecordCodec::Problem<JourneyData>(Prefs::GetText(Key)); }

void Write(const JourneyData& journey) { Prefs::SetSideText(Key, RecordCodec::Encode(journey)); }

}  // namespace Journey
