/*
 * Keeps the game's saved records in memory and in the Prefs store, one decoded copy per record
 * kind. Reads go through Read, which decodes a record at first use and replaces a missing or
 * unreadable one with a fresh one; whole-record setters go through Write and field setters through
 * Modify, and both skip the store when nothing changed. CheckKept ties the copies to the store's
 * revision, so a write made elsewhere drops them. Start must run before play: it either sets up a
 * new game or upgrades, completes and reads through an existing one. SaveData runs the registered
 * save steps when the game pauses or quits.
 */
#include "data/DataController.h"

#include <fmt/ranges.h>

#include "core/Error.h"
#include "core/Log.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "platform/rules/Prefs.h"
#include "data/RecordCodec.h"
#include "data/SaveFormat.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/umengController.h"

// ---- reading and writing -----------------------------------------------------------------------------

namespace {
// Sets field to value; true when that changed it.
template <class T, class V>
bool Assign(T& field, const V& value) {
    // Comparing first is what lets callers skip encoding and storing a record whose fields already
    // hold the given values.
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

// Drops every kept record when the store has been written behind this class's back or swapped for
// another one. Both tests are needed: a different store could happen to stand at the same revision
// number. Any reference obtained from Read dangles once this has dropped the records.
void DataController::CheckKept() {
    const void* store = &PrefsStore::Current();
    if (Prefs::Revision() == keptRevision_ && store == keptStore_) return;
    std::apply([](auto&... kept) { (kept.reset(), ...); }, kept_);
    keptRevision_ = Prefs::Revision();
    keptStore_ = store;
}

// The slot is found by the record's type alone, not by its key, so a type must be used with one
// key only; a second key would be answered with the first one's record.
template <class R>
std::optional<R>& DataController::Kept() {
    return std::get<std::optional<R>>(kept_);
}

// Fetches and decodes one record from the store, bypassing the kept copy. It hands back a usable
// record even for bad data, because each failure path ends in Replace, which also writes the fresh
// record to the store.
template <class R>
R DataController::Load(std::string_view key) {
    std::string text = Prefs::GetText(key);
    if (text.empty()) {
        // No text: missing, or a value of another kind (a NULL, a BLOB, a number, an empty text) that
        // another program wrote. The latter is broken like any unreadable record, and kept aside.
        const std::optional<RawValue> raw = PrefsStore::Current().GetRaw(key);
        // With no raw value either, there is nothing to keep aside; passing no text is what makes
        // Replace report the record as missing rather than broken.
        if (!raw) return Replace<R>(key, std::nullopt, "the record is missing");
        return Replace<R>(key, raw->bytes, fmt::format("the stored value is a {} ({} bytes), not JSON text", raw->kind,
                                                        raw->bytes.size()));
    }
    try {
        return RecordCodec::DecodeStored<R>(text);
    } catch (const PlainError& e) {
        // Only PlainError counts as an unreadable record. Other exceptions pass to the caller and
        // the stored text stays as it is.
        return Replace<R>(key, text, e.what());
    }
}

// Returns a reference into the kept copy, valid only until that copy is dropped or replaced, so
// take out what you need before calling anything that may write. Loading can nest: a missing
// ReportData is rebuilt from the player's cash, which reads UserData through this same method.
template <class R>
const R& DataController::Read(std::string_view key) {
    CheckKept();
    auto& kept = Kept<R>();
    if (!kept) {
        R record = Load<R>(key);
        CheckKept();  // a repair wrote to the store (and kept what it wrote)
        // After a repair the slot may already be filled by Replace's own Write, so only an empty
        // slot takes the loaded record.
        if (!kept) kept = std::move(record);
    }
    return *kept;
}

// Encodes and writes a record that the caller has already put in the kept slot. Callers must have
// gone through CheckKept first, since only the revision is brought up to date here, not the store
// pointer.
template <class R>
void DataController::Store(std::string_view key, const R& record) {
    try {
        Prefs::SetText(key, RecordCodec::Encode(record));
    } catch (...) {
        // The store may or may not hold it now: read it from there next time.
        Kept<R>().reset();
        // Rethrown so that the caller learns the save failed. The reset above also discards the
        // change in memory, so the game does not go on with a value the store may lack.
        throw;
    }
    // Our own write moved the revision on. Without taking it over, the next CheckKept would see a
    // foreign write and drop all the kept records, this one included.
    keptRevision_ = Prefs::Revision();
}

// Replaces a whole record. With no kept copy to compare against, it writes without reading the old
// record first.
template <class R>
void DataController::Write(std::string_view key, const R& record) {
    CheckKept();
    auto& kept = Kept<R>();
    // An equal record costs neither an encode nor a store write, so managers may hand back
    // unchanged data freely.
    if (kept && *kept == record) return;
    kept = record;
    Store(key, *kept);
}

// Edits the kept record in place and stores it only if change returns true. The callback must
// therefore report every edit it makes: an edit it hides would live in memory but not reach the
// store, and would vanish when the copies are next dropped.
template <class R, class Change>
void DataController::Modify(std::string_view key, Change&& change) {
    // Called for its effect: it fills the slot, repairing the record if need be, so that the
    // dereference on the next line is valid.
    Read<R>(key);
    R& record = *Kept<R>();
    if (change(record)) Store(key, record);
}

// An unreadable record must not end the game, and its text may be the player's only copy of their
// progress: keep the text aside, say what was wrong, and go on with a fresh record of the same kind.
template <class R>
R DataController::Replace(std::string_view key, const std::optional<std::string>& text, const std::string& problem) {
    // Built before the group opens, because building may read the configuration or the player
    // record. If that throws, the broken text is still in its place.
    R fresh = NewRecord<R>();
    RecordRepair repair{std::string(key), problem, {}};
    {
        PrefsWriteGroup group;
        // The copy must come before the Write below, which overwrites the only other place the
        // text is stored.
        if (text) repair.KeptAs = KeepAside(key, *text);
        Write(key, fresh);
    }
    if (repair.KeptAs.empty())
        Log::Warn("saved record \"{}\" was missing; started a fresh one", repair.Key);
    else
        Log::Error("saved record \"{}\" could not be read ({}); its text is kept under \"{}\" and a fresh record "
                   "took its place",
                   repair.Key, repair.Problem, repair.KeptAs);
    // Listed and announced only after the group has closed, so a handler that reads the record
    // finds the fresh one.
    repairs_.push_back(repair);
    if (Hooks.RecordRepaired) Hooks.RecordRepaired(repair);
    return fresh;
}

// "<key>.broken-1", "-2", ...: the first free one, or the one that already holds this very text (so that a
// record read again before it is replaced is not copied twice).
std::string DataController::KeepAside(std::string_view key, const std::string& text) {
    // If "X.broken-1" holds some other text and "X.broken-2" is unused, the text goes to
    // "X.broken-2". Earlier copies are not overwritten, and the loop ends at the latest on the
    // first unused number.
    for (int n = 1;; ++n) {
        std::string aside = fmt::format("{}.broken-{}", key, n);
        if (!Prefs::HasKey(aside)) {
            Prefs::SetText(aside, text);
            return aside;
        }
        if (Prefs::GetText(aside) == text) return aside;
    }
}

// ---- fresh records -------------------------------------------------------------------------------------

UserData DataController::NewUserData() {
    UserData data;
    data.CurrentArea = AreaName::None;
    return data;
}

// The selling list starts with one empty slot for each of the BaseUnLockItemNum places, so its
// length gives the number of slots and an empty optional marks a free one.
GoodsData DataController::NewGoodsData() {
    GoodsData data;
    for (std::int32_t i = 0; i < data.BaseUnLockItemNum; ++i) data.OnSellGoods.emplace_back(std::nullopt);
    return data;
}

InviteData DataController::NewInviteData() {
    InviteData data;
    // The record keeps the persons' texts in Chinese, whatever the language shown.
    data.PersonConfigs = ConfigManager::ZhCopy(ConfigManager::Instance().config.PersonConfigs);
    return data;
}

// Groups the Ids of the initial research rows by buffType, in configuration order. Only Ids are
// stored, so the rows themselves are still looked up in the configuration.
ResearchData DataController::NewResearchData() {
    ResearchData data;
    for (const ResearchConfig* row : ConfigManager::GetInitResearchConfigs())
        data.LockResearchDic[row->buffType].push_back(row->Id);
    return data;
}

// Takes the cash from the stored player record, and so must not be used while that record has yet
// to be written: reading it then would count as a missing record and start a repair. NewGameTexts
// passes the cash in for that case.
ReportData DataController::NewReportData() { return NewReportData(getUserData().Cash); }

ReportData DataController::NewReportData(std::int64_t cash) {
    ReportData data;
    data.TotalAssets = cash;
    return data;
}

// Like the invite record, this one carries Chinese copies of configuration rows. StartTime is the
// moment the record is made, so a replaced record starts counting afresh.
SettleData DataController::NewSettleData() {
    SettleData data;
    data.SettlementConfigs = ConfigManager::ZhCopy(ConfigManager::Instance().config.SettlementConfigs);
    data.StartTime = DateTime::Now();
    return data;
}

// Gives each listed guide a default entry. A type that is not listed gets its entry the first time
// SetGuideData is called for it.
GuideData DataController::NewGuideData() {
    GuideData data;
    for (GuideType type : {GuideType::Shop, GuideType::Project, GuideType::Company, GuideType::Invite,
                           GuideType::Distrubute, GuideType::Friend, GuideType::Research})
        data.GuideDicData.Set(type, Guide{});
    return data;
}

// Chooses the builder at compile time. A kind whose fresh state is more than its default members
// needs its own branch here, or it silently falls through to R{}.
template <class R>
R DataController::NewRecord() {
    if constexpr (std::is_same_v<R, UserData>) return NewUserData();
    else if constexpr (std::is_same_v<R, GoodsData>) return NewGoodsData();
    else if constexpr (std::is_same_v<R, InviteData>) return NewInviteData();
    else if constexpr (std::is_same_v<R, ResearchData>) return NewResearchData();
    else if constexpr (std::is_same_v<R, ReportData>) return NewReportData();
    else if constexpr (std::is_same_v<R, SettleData>) return NewSettleData();
    else if constexpr (std::is_same_v<R, GuideData>) return NewGuideData();
    else return R{};
}

// Calls visit.template operator()<R>(key) for every record kind, in the order the set-up creates them.
template <class Visit>
void DataController::ForEachRecord(Visit&& visit) {
    // The player record has to stay ahead of ReportData, since NewGameTexts carries the new
    // player's cash forward to the report. A kind left out of this list is neither set up nor
    // checked at launch.
    visit.template operator()<UserData>(Prefs::UserDataKey);
    visit.template operator()<GoodsData>(Prefs::GoodsDataKey);
    visit.template operator()<ProjectData>(Prefs::ProjectDataKey);
    visit.template operator()<CompanyData>(Prefs::CompanyDataKey);
    visit.template operator()<StaffData>(Prefs::StaffDataKey);
    visit.template operator()<FriendData>(Prefs::FriendDataKey);
    visit.template operator()<InviteData>(Prefs::InviteDataKey);
    visit.template operator()<ResearchData>(Prefs::ResearchDataKey);
    visit.template operator()<ReportData>(Prefs::ReportDataKey);
    visit.template operator()<ItemData>(Prefs::ItemDataKey);
    visit.template operator()<EventData>(Prefs::EventDataKey);
    visit.template operator()<PersonData>(Prefs::PersonDataKey);
    visit.template operator()<SettleData>(Prefs::SettleDataKey);
    visit.template operator()<RumorData>(Prefs::RumorDataKey);
    visit.template operator()<AdsData>(Prefs::AdsDataKey);
    visit.template operator()<GuideData>(Prefs::GuideDataKey);
    visit.template operator()<AchievementData>(Prefs::AchievementDataKey);
}

// ---- life cycle ----------------------------------------------------------------------------------------

// Builds the new-game records of the kinds `wanted` picks, in set-up order, before anything is written: the
// configuration is read here, so a configuration that fails to load leaves the store as it was instead of
// half set up.
template <class Wanted>
std::vector<std::pair<std::string_view, std::string>> DataController::NewGameTexts(Wanted&& wanted) {
    std::vector<std::pair<std::string_view, std::string>> texts;
    // Stays empty when the player record was not wanted, that is, when it already exists. The
    // report then takes its assets from the stored player: with 5000 cash stored and only the
    // report missing, TotalAssets becomes 5000.
    std::optional<std::int64_t> newCash;  // the cash of a player record made in this same set-up
    ForEachRecord([&]<class R>(std::string_view key) {
        if (!wanted(key)) return;
        if constexpr (std::is_same_v<R, UserData>) {
            const UserData user = NewUserData();
            newCash = user.Cash;
            texts.emplace_back(key, RecordCodec::Encode(user));
        } else if constexpr (std::is_same_v<R, ReportData>) {
            texts.emplace_back(key, RecordCodec::Encode(newCash ? NewReportData(*newCash) : NewReportData()));
        } else {
            texts.emplace_back(key, RecordCodec::Encode(NewRecord<R>()));
        }
    });
    return texts;
}

// Tells a game under way from an empty store. The first is mended, upgraded, completed and read
// through, in that order; the second gets a full set of new records. The format check and the
// configuration load come first because either may stop the start.
void DataController::Start() {
    SaveFormat::Check();
    // A configuration that cannot be loaded stops the start before the store is touched.
    (void)ConfigManager::Instance();
    // The flag alone is enough for an existing game, and so is any record alone. Only a store with
    // neither goes on to the new-game branch at the end.
    if ((Prefs::HasKey(Prefs::InitStateKey) && Prefs::InitState()) || Prefs::HasAnyRecord()) {
        // A store that holds records is a game under way, whatever "InitState" says: a lost or broken
        // flag must not set a new game up over the player's records.
        if (!Prefs::InitState()) MendInitState();
        // Records are read in the current format only: an older store is brought up to it first.
        SaveFormat::Upgrade();
        // "InitState" is stored before the records, so a set-up stopped half-way (by an older build that
        // did not write them as one group) leaves it set with records missing: create just those.
        // (A key that holds something other than text is not missing: reading it keeps it aside.)
        const auto missing = NewGameTexts([](std::string_view key) { return !Prefs::HasKey(key); });
        if (!missing.empty()) {
            {
                // The texts are complete by now, so nothing inside the group can fail on building
                // a record.
                PrefsWriteGroup group;
                for (const auto& [key, text] : missing) Prefs::SetText(key, text);
            }
            std::vector<std::string_view> keys;
            for (const auto& entry : missing) keys.push_back(entry.first);
            Log::Warn("the new-game set-up had not finished; created the missing records: {}", fmt::join(keys, ", "));
            // Completing a half-finished set-up sends the same event as a new game.
            umengController::instance().UmengEvent("Opening_number");
        }
        // Read every record once now, so that one that cannot be read is mended and reported at launch
        // rather than in the middle of play.
        ForEachRecord([&]<class R>(std::string_view key) { (void)Read<R>(key); });
        return;
    }
    // All records are encoded before the group opens; the flag, the save format and the records
    // then go in together, so the flag does not announce a game whose records were never built.
    const auto records = NewGameTexts([](std::string_view) { return true; });
    {
        PrefsWriteGroup group;
        Prefs::SetInitState(true);
        Prefs::SetSaveFormat(SaveFormat::Current);
        for (const auto& [key, text] : records) Prefs::SetText(key, text);
    }
    umengController::instance().UmengEvent("Opening_number");
}

// Sets the flag again for a store that has records, and reports it through the same list and hook
// as a repaired record. It does not touch the records themselves.
void DataController::MendInitState() {
    RecordRepair repair{std::string(Prefs::InitStateKey), "the flag is missing though the store holds records", {}};
    {
        PrefsWriteGroup group;
        // A value is present but does not read as set: the message quotes at most its first 40
        // bytes, while the whole value is kept aside before the flag is overwritten.
        if (const std::optional<RawValue> raw = PrefsStore::Current().GetRaw(Prefs::InitStateKey)) {
            repair.Problem = fmt::format("the flag holds the {} \"{}\" instead of 1, though the store holds records",
                                         raw->kind, raw->bytes.substr(0, 40));
            repair.KeptAs = KeepAside(Prefs::InitStateKey, raw->bytes);
        }
        Prefs::SetInitState(true);
    }
    Log::Error("\"{}\": {}; the records are kept{}", repair.Key, repair.Problem,
               repair.KeptAs.empty() ? std::string() : fmt::format(" and the old value is under \"{}\"", repair.KeptAs));
    repairs_.push_back(repair);
    if (Hooks.RecordRepaired) Hooks.RecordRepaired(repair);
}

// Saves on the way into the pause only; coming back from it has nothing new to store.
void DataController::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveData();
    // The flush follows SaveData because the write group there has closed by the time it returns,
    // so everything the steps wrote is included.
    Prefs::Flush();
}

void DataController::OnApplicationQuit() {
    SaveData();
    Prefs::Flush();
}

// Runs the steps in the order they stand in SaveSteps, inside one write group. Each has its own
// try, so an exception is logged with the step's name and the loop goes on to the next.
void DataController::SaveData() {
    PrefsWriteGroup group;
    for (const SaveStep& step : SaveSteps) {
        try {
            step.Save();
        } catch (const std::exception& e) {
            // One manager's failure must not cost the others their saves.
            Log::Error("saving: {} failed: {}", step.Name, e.what());
        }
    }
}

// ---- whole records -------------------------------------------------------------------------------------

#define VELTRANE_RECORD_ACCESS(Type, Getter, Setter, Key)                      \
    Type DataController::Getter() { return Read<Type>(Prefs::Key); }          \
    void DataController::Setter(const Type& data) { Write(Prefs::Key, data); }
// Returns a copy, as the other whole-record getters do: changing it has no effect until it is
// handed to the setter.
UserData DataController::getUserData() { return Read<UserData>(Prefs::UserDataKey); }
// Stores the record exactly as given. Unlike setCash it does not raise MaxCash, check the guides
// or add a settlement text; it reports only a change of cash.
void DataController::setUserData(const UserData& data, std::string_view cashReason) {
    // Only a checker needs the cash before; without one a whole-record write reads nothing first.
    if (!Hooks.CashChanged) return Write(Prefs::UserDataKey, data);
    // Taken as a number before the write, because Write replaces the kept record that Read refers
    // to.
    const std::int64_t before = Read<UserData>(Prefs::UserDataKey).Cash;
    Write(Prefs::UserDataKey, data);
    if (data.Cash != before) Hooks.CashChanged(before, data.Cash, cashReason);
}
// Each of these lines makes a getter that returns a copy and a setter that goes through Write. The
// player record is written out by hand above because its setter also takes a reason for the cash
// change.
VELTRANE_RECORD_ACCESS(GoodsData, getGoodsData, SetGoodsData, GoodsDataKey)
VELTRANE_RECORD_ACCESS(ProjectData, GetProjectData, SetProjectData, ProjectDataKey)
VELTRANE_RECORD_ACCESS(CompanyData, GetCompanyData, SetCompanyData, CompanyDataKey)
VELTRANE_RECORD_ACCESS(StaffData, GetStaffData, SetStaffData, StaffDataKey)
VELTRANE_RECORD_ACCESS(FriendData, GetFriendData, SetFriendData, FriendDataKey)
VELTRANE_RECORD_ACCESS(InviteData, GetInviteData, SetInviteData, InviteDataKey)
VELTRANE_RECORD_ACCESS(ResearchData, GetResearchData, SetResearchData, ResearchDataKey)
VELTRANE_RECORD_ACCESS(ReportData, GetReportData, SetReportData, ReportDataKey)
VELTRANE_RECORD_ACCESS(ItemData, getItemData, SetItemData, ItemDataKey)
VELTRANE_RECORD_ACCESS(EventData, GetEventData, SetEventData, EventDataKey)
VELTRANE_RECORD_ACCESS(PersonData, GetPersonData, SetPersonData, PersonDataKey)
VELTRANE_RECORD_ACCESS(SettleData, GetSettleData, SetSettleData, SettleDataKey)
VELTRANE_RECORD_ACCESS(RumorData, GetRumorData, SetRumorData, RumorDataKey)
VELTRANE_RECORD_ACCESS(AdsData, GetAdsData, SetAdsData, AdsDataKey)
VELTRANE_RECORD_ACCESS(GuideData, GetGuideData, SetGuideData, GuideDataKey)
VELTRANE_RECORD_ACCESS(AchievementData, GetAchievementData, SetAchievementData, AchievementDataKey)
#undef VELTRANE_RECORD_ACCESS

// ---- field writes --------------------------------------------------------------------------------------

void DataController::setGoodsData(const decltype(GoodsData::AllAreaShopGoods)& ShopGoods,
                                  const decltype(GoodsData::StoreRoomGoods)& StoreRoomGoods,
                                  const decltype(GoodsData::OnSellGoods)& OnSellGoods,
                                  const decltype(GoodsData::GoodsSummary)& GoodsSummary,
                                  const decltype(GoodsData::DoublePriceGoods)& DoublePriceGoods,
                                  std::int32_t SellNums) {
    // The results are joined with | and not ||, here and in the setters below, because every
    // Assign has to run. With ||, a change in the shop goods would end the expression and leave a
    // new SellNums unassigned.
    Modify<GoodsData>(Prefs::GoodsDataKey, [&](GoodsData& d) {
        return Assign(d.AllAreaShopGoods, ShopGoods) |
               Assign(d.StoreRoomGoods, StoreRoomGoods) |
               Assign(d.OnSellGoods, OnSellGoods) |
               Assign(d.GoodsSummary, GoodsSummary) |
               Assign(d.DoublePriceGoods, DoublePriceGoods) |
               Assign(d.SellNums, SellNums);
    });
}

void DataController::setShopGoodsData(const decltype(GoodsData::AllAreaShopGoods)& ShopGoods) {
    Modify<GoodsData>(Prefs::GoodsDataKey, [&](GoodsData& d) { return Assign(d.AllAreaShopGoods, ShopGoods); });
}

void DataController::setOnSellGoodsData(const decltype(GoodsData::OnSellGoods)& OnSellGoods) {
    Modify<GoodsData>(Prefs::GoodsDataKey, [&](GoodsData& d) { return Assign(d.OnSellGoods, OnSellGoods); });
}

void DataController::setItemData(const decltype(ItemData::ItemList)& ItemList, bool HasNewItem) {
    Modify<ItemData>(Prefs::ItemDataKey, [&](ItemData& d) {
        return Assign(d.ItemList, ItemList) |
               Assign(d.HasNewItem, HasNewItem);
    });
}

// Two parameters land in fields of other names: MyProject in ProjectDic and LastReflashTime in
// LastReflashDay.
void DataController::SetProjectData(const std::optional<Project>& FirstProject,
                                    const std::optional<Project>& SecondProject,
                                    const decltype(ProjectData::ProjectDic)& MyProject, const Time& LastReflashTime,
                                    std::int32_t MaxProjectNum, std::int32_t FinishProjectNum) {
    Modify<ProjectData>(Prefs::ProjectDataKey, [&](ProjectData& d) {
        return Assign(d.FirstProject, FirstProject) |
               Assign(d.SecondProject, SecondProject) |
               Assign(d.ProjectDic, MyProject) |
               Assign(d.LastReflashDay, LastReflashTime) |
               Assign(d.MaxProjectNum, MaxProjectNum) |
               Assign(d.FinishProjectNum, FinishProjectNum);
    });
}

// Writes just the refresh time that SetProjectData also sets, leaving the projects and their
// counts as they are.
void DataController::SetLastReflashTime(const Time& time) {
    Modify<ProjectData>(Prefs::ProjectDataKey, [&](ProjectData& d) { return Assign(d.LastReflashDay, time); });
}

void DataController::SetCompanyData(const decltype(CompanyData::AllAreaCompany)& CompanyDic,
                                    const decltype(CompanyData::MyCompany)& MyCompany) {
    Modify<CompanyData>(Prefs::CompanyDataKey, [&](CompanyData& d) {
        return Assign(d.AllAreaCompany, CompanyDic) |
               Assign(d.MyCompany, MyCompany);
    });
}

// Leaves NextStaffNum alone; that field is written by SetStaffNum, so saving the staff list does
// not disturb the numbering.
void DataController::SetStaffData(const decltype(StaffData::StaffList)& StaffList, bool UnPaid, bool UnNeedPaid,
                                  std::int32_t BuffRemainDay) {
    Modify<StaffData>(Prefs::StaffDataKey, [&](StaffData& d) {
        return Assign(d.StaffList, StaffList) |
               Assign(d.Unpaid, UnPaid) |
               Assign(d.UnNeedPaid, UnNeedPaid) |
               Assign(d.BuffRemainDay, BuffRemainDay);
    });
}

void DataController::SetStaffNum(std::int32_t Num) {
    Modify<StaffData>(Prefs::StaffDataKey, [&](StaffData& d) { return Assign(d.NextStaffNum, Num); });
}

void DataController::SetFriendData(const decltype(FriendData::FriendList)& FriendList,
                                   const decltype(FriendData::HasFindFriendList)& HasFindFriendList,
                                   bool HasNewFriend, bool FreeFriend) {
    Modify<FriendData>(Prefs::FriendDataKey, [&](FriendData& d) {
        return Assign(d.FriendList, FriendList) |
               Assign(d.HasFindFriendList, HasFindFriendList) |
               Assign(d.HasNewFriend, HasNewFriend) |
               Assign(d.FreeFriend, FreeFriend);
    });
}

void DataController::SetPersonData(const decltype(PersonData::PersonList)& PersonList) {
    Modify<PersonData>(Prefs::PersonDataKey, [&](PersonData& d) { return Assign(d.PersonList, PersonList); });
}

void DataController::SetResearchData(const decltype(ResearchData::ResearchList)& MyResearchList,
                                     const decltype(ResearchData::LockResearchDic)& LockResearchDic) {
    Modify<ResearchData>(Prefs::ResearchDataKey, [&](ResearchData& d) {
        return Assign(d.ResearchList, MyResearchList) |
               Assign(d.LockResearchDic, LockResearchDic);
    });
}

// HasWatchVideo is stored as HasWatchAd. PersonConfigs is replaced as a whole, so the caller must
// pass the complete list and not just the changed persons.
void DataController::SetInviteData(const decltype(InviteData::InviteDic)& Dic,
                                   const decltype(InviteData::PersonConfigs)& PerconConfigs, bool HasWatchVideo) {
    Modify<InviteData>(Prefs::InviteDataKey, [&](InviteData& d) {
        return Assign(d.InviteDic, Dic) |
               Assign(d.PersonConfigs, PerconConfigs) |
               Assign(d.HasWatchAd, HasWatchVideo);
    });
}

// The numbers are passed by position and most share one type, so two swapped arguments would still
// compile. Check the order against the assignments below when changing a call: TransCash goes to
// TransportCash, RiskCash to RiskReduceCash and RiskDay to RiskIncreaseRemainDay.
void DataController::SetReportData(const decltype(ReportData::GoodsReports)& GoodsReports,
                                   const decltype(ReportData::CompanyReports)& CompanyReports,
                                   const decltype(ReportData::ProjectReports)& ProjectReports,
                                   std::int64_t TotalAssets, std::int64_t LastTotalAssets, std::int32_t TransCash,
                                   std::int32_t PayWages, std::int32_t InviteCost, std::int32_t RiskCash,
                                   std::int32_t RiskEaraings, std::int32_t RiskFame, std::int32_t RiskDay) {
    Modify<ReportData>(Prefs::ReportDataKey, [&](ReportData& d) {
        return Assign(d.GoodsReports, GoodsReports) |
               Assign(d.CompanyReports, CompanyReports) |
               Assign(d.ProjectReports, ProjectReports) |
               Assign(d.TotalAssets, TotalAssets) |
               Assign(d.LastTotalAssets, LastTotalAssets) |
               Assign(d.TransportCash, TransCash) |
               Assign(d.PayWages, PayWages) |
               Assign(d.InviteCost, InviteCost) |
               Assign(d.RiskReduceCash, RiskCash) |
               Assign(d.RiskRudeceEarnings, RiskEaraings) |
               Assign(d.RiskReduceFame, RiskFame) |
               Assign(d.RiskIncreaseRemainDay, RiskDay);
    });
}

void DataController::SetEventData(const decltype(EventData::CurrentEvent)& CurrentEvent,
                                  const decltype(EventData::EffectiveEvent)& EffectiveEvent,
                                  const decltype(EventData::NeverAgainEvent)& NeverAgainEvent) {
    Modify<EventData>(Prefs::EventDataKey, [&](EventData& d) {
        return Assign(d.CurrentEvent, CurrentEvent) |
               Assign(d.EffectiveEvent, EffectiveEvent) |
               Assign(d.NeverAgainEvent, NeverAgainEvent);
    });
}

// Changes the start time only; the overload below changes the texts and configurations only.
// Neither resets what the other wrote.
void DataController::SetSettleData(const DateTime& StartTime) {
    Modify<SettleData>(Prefs::SettleDataKey, [&](SettleData& d) { return Assign(d.StartTime, StartTime); });
}

void DataController::SetSettleData(const decltype(SettleData::SettleText)& SettleText,
                                   const decltype(SettleData::SettlementConfigs)& SettlementConfigs) {
    Modify<SettleData>(Prefs::SettleDataKey, [&](SettleData& d) {
        return Assign(d.SettleText, SettleText) |
               Assign(d.SettlementConfigs, SettlementConfigs);
    });
}

void DataController::SetAdsDataLegendAdTimes(std::int32_t Times) {
    Modify<AdsData>(Prefs::AdsDataKey, [&](AdsData& d) { return Assign(d.InviteLegendPersonTimes, Times); });
}

void DataController::SetGuideData(GuideType Type, bool Finish) {
    Modify<GuideData>(Prefs::GuideDataKey, [&](GuideData& d) {
        // Must be worked out before the indexing on the next line, which creates a missing entry.
        // Without it, a new entry whose flag already equals Finish would count as no change and
        // not be stored.
        const bool added = !d.GuideDicData.ContainsKey(Type);
        return Assign(d.GuideDicData[Type].HasFinish, Finish) || added;
    });
}

// ---- player-record fields ------------------------------------------------------------------------------

void DataController::setCash(std::int64_t Cash, std::string_view reason) {
    // Copied out now, since Modify edits the very record this reads from and the old amount would
    // be gone.
    const std::int64_t before = Read<UserData>(Prefs::UserDataKey).Cash;
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) {
        // MaxCash only ever rises here. With Cash 500 and MaxCash 800, setting 900 makes both 900;
        // setting 300 after that leaves MaxCash at 900.
        return Assign(u.Cash, Cash) | (Cash > u.MaxCash && Assign(u.MaxCash, Cash));
    });
    // The hooks run after the record is stored, so a handler that reads the cash sees the new
    // amount.
    if (Cash != before && Hooks.CashChanged) Hooks.CashChanged(before, Cash, reason);
    CheckGuideCondition();
    if (Hooks.AddSettleText) Hooks.AddSettleText(SettleType::Money, Cash, 0);
}

void DataController::setFame(std::int32_t Fame) {
    // Fame has a floor of zero: a call with -3 stores 0, so a loss larger than what is left
    // empties it.
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.Fame, Fame < 0 ? 0 : Fame); });
    CheckGuideCondition();
}

void DataController::setTime(const Time& time) {
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.CurrentTime, time); });
}

void DataController::setTimeSand(std::int32_t TimeSand) {
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.TimeSand, TimeSand); });
}

void DataController::setHeadProtrait(const std::string& Protrait) {
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.HeadProtarit, Protrait); });
}

void DataController::setArea(AreaName c_AreaName) {
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.CurrentArea, c_AreaName); });
}

AreaName DataController::getArea() { return Read<UserData>(Prefs::UserDataKey).CurrentArea; }

// Compares both fields through the kept record, without copying the whole player record.
bool DataController::IsInBornArea() {
    const UserData& u = Read<UserData>(Prefs::UserDataKey);
    return u.CurrentArea == u.BornArea;
}

void DataController::setName(const std::string& c_Name) {
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.Name, c_Name); });
}

void DataController::SetBornArea(AreaName Area) {
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.BornArea, Area); });
}

void DataController::setPrestigeLevel(std::int32_t Level) {
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.PrestigeLevel, Level); });
}

void DataController::setAge(std::int32_t c_Age) {
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Assign(u.Age, c_Age); });
}

void DataController::setPower(std::int32_t Power) {
    // A negative value is refused rather than clamped as fame is: with Power at 5, passing -1
    // leaves 5 and writes nothing, while passing 0 stores 0.
    Modify<UserData>(Prefs::UserDataKey, [&](UserData& u) { return Power >= 0 && Assign(u.Power, Power); });
}

// Cash and fame changes call this once their new value is stored. The hook is optional, so the
// class also works with no guide attached.
void DataController::CheckGuideCondition() {
    if (Hooks.CheckGuideCondition) Hooks.CheckGuideCondition();
}
