#include "data/SaveFormat.h"

#include <array>

#include <fmt/format.h>

#include "core/Log.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/StoreProblem.h"

namespace {

// 0.1.0 wrote the same records as version 1; only the stamp is new.
void StampOnly() {}

// Version 2 keeps the journey under way under "Journey", written with the fare and cleared on arrival. An
// older game kept no journey, and a store without one has none under way: nothing to rewrite. The version
// is raised so that an older game refuses a store holding a journey instead of losing it.
void JourneyKept() {}

// Version 3 keeps the player's settings beside the records: the clock's state and last speed
// ("ClockState", "ClockSpeed"), the music and sound volumes ("MusicVolume", "SoundVolume") and full screen
// ("FullScreen"). An older game kept none, and their absence reads as what it did: the clock running at a
// day a second, both volumes full, a window. Nothing to rewrite; the version is raised so that an older
// game refuses a store holding them instead of ignoring them.
void SettingsKept() {}

// Version 4 keeps the price board (行情) beside the records under "PriceBoard": the last price the player
// saw of each goods in each area. An older game kept none; its absence reads as no price seen yet.
void PriceBoardKept() {}

// Version 5 keeps the fair-rewards mode: the run's mode and its claims under "FairRewards", the options'
// choice for the next run under "FairRewardsNext". An older game had only the default mode; their absence
// reads as that.
void FairRewardsKept() {}

// Version 6 keeps the interface language the player chose ("Language": "zh" or "en"); a store without one
// follows the system's language. An older game spoke only Chinese, so a store that holds a game is given
// "zh": an upgrade never changes the language a player was playing in.
void LanguageKept() {
    if (Prefs::HasAnyRecord() && Prefs::Language().empty()) Prefs::SetLanguage("zh");
}

constexpr std::array kMigrations = {
    SaveFormat::Migration{0, "the store carries its format version", StampOnly},
    SaveFormat::Migration{1, "the journey under way is kept in the store", JourneyKept},
    SaveFormat::Migration{2, "the clock's pause and speed, the volumes and full screen are kept in the store", SettingsKept},
    SaveFormat::Migration{3, "the price board is kept in the store", PriceBoardKept},
    SaveFormat::Migration{4, "the fair-rewards mode is kept in the store", FairRewardsKept},
    SaveFormat::Migration{5, "the interface language is kept in the store", LanguageKept},
};
static_assert(kMigrations.size() == SaveFormat::Current, "one migration per version below Current");

}  // namespace

std::span<const SaveFormat::Migration> SaveFormat::Migrations() { return kMigrations; }

int SaveFormat::StoredVersion() { return Prefs::SaveFormat(); }

void SaveFormat::Check() {
    const int stored = StoredVersion();
    if (stored > Current || stored < 0)
        throw StoreError(StoreProblem::TooNew,
                         fmt::format("the saved game has format version {}; this build reads up to {}", stored, Current));
}

void SaveFormat::Upgrade() {
    Check();
    const int stored = StoredVersion();
    if (stored == Current) return;
    {
        PrefsWriteGroup group;
        for (const Migration& step : Migrations()) {
            if (step.from < stored) continue;
            Log::Info("saved game: format {} -> {}: {}", step.from, step.from + 1, step.what);
            step.run();
        }
        Prefs::SetSaveFormat(Current);
    }
}
