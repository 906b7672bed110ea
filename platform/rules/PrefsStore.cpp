#include "platform/rules/PrefsStore.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/rules/SqlitePrefsStore.h"

namespace {
// Holds the current store and its signals; a Singleton so that Singletons::ResetAll gives every test an
// empty store and no handlers.
struct CurrentPrefsStore : Singleton<CurrentPrefsStore> {
    std::unique_ptr<PrefsStore> store;
    Signal<> statusChanged;
    Signal<> beforeCommit;
};
}  // namespace

std::optional<RawValue> PrefsStore::GetRaw(std::string_view key) {
    if (!HasKey(key)) return std::nullopt;
    static constexpr std::string_view kNoText = "\x01";
    std::string text = GetString(key, kNoText);
    if (text != kNoText) return RawValue{"text", std::move(text)};
    return RawValue{"integer", std::to_string(GetInt(key, 0))};
}

PrefsStore& PrefsStore::Current() {
    auto& slot = CurrentPrefsStore::Instance().store;
    if (!slot) slot = SqlitePrefsStore::OpenInMemory();
    return *slot;
}

void PrefsStore::Use(std::unique_ptr<PrefsStore> store) {
    auto& slot = CurrentPrefsStore::Instance().store;
    if (slot) slot->Flush();
    slot = std::move(store);
    CurrentPrefsStore::Instance().statusChanged.Raise();
}

bool PrefsStore::HasCurrent() { return CurrentPrefsStore::Exists() && CurrentPrefsStore::Instance().store; }

Signal<>& PrefsStore::StatusChanged() { return CurrentPrefsStore::Instance().statusChanged; }
Signal<>& PrefsStore::BeforeCommit() { return CurrentPrefsStore::Instance().beforeCommit; }

bool PrefsStore::IsCurrent() const {
    return CurrentPrefsStore::Exists() && CurrentPrefsStore::Instance().store.get() == this;
}

void PrefsStore::RaiseStatusChanged() const {
    if (IsCurrent()) CurrentPrefsStore::Instance().statusChanged.Raise();
}

void PrefsStore::RaiseBeforeCommit() const {
    if (IsCurrent()) CurrentPrefsStore::Instance().beforeCommit.Raise();
}

PrefsWriteGroup::PrefsWriteGroup() : store_(PrefsStore::Current()) { store_.BeginGroup(); }

PrefsWriteGroup::~PrefsWriteGroup() {
    try {
        store_.EndGroup();
    } catch (const std::exception& e) {
        // A destructor must not throw; a failed commit is kept and retried by the store, this is worse.
        Log::Error("preferences store: ending a write group: {}", e.what());
    }
}
