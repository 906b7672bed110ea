#pragma once
// The one gateway between the game and its saved state. It creates the records of a new game the first
// time the game starts on a device, reads and writes every record and single fields of the player record
// (with the side effects some of those writes have), and asks every manager to write its state back when
// the app is paused or quits.
//
// Records are kept decoded in memory once read and written through: a write that changes a record encodes
// it and stores it at once (inside a write group, with that group's transaction), a write that changes
// nothing stores nothing, and the store is read again only when something else wrote to it through Prefs
// or another store was opened. A caller holding a record holds its own copy. A stored record that cannot
// be read is kept aside under "<key>.broken-N", reported (log and Hooks.RecordRepaired) and replaced
// by a fresh record of its kind, so the player can go on; see Repairs().
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/Singleton.h"
#include "core/Time.h"
#include "data/AchievementData.h"
#include "data/AdsData.h"
#include "data/CompanyData.h"
#include "data/DataHooks.h"
#include "data/DateTime.h"
#include "data/EventData.h"
#include "data/FriendData.h"
#include "data/GoodsData.h"
#include "data/GuideData.h"
#include "data/InviteData.h"
#include "data/ItemData.h"
#include "data/PersonData.h"
#include "data/ProjectData.h"
#include "data/ReportData.h"
#include "data/ResearchData.h"
#include "data/RumorData.h"
#include "data/SettleData.h"
#include "data/StaffData.h"
#include "data/UserData.h"

// One manager's part of the save pass.
struct SaveStep {
    std::string Name;
    std::function<void()> Save;
};

class DataController : public Singleton<DataController> {
public:
    static DataController& inst() { return Instance(); }

    std::string CurrentLanguage = "textChinese";

    // ---- life cycle ----------------------------------------------------------------------------------
    // At launch: creates the records of a new game on the very first start (all seventeen, with
    // "InitState" = 1, in one write group, then the analytics event "Opening_number"). On later starts it
    // only checks that every record exists and creates, with new-game values, any that a set-up stopped
    // half-way left missing (existing records are never touched), then reads each record once so that an
    // unreadable one is mended and reported at launch (see Repairs()).
    void Start();
    // The engine's pause notification: paused -> SaveData and make it durable. Resuming does nothing.
    void OnApplicationPause(bool paused);
    // The app quits: SaveData and make it durable.
    void OnApplicationQuit();

    // ---- whole records -------------------------------------------------------------------------------
    UserData getUserData();
    // A record with another cash than the stored one books the change with `cashReason` (Hooks.CashChanged).
    void setUserData(const UserData& data, std::string_view cashReason = {});
    GoodsData getGoodsData();
    void SetGoodsData(const GoodsData& data);
    ProjectData GetProjectData();
    void SetProjectData(const ProjectData& data);
    CompanyData GetCompanyData();
    void SetCompanyData(const CompanyData& data);
    StaffData GetStaffData();
    void SetStaffData(const StaffData& staffData);
    FriendData GetFriendData();
    void SetFriendData(const FriendData& friendData);
    InviteData GetInviteData();
    void SetInviteData(const InviteData& data);
    ResearchData GetResearchData();
    void SetResearchData(const ResearchData& data);
    ReportData GetReportData();
    void SetReportData(const ReportData& data);
    ItemData getItemData();
    void SetItemData(const ItemData& data);
    EventData GetEventData();
    void SetEventData(const EventData& data);
    PersonData GetPersonData();
    void SetPersonData(const PersonData& data);
    SettleData GetSettleData();
    void SetSettleData(const SettleData& data);
    RumorData GetRumorData();
    void SetRumorData(const RumorData& data);
    AdsData GetAdsData();
    void SetAdsData(const AdsData& data);
    GuideData GetGuideData();
    void SetGuideData(const GuideData& data);
    AchievementData GetAchievementData();
    void SetAchievementData(const AchievementData& data);

    // ---- field writes: change these fields of the record; store the whole record when that changed it ----
    void setGoodsData(const decltype(GoodsData::AllAreaShopGoods)& ShopGoods,
                      const decltype(GoodsData::StoreRoomGoods)& StoreRoomGoods,
                      const decltype(GoodsData::OnSellGoods)& OnSellGoods,
                      const decltype(GoodsData::GoodsSummary)& GoodsSummary,
                      const decltype(GoodsData::DoublePriceGoods)& DoublePriceGoods, std::int32_t SellNums);
    void setShopGoodsData(const decltype(GoodsData::AllAreaShopGoods)& ShopGoods);
    void setOnSellGoodsData(const decltype(GoodsData::OnSellGoods)& OnSellGoods);
    void setItemData(const decltype(ItemData::ItemList)& ItemList, bool HasNewItem);
    void SetProjectData(const std::optional<Project>& FirstProject, const std::optional<Project>& SecondProject,
                        const decltype(ProjectData::ProjectDic)& MyProject, const Time& LastReflashTime,
                        std::int32_t MaxProjectNum, std::int32_t FinishProjectNum);
    void SetLastReflashTime(const Time& time);
    void SetCompanyData(const decltype(CompanyData::AllAreaCompany)& CompanyDic,
                        const decltype(CompanyData::MyCompany)& MyCompany);
    void SetStaffData(const decltype(StaffData::StaffList)& StaffList, bool UnPaid, bool UnNeedPaid,
                      std::int32_t BuffRemainDay);
    void SetStaffNum(std::int32_t Num);
    void SetFriendData(const decltype(FriendData::FriendList)& FriendList,
                       const decltype(FriendData::HasFindFriendList)& HasFindFriendList, bool HasNewFriend,
                       bool FreeFriend);
    void SetPersonData(const decltype(PersonData::PersonList)& PersonList);
    void SetResearchData(const decltype(ResearchData::ResearchList)& MyResearchList,
                         const decltype(ResearchData::LockResearchDic)& LockResearchDic);
    void SetInviteData(const decltype(InviteData::InviteDic)& Dic, const decltype(InviteData::PersonConfigs)& PerconConfigs,
                       bool HasWatchVideo);
    void SetReportData(const decltype(ReportData::GoodsReports)& GoodsReports,
                       const decltype(ReportData::CompanyReports)& CompanyReports,
                       const decltype(ReportData::ProjectReports)& ProjectReports, std::int64_t TotalAssets,
                       std::int64_t LastTotalAssets, std::int32_t TransCash, std::int32_t PayWages,
                       std::int32_t InviteCost, std::int32_t RiskCash, std::int32_t RiskEaraings, std::int32_t RiskFame,
                       std::int32_t RiskDay);
    void SetEventData(const decltype(EventData::CurrentEvent)& CurrentEvent,
                      const decltype(EventData::EffectiveEvent)& EffectiveEvent,
                      const decltype(EventData::NeverAgainEvent)& NeverAgainEvent);
    void SetSettleData(const DateTime& StartTime);
    void SetSettleData(const decltype(SettleData::SettleText)& SettleText,
                       const decltype(SettleData::SettlementConfigs)& SettlementConfigs);
    void SetAdsDataLegendAdTimes(std::int32_t Times);
    // A guide missing from the record is added (a record written before the guide existed).
    void SetGuideData(GuideType Type, bool Finish);

    // ---- player-record fields ----------------------------------------------------------------------------
    // Also raises MaxCash, then CheckGuideCondition(), then the settlement's cash milestones. `reason` says
    // what the money was for ("buy goods", "wages"); a change is booked with it through Hooks.CashChanged.
    void setCash(std::int64_t Cash, std::string_view reason = {});
    // A negative fame is stored as 0; then CheckGuideCondition().
    void setFame(std::int32_t Fame);
    void setTime(const Time& time);
    void setTimeSand(std::int32_t TimeSand);
    void setHeadProtrait(const std::string& Protrait);
    void setArea(AreaName c_AreaName);
    AreaName getArea();
    bool IsInBornArea();
    void setName(const std::string& c_Name);
    void SetBornArea(AreaName Area);
    void setPrestigeLevel(std::int32_t Level);
    void setAge(std::int32_t c_Age);
    // A negative power leaves the field unchanged.
    void setPower(std::int32_t Power);

    // After every cash and fame write: the project/company guides' red dot and the free friend (through
    // Hooks.CheckGuideCondition).
    void CheckGuideCondition();

    // The calls above the data layer, installed by the composition layer; empty on a fresh instance.
    DataHooks Hooks;

    // ---- the save pass ---------------------------------------------------------------------------------
    // What the pass calls, in order: installed by the composition layer (game/GameSetup.cpp), each step
    // writing one manager's state back when that manager has loaded any.
    std::vector<SaveStep> SaveSteps;
    // Runs SaveSteps as one write group; only the records they change are stored. Every SaveMoment (a day
    // step, a player action, an input event) runs it at its end, inside the moment's transaction; the app on
    // pause and quit. A step that fails is logged and the others still save.
    void SaveData();

    // ---- fresh records as a new game (and a settlement) starts them ---------------------------------------
    static UserData NewUserData();
    static GoodsData NewGoodsData();          // BaseUnLockItemNum free sale slots
    static InviteData NewInviteData();        // every configured person, in configuration order
    static ResearchData NewResearchData();    // the initial research rows, locked, grouped by bonus
    ReportData NewReportData();               // TotalAssets = the stored cash
    static ReportData NewReportData(std::int64_t cash);
    static SettleData NewSettleData();        // every settlement row; StartTime = now
    static GuideData NewGuideData();          // the seven guides, unfinished

    // Keeps the text of an unreadable stored value under "<key>.broken-N" (the first free N, or the one that
    // already holds this very text) and returns that key.
    static std::string KeepAside(std::string_view key, const std::string& text);

    // Unreadable or missing records replaced since the app started, in the order met.
    [[nodiscard]] const std::vector<RecordRepair>& Repairs() const { return repairs_; }

private:
    // The record as kept in memory, read from the store the first time.
    template <class R>
    const R& Read(std::string_view key);
    // Stores `record` unless it equals the one kept.
    template <class R>
    void Write(std::string_view key, const R& record);
    // change(record) edits the kept record in place and says whether it changed anything; only then is it
    // stored.
    template <class R, class Change>
    void Modify(std::string_view key, Change&& change);
    template <class R>
    void Store(std::string_view key, const R& record);
    template <class R>
    std::optional<R>& Kept();
    // Drops what is kept when the store was written behind our back or replaced.
    void CheckKept();
    template <class R>
    R Load(std::string_view key);
    template <class R>
    R Replace(std::string_view key, const std::string& text, const std::string& problem);
    template <class R>
    R NewRecord();
    template <class Visit>
    void ForEachRecord(Visit&& visit);
    template <class Wanted>
    std::vector<std::pair<std::string_view, std::string>> NewGameTexts(Wanted&& wanted);

    std::vector<RecordRepair> repairs_;
    int momentDepth_ = 0;  // SaveMoments open
    friend class SaveMoment;

    std::tuple<std::optional<UserData>, std::optional<GoodsData>, std::optional<ProjectData>,
               std::optional<CompanyData>, std::optional<StaffData>, std::optional<FriendData>,
               std::optional<InviteData>, std::optional<ResearchData>, std::optional<ReportData>,
               std::optional<ItemData>, std::optional<EventData>, std::optional<PersonData>,
               std::optional<SettleData>, std::optional<RumorData>, std::optional<AdsData>,
               std::optional<GuideData>, std::optional<AchievementData>>
        kept_;
    // What the kept records were read from: Prefs::Revision() after our own last write, and the store.
    std::uint64_t keptRevision_ = 0;
    const void* keptStore_ = nullptr;
};
