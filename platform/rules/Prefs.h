#pragma once
// The game's keys in the preferences store, one accessor pair per key. A missing key reads as the default
// (false, empty text); a set replaces the stored value at once. The records are JSON texts (RecordCodec).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Signal.h"
#include "platform/rules/PrefsStore.h"

class Prefs {
public:
    // Keys, exactly as stored. The achievement record's key is "Achievement".
    static constexpr std::string_view InitStateKey = "InitState";
    // The format version the store's records are written in (data/SaveFormat.h).
    static constexpr std::string_view SaveFormatKey = "SaveFormat";
    static constexpr std::string_view IsADRemovedKey = "IsADRemoved";
    static constexpr std::string_view UserDataKey = "UserData";
    static constexpr std::string_view GoodsDataKey = "GoodsData";
    static constexpr std::string_view ProjectDataKey = "ProjectData";
    static constexpr std::string_view CompanyDataKey = "CompanyData";
    static constexpr std::string_view StaffDataKey = "StaffData";
    static constexpr std::string_view FriendDataKey = "FriendData";
    static constexpr std::string_view InviteDataKey = "InviteData";
    static constexpr std::string_view ResearchDataKey = "ResearchData";
    static constexpr std::string_view ReportDataKey = "ReportData";
    static constexpr std::string_view ItemDataKey = "ItemData";
    static constexpr std::string_view EventDataKey = "EventData";
    static constexpr std::string_view PersonDataKey = "PersonData";
    static constexpr std::string_view SettleDataKey = "SettleData";
    static constexpr std::string_view RumorDataKey = "RumorData";
    static constexpr std::string_view AdsDataKey = "AdsData";
    static constexpr std::string_view GuideDataKey = "GuideData";
    static constexpr std::string_view AchievementDataKey = "Achievement";

    // The seventeen record keys in the order the new-game set-up creates them.
    static constexpr std::array<std::string_view, 17> RecordKeys = {
        UserDataKey,   GoodsDataKey,      ProjectDataKey, CompanyDataKey, StaffDataKey,  FriendDataKey,
        InviteDataKey, ResearchDataKey,   ReportDataKey,  ItemDataKey,    EventDataKey,  PersonDataKey,
        SettleDataKey, RumorDataKey,      AdsDataKey,     GuideDataKey,   AchievementDataKey};

    static bool HasKey(std::string_view key);
    // Whether any of the record keys holds a value: a game exists, whatever "InitState" says.
    static bool HasAnyRecord();

    // Booleans are stored as 1 or 0 and read as true only for 1.
    static bool InitState();
    static void SetInitState(bool value);
    // 0 when the store has no version (a store of 0.1.0, or an empty one).
    static int SaveFormat();
    static void SetSaveFormat(int version);
    static bool IsADRemoved();
    static void SetIsADRemoved(bool value);

    // The clock as the player left it with its buttons or keys: the state (running, x2, x4, paused) and
    // the speed it last ran at (what Space resumes), as TimeState values; -1 when never stored.
    static constexpr std::string_view ClockStateKey = "ClockState";
    static constexpr std::string_view ClockSpeedKey = "ClockSpeed";
    static std::int32_t ClockState();
    static std::int32_t ClockSpeed();
    static void SetClock(std::int32_t state, std::int32_t speed);

    // The options: music and sound volumes (0 to 100, 100 when never stored) and full screen (0 or 1).
    static constexpr std::string_view MusicVolumeKey = "MusicVolume";
    static constexpr std::string_view SoundVolumeKey = "SoundVolume";
    static constexpr std::string_view FullScreenKey = "FullScreen";
    static std::int32_t MusicVolume();
    static std::int32_t SoundVolume();
    static void SetVolumes(std::int32_t music, std::int32_t sound);
    static bool FullScreen();
    static void SetFullScreen(bool on);

    // The interface language the player chose in the options ("zh" or "en"); empty when never chosen,
    // which follows the system's language.
    static constexpr std::string_view LanguageKey = "Language";
    static std::string Language();
    static void SetLanguage(std::string_view code);

    static std::string UserData();
    static void SetUserData(std::string_view json);
    static std::string GoodsData();
    static void SetGoodsData(std::string_view json);
    static std::string ProjectData();
    static void SetProjectData(std::string_view json);
    static std::string CompanyData();
    static void SetCompanyData(std::string_view json);
    static std::string StaffData();
    static void SetStaffData(std::string_view json);
    static std::string FriendData();
    static void SetFriendData(std::string_view json);
    static std::string InviteData();
    static void SetInviteData(std::string_view json);
    static std::string ResearchData();
    static void SetResearchData(std::string_view json);
    static std::string ReportData();
    static void SetReportData(std::string_view json);
    static std::string ItemData();
    static void SetItemData(std::string_view json);
    static std::string EventData();
    static void SetEventData(std::string_view json);
    static std::string PersonData();
    static void SetPersonData(std::string_view json);
    static std::string SettleData();
    static void SetSettleData(std::string_view json);
    static std::string RumorData();
    static void SetRumorData(std::string_view json);
    static std::string AdsData();
    static void SetAdsData(std::string_view json);
    static std::string GuideData();
    static void SetGuideData(std::string_view json);
    static std::string AchievementData();
    static void SetAchievementData(std::string_view json);

    // Any key by name (the record keys above, or a kept-aside copy of a broken record).
    static std::string GetText(std::string_view key);
    static void SetText(std::string_view key, std::string_view text);
    // A write to a key that holds none of the records above (the quarter history): it does not count in
    // Revision, so what a reader keeps decoded of the records stays valid.
    static void SetSideText(std::string_view key, std::string_view text);
    static void DeleteKey(std::string_view key);

    // Counts the writes made through Prefs and the stores opened (never goes back): a reader that keeps
    // decoded records (DataController) knows from it whether anything was written since it last looked.
    // A write counts once it is in the store, so what the store's commit handlers read and write in the
    // middle of a write does not count it yet.
    [[nodiscard]] static std::uint64_t Revision();

    // Opens the store file in the data folder (Paths::DataFolder) and makes it the game's store. Throws
    // StoreError (platform/rules/StoreProblem.h), leaving the file as it was, when another game has the
    // folder open or the store is busy, full or read-only; PlayerText() is the message to show.
    static void OpenDataFolder();
    // The frame loop's call at the end of every frame: never waits for the disk (see PrefsStore::EndFrame).
    // Checks the store file first (CheckStoreFile).
    static void EndFrame();
    // Whether the file OpenDataFolder opened was deleted or another file put in its place (its identity
    // on the disk changed) while the game ran: then every value the game holds is written at once into a
    // new file at the same path (a file found there is kept as "preferences.db.replaced-N"), and
    // StoreRewritten is raised. Returns whether it did so.
    static bool CheckStoreFile();
    static Signal<>& StoreRewritten();
    // Waits until everything written so far is committed and on the disk: pause, quit and the tools.
    static void Flush();

    // Whether the game is saved, and if not why (SaveStatus::Notice() is the player's text). A failed
    // save is retried every frame loop second until it succeeds; SaveStatusChanged is raised on every
    // change, on the main thread.
    static const SaveStatus& SaveState();
    static Signal<>& SaveStatusChanged();

    static constexpr std::string_view StoreFileName = "preferences.db";
};

// The per-installation user id the sign-in bridge creates on first use.
class DataPrefs {
public:
    static constexpr std::string_view userIDKey = "userID";
    static std::string userID();
    static void SetUserID(std::string_view id);
};
