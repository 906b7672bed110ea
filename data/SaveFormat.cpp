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

constexpr std::array kMigrations = {
    SaveFormat::Migration{0, "the store carries its format version", StampOnly},
    SaveFormat::Migration{1, "the journey under way is kept in the store", JourneyKept},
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
