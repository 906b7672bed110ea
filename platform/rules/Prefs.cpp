#include "platform/rules/Prefs.h"

#include "core/Paths.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"

namespace {
PrefsStore& Store() { return PrefsStore::Current(); }
std::uint64_t revision = 0;
}  // namespace

std::uint64_t Prefs::Revision() { return revision; }

bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }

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
void Prefs::SetVolumes(std::int32_t music, std::int32_t sound) {
    Store().SetInt(MusicVolumeKey, music);
    Store().SetInt(SoundVolumeKey, sound);
}
bool Prefs::FullScreen() { return Store().GetInt(FullScreenKey, 0) == 1; }
void Prefs::SetFullScreen(bool on) { Store().SetInt(FullScreenKey, on ? 1 : 0); }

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

void Prefs::OpenDataFolder() {
    PrefsStore::Use(SqlitePrefsStore::OpenFile(Paths::DataFolder() / StoreFileName));
    ++revision;
}

void Prefs::EndFrame() {
    if (PrefsStore::HasCurrent()) PrefsStore::Current().EndFrame();
}

void Prefs::Flush() {
    if (PrefsStore::HasCurrent()) PrefsStore::Current().Flush();
}

const SaveStatus& Prefs::SaveState() { return Store().Status(); }
Signal<>& Prefs::SaveStatusChanged() { return PrefsStore::StatusChanged(); }

std::string DataPrefs::userID() { return Store().GetString(userIDKey, ""); }
void DataPrefs::SetUserID(std::string_view id) { Store().SetString(userIDKey, id); }
