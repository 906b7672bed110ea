/*
 * Gives typed access by key to the current PrefsStore and rebuilds the store file if it disappears
 * while the game runs. Setters for records and game flags write to the store first, then raise the
 * shared revision count; clock, volume and language setters leave it alone. OpenDataFolder
 * installs the file store and notes the file's identity in opened, which CheckStoreFile compares
 * on each EndFrame. On a mismatch it copies the values out through the old connection, closes it,
 * opens a new file and writes them back.
 */
#include "platform/rules/Prefs.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "core/Log.h"
#include "core/Paths.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"

namespace {
// Looked up on every call, because PrefsStore::Use can swap the store at any time; with none
// installed, Current creates a private in-memory one.
PrefsStore& Store() { return PrefsStore::Current(); }
std::uint64_t revision = 0;
}  // namespace

std::uint64_t Prefs::Revision() { return revision; }

bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }

bool Prefs::HasAnyRecord() {
    for (std::string_view key : RecordKeys)
        if (HasKey(key)) return true;
    return false;
}

// A missing key and a key holding text both read as 0 here, hence false; so does a stored 2.
bool Prefs::InitState() { return Store().GetInt(InitStateKey, 0) == 1; }
void Prefs::SetInitState(bool value) {
    Store().SetInt(InitStateKey, value ? 1 : 0);
    ++revision;
}
int Prefs::SaveFormat() { return Store().GetInt(SaveFormatKey, 0); }
void Prefs::SetSaveFormat(int version) {
    Store().SetInt(SaveFormatKey, version);
    ++revision;
}
bool Prefs::IsADRemoved() { return Store().GetInt(IsADRemovedKey, 0) == 1; }
void Prefs::SetIsADRemoved(bool value) {
    Store().SetInt(IsADRemovedKey, value ? 1 : 0);
    ++revision;
}

std::int32_t Prefs::ClockState() { return Store().GetInt(ClockStateKey, -1); }
std::int32_t Prefs::ClockSpeed() { return Store().GetInt(ClockSpeedKey, -1); }
void Prefs::SetClock(std::int32_t state, std::int32_t speed) {
    Store().SetInt(ClockStateKey, state);
    Store().SetInt(ClockSpeedKey, speed);  // no record changed: Revision stays
}

std::int32_t Prefs::MusicVolume() { return Store().GetInt(MusicVolumeKey, 100); }
std::int32_t Prefs::SoundVolume() { return Store().GetInt(SoundVolumeKey, 100); }
// Values are stored as given, without clamping. Outside a PrefsWriteGroup the two sets commit
// separately.
void Prefs::SetVolumes(std::int32_t music, std::int32_t sound) {
    Store().SetInt(MusicVolumeKey, music);
    Store().SetInt(SoundVolumeKey, sound);
}
bool Prefs::FullScreen() { return Store().GetInt(FullScreenKey, 0) == 1; }
void Prefs::SetFullScreen(bool on) { Store().SetInt(FullScreenKey, on ? 1 : 0); }
std::string Prefs::Language() { return Store().GetString(LanguageKey, ""); }
void Prefs::SetLanguage(std::string_view code) { Store().SetString(LanguageKey, code); }

std::string Prefs::GetText(std::string_view key) { return Store().GetString(key, ""); }
void Prefs::SetText(std::string_view key, std::string_view text) {
    Store().SetString(key, text);
    ++revision;
}

void Prefs::SetSideText(std::string_view key, std::string_view text) { Store().SetString(key, text); }

void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
    ++revision;
}

// Pastes the accessor names and the key constant from one word: UserData yields UserData(),
// SetUserData() and UserDataKey. Setters go through SetText, so each record write counts in
// Revision.
#define VELTRANE_PREFS_TEXT(Name)                                                  \
    std::string Prefs::Name() { return GetText(Name##Key); }                     \
    void Prefs::Set##Name(std::string_view json) { SetText(Name##Key, json); }
VELTRANE_PREFS_TEXT(UserData)
VELTRANE_PREFS_TEXT(GoodsData)
VELTRANE_PREFS_TEXT(ProjectData)
VELTRANE_PREFS_TEXT(CompanyData)
VELTRANE_PREFS_TEXT(StaffData)
VELTRANE_PREFS_TEXT(FriendData)
VELTRANE_PREFS_TEXT(InviteData)
VELTRANE_PREFS_TEXT(ResearchData)
VELTRANE_PREFS_TEXT(ReportData)
VELTRANE_PREFS_TEXT(ItemData)
VELTRANE_PREFS_TEXT(EventData)
VELTRANE_PREFS_TEXT(PersonData)
VELTRANE_PREFS_TEXT(SettleData)
VELTRANE_PREFS_TEXT(RumorData)
VELTRANE_PREFS_TEXT(AdsData)
VELTRANE_PREFS_TEXT(GuideData)
VELTRANE_PREFS_TEXT(AchievementData)
#undef VELTRANE_PREFS_TEXT

namespace {
// The store file OpenDataFolder opened, as the file system knows it, to notice it deleted or replaced.
struct OpenedFile {
    // Compared with the current store's address, never dereferenced, since that store may already
    // be destroyed.
    const PrefsStore* store = nullptr;
    std::filesystem::path path;
    // An inode number is unique only within its device, so both are needed to identify a file.
    dev_t device = 0;
    ino_t inode = 0;
};
OpenedFile opened;

// "preferences.db.replaced-1", "-2", ...: the first free name beside the store.
std::filesystem::path ReplacedName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += ".replaced-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(aside, ec)) return aside;
    }
}
}  // namespace

// OpenFile runs before Use, so if it throws, the current store, revision and opened all stay as
// they were.
void Prefs::OpenDataFolder() {
    const std::filesystem::path file = Paths::DataFolder() / StoreFileName;
    PrefsStore::Use(SqlitePrefsStore::OpenFile(file));
    ++revision;
    struct stat info {};
    // Cleared first: if stat fails, store stays null and CheckStoreFile returns at its first test.
    opened = OpenedFile{};
    if (::stat(file.c_str(), &info) == 0) opened = OpenedFile{&PrefsStore::Current(), file, info.st_dev, info.st_ino};
}

bool Prefs::CheckStoreFile() {
    // HasCurrent comes first because Current would create a store. An open group rules out a swap:
    // PrefsWriteGroup holds a reference to the store it began on.
    if (!PrefsStore::HasCurrent() || opened.store != &PrefsStore::Current() || PrefsStore::Current().InGroup())
        return false;
    // A later store can be allocated at the old one's address, so the type and path are checked as
    // well.
    const auto* sqlite = dynamic_cast<const SqlitePrefsStore*>(&PrefsStore::Current());
    if (!sqlite || sqlite->Location() != opened.path.string()) return false;  // another store took its place
    struct stat info {};
    const bool gone = ::stat(opened.path.c_str(), &info) != 0;
    if (gone && errno != ENOENT) return false;  // cannot tell (a folder we may not read): leave it
    if (!gone && info.st_dev == opened.device && info.st_ino == opened.inode) return false;

    // The open connection still reads the file it opened, deleted or not: every value as it stands,
    // the writes not yet committed included.
    PrefsStore& old = PrefsStore::Current();
    std::vector<std::pair<std::string, RawValue>> values;
    // Keys merges in pending writes and leaves out pending deletions, so the copy matches what the
    // game reads now.
    for (const std::string& key : old.Keys())
        if (auto raw = old.GetRaw(key)) values.emplace_back(key, std::move(*raw));
    // Its log and shared memory beside the path are its own (a file moved in comes without them): taken
    // out of the way before it closes, so that no file at the path ever reads them as its log.
    std::vector<std::filesystem::path> ownSideFiles;
    for (const char* suffix : {"-wal", "-shm"}) {
        auto side = opened.path, closing = opened.path;
        side += suffix;
        // For example, "preferences.db-wal" becomes "preferences.db-wal.closing"; the open
        // connection follows the renamed file. A missing side file just sets ec.
        closing += std::string(suffix) + ".closing";
        std::error_code ec;
        std::filesystem::rename(side, closing, ec);
        if (!ec) ownSideFiles.push_back(closing);
    }
    // Destroys the old store, so the reference old is dead from here on and the data lives in
    // values.
    PrefsStore::Use(nullptr);
    for (const auto& side : ownSideFiles) {
        std::error_code ec;
        std::filesystem::remove(side, ec);
    }
    std::string keptAs;
    // Looks again instead of relying on gone, as a file may have appeared since the stat.
    if (std::error_code ec; std::filesystem::exists(opened.path, ec)) {
        // Another file took its place: kept, never written over.
        const auto aside = ReplacedName(opened.path);
        std::filesystem::rename(opened.path, aside, ec);
        keptAs = aside.string();
    }
    // Also records the new file's identity, so the next frame's check finds a match.
    OpenDataFolder();
    {
        // The braces end the group before Flush, which does not commit while a group is open.
        PrefsWriteGroup group;
        for (const auto& [key, raw] : values) {
            std::int64_t number = 0;
            const bool whole = raw.kind == "integer" &&
                               std::from_chars(raw.bytes.data(), raw.bytes.data() + raw.bytes.size(), number).ec == std::errc{};
            // Integer 42 is written back as an integer, while text "42" stays text because of its
            // kind. Integer 3000000000 exceeds 2147483647, the most SetInt can take, so its digits
            // are stored as text.
            if (whole && number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
                Store().SetInt(key, static_cast<std::int32_t>(number));
            else
                Store().SetString(key, raw.bytes);
        }
    }
    Flush();
    Log::Error("preferences store: \"{}\" was {} while the game ran; wrote the whole game anew from memory ({} values){}",
               opened.path.string(), gone ? "deleted" : "replaced", values.size(),
               keptAs.empty() ? std::string() : fmt::format("; the file found in its place is kept as \"{}\"", keptAs));
    // Raised last, so handlers find the new store already filled.
    StoreRewritten().Raise();
    return true;
}

// Lives outside the CurrentPrefsStore singleton, so swapping stores does not drop its handlers.
Signal<>& Prefs::StoreRewritten() {
    static Signal<> signal;
    return signal;
}

// Without a store there is nothing to do, and the test avoids creating one. Current is fetched
// after the check because the check may have replaced the store.
void Prefs::EndFrame() {
    if (!PrefsStore::HasCurrent()) return;
    CheckStoreFile();
    PrefsStore::Current().EndFrame();
}

void Prefs::Flush() {
    if (PrefsStore::HasCurrent()) PrefsStore::Current().Flush();
}

// The reference belongs to the current store, so it must not be kept across a store swap.
const SaveStatus& Prefs::SaveState() { return Store().Status(); }
Signal<>& Prefs::SaveStatusChanged() { return PrefsStore::StatusChanged(); }

// Empty text means no id is stored yet. Writing one leaves Revision unchanged, as it is not a game
// record.
std::string DataPrefs::userID() { return Store().GetString(userIDKey, ""); }
void DataPrefs::SetUserID(std::string_view id) { Store().SetString(userIDKey, id); }
