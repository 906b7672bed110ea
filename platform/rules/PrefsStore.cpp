#include "platform/rules/PrefsStore.h"

#include "core/Singleton.h"
#include "platform/rules/SqlitePrefsStore.h"

namespace {
// Holds the current store; a Singleton so that Singletons::ResetAll gives every test an empty store.
struct CurrentPrefsStore : Singleton<CurrentPrefsStore> {
    std::unique_ptr<PrefsStore> store;
};
}  // namespace

PrefsStore& PrefsStore::Current() {
    auto& slot = CurrentPrefsStore::Instance().store;
    if (!slot) slot = SqlitePrefsStore::OpenInMemory();
    return *slot;
}

void PrefsStore::Use(std::unique_ptr<PrefsStore> store) {
    auto& slot = CurrentPrefsStore::Instance().store;
    if (slot) slot->Flush();
    slot = std::move(store);
}

bool PrefsStore::HasCurrent() { return CurrentPrefsStore::Exists() && CurrentPrefsStore::Instance().store; }

PrefsWriteGroup::PrefsWriteGroup() : store_(PrefsStore::Current()) { store_.BeginGroup(); }

PrefsWriteGroup::~PrefsWriteGroup() {
    try {
        store_.EndGroup();
    } catch (...) {
        // A destructor must not throw; EndGroup has already logged why the commit failed.
    }
}
