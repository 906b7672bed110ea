#pragma once
// A record kept in the preferences store beside the documented ones (the price board, the fair-rewards
// mode): read whole, its default when absent. A text that cannot be read is kept aside as "<key>.broken-N",
// said in the log, and replaced by the default, so that the game goes on and nothing is lost.
#include <string>
#include <string_view>

#include "core/Error.h"
#include "core/Log.h"
#include "data/DataController.h"
#include "data/RecordCodec.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"

namespace SideRecord {

template <class R>
R Read(std::string_view key, std::string_view what) {
    const std::string text = Prefs::GetText(key);
    if (text.empty()) return R{};
    try {
        return RecordCodec::Decode<R>(text);
    } catch (const PlainError& e) {
        PrefsWriteGroup group;
        const std::string aside = DataController::KeepAside(key, text);
        Prefs::SetSideText(key, RecordCodec::Encode(R{}));
        Log::Error("{} could not be read ({}); its text is kept under \"{}\"", what, e.what(), aside);
        return R{};
    }
}

template <class R>
void Write(std::string_view key, const R& record) {
    Prefs::SetSideText(key, RecordCodec::Encode(record));
}

}  // namespace SideRecord
