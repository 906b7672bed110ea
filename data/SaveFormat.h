#pragma once
// The saved game's format version and the steps that bring an older store up to it.
//
// The store keeps its version under "SaveFormat". A store without it holds records written by 0.1.0
// (version 0), or nothing yet (a first launch, which DataController::Start stamps with its new records).
// Starting a game runs, in order and as one write group, every migration from the store's version up to
// Current, then stamps Current; a manager loads nothing before that. A store stamped with a version this
// build does not know was saved by a newer game: it is refused (StoreError, StoreProblem::TooNew) and
// nothing in it is touched.
//
// A change to what a record holds (a new field, a new record, a field renamed or retyped) is a new version:
// raise Current, append the migration that rewrites the older records into the new form, keep a store
// saved by the version before as a test fixture and test that it opens unchanged (CONTRIBUTING.md).
#include <span>
#include <string_view>

namespace SaveFormat {

inline constexpr int Current = 6;

struct Migration {
    int from;               // the version it reads; it leaves the store at from + 1
    std::string_view what;  // for the log: what the step changes
    // Rewrites the stored texts through Prefs (records may be missing in a store that never started a
    // game). Runs inside the upgrade's write group; a throw leaves the store at its old version.
    void (*run)();
};

// Every migration, ordered by `from`, one per version below Current.
std::span<const Migration> Migrations();

// The version the open store was saved with: 0 for a store without a stamp.
int StoredVersion();

// Throws StoreError (TooNew) when the open store was saved by a newer game; writes nothing. The window
// and the command line call it as soon as the store is open, so the refusal comes before anything else.
void Check();

// Check(), then brings the open store to Current (see above). Cheap when it is current already.
void Upgrade();

}  // namespace SaveFormat
