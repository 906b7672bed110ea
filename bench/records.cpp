// Encoding and decoding each saved record at a mid-run size, and DataController's field writes on the
// real store (every cash change decodes, changes and re-encodes the player record and stores it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/Singleton.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/RecordCodec.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"

namespace {
// A configuration of the shipped document's sizes (60 persons, 37 research rows, 29 settlement rows, events
// with two results), so that the records carry configuration rows as big as the real ones.
Config BenchConfig() {
    Config c;
    for (int i = 0; i < 60; ++i)
        c.PersonConfigs.push_back(PersonConfig{i, "普通职员", "ui://VeltranePackage/person", 20, 60, 20, 60, 20, 60, "业务员", 1500});
    for (int i = 0; i < 37; ++i) {
        ResearchConfig r;
        r.Id = i;
        r.Name = "研究";
        r.CanResearch = true;
        // Thirty-seven rows share twenty buff values, so the values wrap: row 19 gets 19, row 20
        // gets 0 again and row 36 gets 16.
        r.buffType = static_cast<BuffType>(i % 20);
        c.ReserchConfigs.push_back(r);
    }
    for (int i = 0; i < 29; ++i)
        c.SettlementConfigs.push_back(SettlementConfig{static_cast<SettleType>(i % 7), 10 * i, "第一次结识xx，人脉初成"});
    // MidRun reads rows 0 to 5 of this list with at(), which throws when a row is absent, so keep
    // at least six events here.
    for (int i = 0; i < 10; ++i) {
        EventConfig e;
        e.Id = i;
        e.Name = "寒潮";
        e.AreaList = {AreaName::North, AreaName::NorthEast};
        e.EventText = "北方遭遇寒潮，食品价格上涨，服饰热度提高。";
        e.DurationTime = 2;
        e.Results = {Result{ResultType::GoodsPrice, 0, 20}, Result{ResultType::GoodsReddegree, 4, 3}};
        c.EventConfigs.push_back(e);
    }
    // MidRun takes row 0 of this list for its rumor record, so it must not be empty.
    c.RumorConfigs.push_back(RumorConfig{101, {"听说有人在华北见过他", "他常去咖啡馆", "最近他在办公室附近出没"}});
    return c;
}

// Records the size a run reaches after a year or two: seven markets, a full storeroom, staff, friends,
// running events, a quarter's reports.
struct MidRun {
    UserData user;
    // Records with a DataController factory start from what it returns, and the constructor then
    // adds to some of them; the others start default-constructed.
    GoodsData goods = DataController::NewGoodsData();
    ProjectData projects;
    CompanyData companies;
    StaffData staff;
    FriendData friends;
    InviteData invites = DataController::NewInviteData();
    ResearchData research = DataController::NewResearchData();
    ReportData report;
    ItemData items;
    EventData events;
    PersonData persons;
    SettleData settle = DataController::NewSettleData();
    RumorData rumor;
    // The constructor leaves this record alone, so its benchmarks measure a default-constructed
    // one.
    AdsData ads;
    GuideData guides = DataController::NewGuideData();
    AchievementData achievements{123456789, 3, 345678901, 7, 2, 1, 0};

    // Reads the event and rumor rows from ConfigManager, so a configuration holding enough of both
    // must be in use before a MidRun is built. Records() sees to that.
    MidRun() {
        user.Name = "张三";
        user.HeadProtarit = "ui://VeltranePackage/head3";
        user.Cash = 1234567;
        user.MaxCash = 2345678;
        user.CurrentArea = AreaName::North;
        user.CurrentTime = Time(1999, 7, 14, 3, 1);
        // Keys step by four and the area adds at most three, so the twelve keys of an area never
        // collide: in area 5, g = 2 gives key 9 and g = 3 gives key 13.
        for (int a = 0; a < 7; ++a)
            for (int g = 0; g < 12; ++g)
                goods.AllAreaShopGoods[static_cast<AreaName>(a)].Set(g * 4 + a % 4, Goods{g * 4, 1000 + g * 37, 40 + g, 5});
        for (int g = 0; g < 10; ++g) goods.StoreRoomGoods.push_back(Goods{g, 900 + g, 12, 4});
        for (int s = 0; s < 4; ++s) goods.OnSellGoods.push_back(OnSellGoods{{s, 1500, 20, 6}});
        for (int t = 0; t < 8; ++t) goods.GoodsSummary.Set(static_cast<GoodsType>(t), t * 3);
        goods.DoublePriceGoods = {3, 7};
        // One project fills both project slots and entry 0 of the dictionary, so its text is
        // encoded three times in the record.
        Project p{12, "连锁超市", 30000, 3, 40, 5000, 10, 20, 0, true, false, {{"仓库失火，损失收益"}}};
        projects.FirstProject = p;
        projects.SecondProject = p;
        projects.ProjectDic.Set(0, p);
        // The first value runs on across areas without repeating: area 2, c = 3 gives 13, and the
        // last one is 34.
        for (int a = 0; a < 7; ++a)
            for (int c = 0; c < 5; ++c)
                companies.AllAreaCompany[static_cast<AreaName>(a)].push_back(Company{a * 5 + c, 30, 28, 3, false, 0});
        companies.MyCompany = {Company{4, 30, 28, 3, false, 5000}, Company{9, 60, 55, 3, false, 200}};
        for (int s = 0; s < 10; ++s)
            staff.StaffList.push_back(Staff{s, "李四", "ui://VeltranePackage/staff1", "销售经理", s + 1, true, false, 50, 60,
                                            70, 3000, s + 1});
        for (int f = 0; f < 6; ++f) friends.FriendList.push_back(Friend{101 + f, 40, 1, 2, 3, 500});
        friends.HasFindFriendList = {101, 102, 103, 104, 105, 106, 107};
        invites.InviteDic.Set(InviteType::Net, InviteResult{60, std::vector<Person>(3, Person{7, "王五", "p", "工人", 900, 1, 2, 3})});
        research.ResearchList = {1, 2, 3, 4, 5};
        for (int g = 0; g < 20; ++g) report.GoodsReports.Set(g, GoodsReport(g));
        for (int c = 0; c < 5; ++c) report.CompanyReports.Set(c, CompanyReport(c));
        for (int q = 0; q < 4; ++q) report.ProjectReports.Set(q, ProjectReport(q));
        for (int i = 0; i < 12; ++i) items.ItemList.push_back(Item{i});
        // A reference into the configuration in use, so nothing may replace that configuration
        // until the event rows below have been read.
        const auto& cfgEvents = ConfigManager::Instance().config.EventConfigs;
        events.NeverAgainEvent = {5, 9, 14};
        // The first entry is left empty on purpose of size and shape: the codec has to handle a
        // missing event next to two full ones.
        events.CurrentEvent = {std::nullopt, cfgEvents.at(1), cfgEvents.at(2)};
        for (int e = 0; e < 6; ++e) events.EffectiveEvent.push_back(cfgEvents.at(static_cast<std::size_t>(e)));
        for (int s = 0; s < 8; ++s) persons.PersonList.push_back(StrengthenPerson{101 + s, 1, 2, 3, 1});
        settle.SettleText = {"1997第一桶金", "1998结识马先生", "1999资产百万"};
        rumor.Rumor = ConfigManager::Instance().config.RumorConfigs.at(0);
    }
};

// Built on the first call and shared by the record benchmarks afterwards. It is handed out const
// because a change made by one benchmark would alter the sizes measured by the next.
const MidRun& Records() {
    // The configuration goes in before MidRun is constructed, since its constructor looks rows up
    // there; swapping the two steps would make it read whatever configuration was in use before.
    static const MidRun records = [] {
        ConfigManager::UseConfig(BenchConfig());
        return MidRun();
    }();
    return records;
}

// The string is made and destroyed inside the loop, so its allocation and release count towards
// the time. The size is kept from the last pass, which is enough because the record does not
// change.
template <class R>
void Encode(benchmark::State& state, const R& record) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = RecordCodec::Encode(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The text is encoded once before the loop, so only decoding is timed. The record type is named
// explicitly because a string argument alone cannot tell the compiler what to decode into.
template <class R>
void Decode(benchmark::State& state, const R& record) {
    const std::string text = RecordCodec::Encode(record);
    for (auto _ : state) benchmark::DoNotOptimize(RecordCodec::Decode<R>(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}

// Field is used both as the MidRun member and as the end of the function names, so it must be
// spelled exactly like the member: user gives BM_Encode_user and BM_Decode_user. Records() is
// evaluated as an argument, before the timed loop starts, so building the records is not measured.
#define VELTRANE_RECORD_BENCH(Field)                                                                  \
    void BM_Encode_##Field(benchmark::State& state) { Encode(state, Records().Field); }              \
    void BM_Decode_##Field(benchmark::State& state) { Decode(state, Records().Field); }              \
    BENCHMARK(BM_Encode_##Field);                                                                     \
    BENCHMARK(BM_Decode_##Field);
// A record added to MidRun is measured only once it has a line in this list.
VELTRANE_RECORD_BENCH(user)
VELTRANE_RECORD_BENCH(goods)
VELTRANE_RECORD_BENCH(projects)
VELTRANE_RECORD_BENCH(companies)
VELTRANE_RECORD_BENCH(staff)
VELTRANE_RECORD_BENCH(friends)
VELTRANE_RECORD_BENCH(invites)
VELTRANE_RECORD_BENCH(research)
VELTRANE_RECORD_BENCH(report)
VELTRANE_RECORD_BENCH(items)
VELTRANE_RECORD_BENCH(events)
VELTRANE_RECORD_BENCH(persons)
VELTRANE_RECORD_BENCH(settle)
VELTRANE_RECORD_BENCH(rumor)
VELTRANE_RECORD_BENCH(ads)
VELTRANE_RECORD_BENCH(guides)
VELTRANE_RECORD_BENCH(achievements)
#undef VELTRANE_RECORD_BENCH

// setCash on the real file store: read, decode, change, encode, write, guide check (a second read).
void BM_DataController_setCash_File(benchmark::State& state) {
    // The process id keeps two benchmark processes running at once out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane-bench-records-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Configuration and store are both in place before Start, so the controller starts against
    // them and not against those of an earlier benchmark.
    ConfigManager::UseConfig(BenchConfig());
    PrefsStore::Use(SqlitePrefsStore::OpenFile(dir / "preferences.db"));
    DataController::inst().Start();
    std::int64_t cash = 1000;
    // The amount rises by one each pass, starting at 1001, so no call sets the value that is
    // already stored.
    for (auto _ : state) DataController::inst().setCash(++cash);
    // The file store is replaced before its folder is deleted, so the files are not removed from
    // under the store in use.
    PrefsStore::Use(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DataController_setCash_File);

// The clock's daily write.
void BM_DataController_setTime_File(benchmark::State& state) {
    // The same folder name as in the setCash benchmark; the two can share it because they run one
    // after the other and each deletes the folder when it ends.
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane-bench-records-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ConfigManager::UseConfig(BenchConfig());
    PrefsStore::Use(SqlitePrefsStore::OpenFile(dir / "preferences.db"));
    DataController::inst().Start();
    int day = 0;
    // The day stays between 1 and 28, which is valid in January, and differs from the one before:
    // the first pass sets 2, the 27th sets 28 and the 28th goes back to 1.
    for (auto _ : state) DataController::inst().setTime(Time(1997, 1, 1 + (++day % 28), 1, 0));
    PrefsStore::Use(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DataController_setTime_File);
}  // namespace
