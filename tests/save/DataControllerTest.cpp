// DataController: the new-game set-up and its completion, the player-record fields and their side effects,
// the field writes of the other records, the save pass, and stored records that cannot be read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/DeviceClock.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "game/GameSetup.h"
#include "platform/rules/Prefs.h"
#include "data/RecordCodec.h"
#include "people/FriendManager.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "platform/rules/umengController.h"
#include "tests/save/TempFolder.h"

namespace {
// Runs DataController on a configuration built in memory, a temporary data folder and a fixed
// device clock, and judges it by the text the store holds afterwards. SmallConfig supplies the
// data, and the fixture installs it before each test. Most tests then call Start, change fields
// through the controller and read the result back either decoded or as raw text through Prefs.
// Several tests also write through Prefs directly, to plant a half-finished, unreadable or changed
// record that the controller has to notice at its next read or start.
Config SmallConfig() {
    Config c;
    PersonConfig a;
    a.Id = 1;
    a.Name = "甲";
    PersonConfig b;
    b.Id = 2;
    b.Name = "乙";
    c.PersonConfigs = {a, b};
    // The two selling-price entries, 10 and 11, are split by 20, so the expected lists show
    // grouping by buffType with the order kept inside a group: 10 and 11 together, 20 alone. Entry
    // 12 shares their buffType but has CanResearch false, and must not turn up in the new-game
    // research record.
    ResearchConfig r1;
    r1.Id = 10;
    r1.CanResearch = true;
    r1.buffType = BuffType::Increase_SellPrice;
    ResearchConfig r2;
    r2.Id = 20;
    r2.CanResearch = true;
    r2.buffType = BuffType::Reduce_BuyPrice;
    ResearchConfig r3;
    r3.Id = 11;
    r3.CanResearch = true;
    r3.buffType = BuffType::Increase_SellPrice;
    ResearchConfig locked;
    locked.Id = 12;
    locked.CanResearch = false;
    locked.buffType = BuffType::Increase_SellPrice;
    c.ReserchConfigs = {r1, r2, r3, locked};
    c.SettlementConfigs = {SettlementConfig{SettleType::Money, 10000, "第一桶金"},
                           SettlementConfig{SettleType::Friend, 1, "结识xx"}};
    // Level 1 sets no targets. Level 2 asks for 100000 cash and 50 fame, level 3 for 1000000 and
    // 500; the prestige test depends on these numbers.
    PrestigeConfig p1;
    p1.Level = 1;
    PrestigeConfig p2;
    p2.Level = 2;
    p2.TargetCash = 100000;
    p2.TargetFame = 50;
    PrestigeConfig p3;
    p3.Level = 3;
    p3.TargetCash = 1000000;
    p3.TargetFame = 500;
    c.PrestigeConfigs = {p1, p2, p3};
    return c;
}

class DataControllerTest : public ::testing::Test {
protected:
    // The order matters: ResetAll drops the configuration along with what an earlier test left
    // behind, so UseConfig has to come after it. The data folder is set before a test first
    // touches the store.
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(folder.path());
        ConfigManager::UseConfig(SmallConfig());
        // 2021-03-04T10:11:12.5+08:00
        DeviceClock::Use(std::make_unique<ManualDeviceClock>(DeviceTime{
            std::chrono::system_clock::time_point(std::chrono::seconds(1614823872) + std::chrono::milliseconds(500)),
            480}));
    }
    // Only the data folder and the clock are put back here. A test that changes another global
    // setting, such as the assets folder, has to restore it itself.
    void TearDown() override {
        Singletons::ResetAll();
        DeviceClock::Use(nullptr);
        Paths::SetDataFolder(std::nullopt);
    }

    // Looks the controller up on each use instead of keeping a reference, because one test calls
    // ResetAll in the middle of its body.
    static DataController& dc() { return DataController::inst(); }
    static std::string Stored(std::string_view key) { return Prefs::GetText(key); }
    // Counts log lines that contain the quoted event name; a line adds 0 or 1 however often the
    // name occurs in it. If the log cannot be opened, the loop ends at once and the count is 0.
    int OpeningNumberEvents() const {
        std::ifstream in(umengController::LogFile());
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find("\"Opening_number\"") != std::string::npos;
        return n;
    }
    // Pairs each key in the store with its text. Comparing two snapshots therefore catches added
    // and removed keys as well as changed values.
    std::vector<std::pair<std::string, std::string>> Snapshot() {
        std::vector<std::pair<std::string, std::string>> all;
        for (const auto& key : PrefsStore::Current().Keys()) all.emplace_back(key, Prefs::GetText(key));
        return all;
    }

    TempFolder folder;
};
}  // namespace

TEST_F(DataControllerTest, FirstStartCreatesEverySavedRecordWithNewGameValues) {
    // Logs in before Start, so that the opening event counted at the end of the test can reach the
    // log.
    umengController::instance().umengLogin();
    dc().Start();

    EXPECT_TRUE(Prefs::InitState());
    for (std::string_view key : Prefs::RecordKeys) EXPECT_FALSE(Stored(key).empty()) << key;
    EXPECT_EQ(Stored("UserData"), RecordCodec::Encode(UserData{}));
    // A new game has exactly one sale slot, and it is empty: a list holding one null entry, not an
    // empty list.
    EXPECT_EQ(dc().getGoodsData().OnSellGoods, (std::vector<std::optional<OnSellGoods>>{std::nullopt}));

    const InviteData invites = dc().GetInviteData();
    ASSERT_EQ(invites.PersonConfigs.size(), 2u);
    EXPECT_EQ(invites.PersonConfigs[0].Name, "甲");
    EXPECT_EQ(invites.PersonConfigs[1].Name, "乙");

    EXPECT_EQ(RecordCodec::ToJson(dc().GetResearchData())["LockResearchDic"].dump(),
              R"({"Increase_SellPrice":[10,11],"Reduce_BuyPrice":[20]})");
    // The opening assets equal the 5000 cash of a new player record.
    EXPECT_EQ(dc().GetReportData().TotalAssets, 5000);

    const SettleData settle = dc().GetSettleData();
    // The fixture's clock stands at 02:11:12.5 UTC with an offset of 480 minutes, so the stored
    // time reads 10:11:12.5 with +08:00.
    EXPECT_EQ(settle.StartTime.ToIso(), "2021-03-04T10:11:12.5+08:00");
    ASSERT_EQ(settle.SettlementConfigs.size(), 2u);
    EXPECT_EQ(settle.SettlementConfigs[1].Text, "结识xx");

    // Compared as dumped text, which pins the order of the seven guides and their member names as
    // well as their values.
    EXPECT_EQ(RecordCodec::ToJson(dc().GetGuideData())["GuideDicData"].dump(),
              R"({"Shop":{"HasFinish":false,"GuideIndex":0},"Project":{"HasFinish":false,"GuideIndex":0},)"
              R"("Company":{"HasFinish":false,"GuideIndex":0},"Invite":{"HasFinish":false,"GuideIndex":0},)"
              R"("Distrubute":{"HasFinish":false,"GuideIndex":0},"Friend":{"HasFinish":false,"GuideIndex":0},)"
              R"("Research":{"HasFinish":false,"GuideIndex":0}})");
    EXPECT_EQ(Stored("Achievement"), RecordCodec::Encode(AchievementData{}));
    EXPECT_EQ(OpeningNumberEvents(), 1);
}

TEST_F(DataControllerTest, LaterStartsLeaveTheRecordsAlone) {
    umengController::instance().umengLogin();
    dc().Start();
    // Moves the cash off its new-game value, so that a second set-up would show as 777 falling
    // back to 5000.
    dc().setCash(777);
    const auto before = Snapshot();
    dc().Start();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(OpeningNumberEvents(), 1);
}

TEST_F(DataControllerTest, InitStateOtherThanOneRerunsTheSetUpOverEveryRecord) {
    dc().Start();
    dc().setCash(777);
    dc().setName("张三");
    Prefs::SetInitState(false);  // key present, value 0
    dc().Start();
    // Both the cash of 777 and the name are gone: a rerun replaces existing records, whereas
    // completing an interrupted set-up keeps them.
    EXPECT_EQ(Stored("UserData"), RecordCodec::Encode(UserData{}));
    EXPECT_TRUE(Prefs::InitState());
    EXPECT_TRUE(dc().Repairs().empty());  // the new report's cash came from the new player record
    EXPECT_EQ(dc().GetReportData().TotalAssets, 5000);
}

TEST_F(DataControllerTest, AnInterruptedSetUpIsCompletedWithoutTouchingWhatExists) {
    umengController::instance().umengLogin();
    // What an app stopped after the first two records of the set-up leaves behind.
    Prefs::SetInitState(true);
    UserData user;
    user.Cash = 4321;
    user.Name = "李四";
    dc().setUserData(user);
    // Names a single member, and still has to pass as a readable record: the test ends by checking
    // that nothing was repaired.
    const std::string goods = R"({"SellNums":9})";
    Prefs::SetGoodsData(goods);

    dc().Start();
    EXPECT_EQ(Stored("UserData"), RecordCodec::Encode(user));
    // Compared as raw text, so even a rewrite of the same values in another form would fail here.
    EXPECT_EQ(Stored("GoodsData"), goods);
    for (std::string_view key : Prefs::RecordKeys) EXPECT_FALSE(Stored(key).empty()) << key;
    EXPECT_EQ(dc().GetReportData().TotalAssets, 4321);  // the report starts from the stored cash
    EXPECT_EQ(dc().GetInviteData().PersonConfigs.size(), 2u);
    EXPECT_EQ(OpeningNumberEvents(), 1);  // the interrupted set-up never got to send it
    EXPECT_TRUE(dc().Repairs().empty());
}

TEST_F(DataControllerTest, ASetUpWhoseConfigurationFailsToLoadWritesNothing) {
    Singletons::ResetAll();  // no configuration given: the shipped one is looked for in an empty folder
    Paths::SetAssetsFolder(folder.path());
    EXPECT_THROW(dc().Start(), PlainError);
    // Not even InitState is there, so the configuration has to be loaded before the first write.
    // If the flag were written first, the next start would take this for an interrupted set-up.
    EXPECT_TRUE(PrefsStore::Current().Keys().empty());
    // TearDown does not restore the assets folder, so it is done here and again at the end.
    Paths::SetAssetsFolder(std::nullopt);

    // The same for completing an interrupted set-up: what exists stays, nothing half-written is added.
    Prefs::SetInitState(true);
    Prefs::SetUserData("{}");
    Paths::SetAssetsFolder(folder.path());
    // The same controller whose earlier Start threw is started again; a failed start must not
    // leave it unusable.
    EXPECT_THROW(dc().Start(), PlainError);
    EXPECT_EQ(PrefsStore::Current().Keys(), (std::vector<std::string>{"InitState", "UserData"}));
    Paths::SetAssetsFolder(std::nullopt);
}

TEST_F(DataControllerTest, PlayerFieldsAreReadModifyWritesOfTheStoredRecord) {
    dc().Start();
    // 9000 is above the opening 5000, so the highest cash rises with it.
    dc().setCash(9000);
    EXPECT_EQ(dc().getUserData().MaxCash, 9000);
    dc().setCash(100);  // below the old highest: MaxCash stays
    EXPECT_EQ(dc().getUserData().Cash, 100);
    EXPECT_EQ(dc().getUserData().MaxCash, 9000);

    // Negative fame is stored as 0, unlike negative power below, which is ignored and leaves the
    // old value.
    dc().setFame(-5);
    EXPECT_EQ(dc().getUserData().Fame, 0);
    dc().setFame(42);
    EXPECT_EQ(dc().getUserData().Fame, 42);

    dc().setPower(3);
    dc().setPower(-1);  // leaves Power unchanged
    EXPECT_EQ(dc().getUserData().Power, 3);

    dc().setTimeSand(-3);  // no lower bound
    dc().setTime(Time(1998, 2, 3, 4, 1));
    dc().setAge(19);
    dc().setName("王五");
    dc().setHeadProtrait("ui://Head/4");
    dc().setPrestigeLevel(2);
    dc().SetBornArea(AreaName::South);
    dc().setArea(AreaName::North);
    // The answer depends on the current area matching the born area, so it changes with setArea
    // while BornArea stays South.
    EXPECT_FALSE(dc().IsInBornArea());
    dc().setArea(AreaName::South);
    EXPECT_TRUE(dc().IsInBornArea());
    EXPECT_EQ(dc().getArea(), AreaName::South);

    // Read once after the whole run of setters: a setter that worked from an outdated copy would
    // have undone one of the earlier writes.
    const UserData u = dc().getUserData();
    EXPECT_EQ(u.TimeSand, -3);
    EXPECT_EQ(u.CurrentTime, Time(1998, 2, 3, 4, 1));
    EXPECT_EQ(u.Age, 19);
    EXPECT_EQ(u.Name, "王五");
    EXPECT_EQ(u.HeadProtarit, "ui://Head/4");
    EXPECT_EQ(u.PrestigeLevel, 2);
    EXPECT_EQ(u.BornArea, AreaName::South);
}

TEST_F(DataControllerTest, CashAndFameWritesRaiseTheGuideTriggers) {
    dc().Start();
    GameSetup::RunStep("FriendManager");  // the free friend is granted to a run in play
    int redPoints = 0;
    std::vector<std::pair<std::int64_t, std::int32_t>> cashMilestones;
    // This handler and the hook below capture locals by reference, so they are valid only while
    // the test body runs.
    UIEventCenter::Instance().CheckRedPoint.Add([&] { ++redPoints; });
    DataController::inst().Hooks.AddSettleText = [&](SettleType type, std::int64_t num, std::int32_t id) {
        EXPECT_EQ(type, SettleType::Money);
        cashMilestones.emplace_back(num, id);
    };

    struct Case {
        bool projectDone, companyDone;
        std::int64_t cash;
        int redPoints;
    };
    // The project guide's trigger lies above 49999 and no higher than 60000; the company guide's
    // lies above 60000 and no higher than 600000. With both guides open, 600000 still raises one
    // red point, not two. With the project guide done, 60000 raises none and 600000 raises one for
    // the company guide; with both done, even 600000 raises none.
    const Case cases[] = {
        {false, false, 49999, 0}, {false, false, 60000, 1}, {false, false, 600000, 1},
        {true, false, 60000, 0},  {true, false, 600000, 1}, {true, true, 600000, 0},
    };
    for (const auto& c : cases) {
        dc().SetGuideData(GuideType::Project, c.projectDone);
        dc().SetGuideData(GuideType::Company, c.companyDone);
        // Cleared after the guide writes, so that only what setCash raises is counted.
        redPoints = 0;
        dc().setCash(c.cash);
        EXPECT_EQ(redPoints, c.redPoints) << c.projectDone << c.companyDone << " " << c.cash;
    }
    // The hook is called once per cash write, whatever the guides say. The last two cases both
    // write 600000, so a write that leaves the cash unchanged is reported too.
    EXPECT_EQ(cashMilestones.size(), std::size(cases));
    EXPECT_EQ(cashMilestones.back(), (std::pair<std::int64_t, std::int32_t>{600000, 0}));
    const auto& friends = FriendManager::Instance();
    EXPECT_FALSE(friends.FreeFriendQueued);

    // Fame is first raised to 200 with the guide done, then set to 99 and 100 with it open. This
    // shows that the guide alone can hold the friend back, and that the limit of 100 is inclusive.
    dc().SetGuideData(GuideType::Friend, true);
    dc().setFame(200);
    EXPECT_FALSE(friends.FreeFriendQueued);  // the friend guide is done: no free friend
    dc().SetGuideData(GuideType::Friend, false);
    dc().setFame(99);
    EXPECT_FALSE(friends.FreeFriendQueued);
    dc().setFame(100);
    EXPECT_TRUE(friends.FreeFriendQueued);  // its window is on its way
}

TEST_F(DataControllerTest, FieldWritesChangeOnlyTheirFields) {
    dc().Start();
    const std::string goodsBefore = Stored("GoodsData");

    GoodsData::AreaShopGoods shop;
    shop[AreaName::East].Set(1, Goods{1, 2, 3, 4});
    dc().setShopGoodsData(shop);
    dc().setOnSellGoodsData({std::nullopt, OnSellGoods{{9, 8, 7, 6}}});
    GoodsData goods = dc().getGoodsData();
    EXPECT_EQ(goods.AllAreaShopGoods, shop);
    EXPECT_EQ(goods.OnSellGoods.size(), 2u);
    // The two writes above set the shop and the sale slots; the sales count must still be at its
    // new-game 0.
    EXPECT_EQ(goods.SellNums, 0);
    // Replaces six fields at once, so the empty first argument clears the shop goods written
    // earlier. BaseUnLockItemNum is not among the six and keeps its 1.
    dc().setGoodsData({}, {Goods{5, 5, 5, 5}}, {}, {{GoodsType::Food, 3}}, {5}, 12);
    goods = dc().getGoodsData();
    EXPECT_TRUE(goods.AllAreaShopGoods.empty());
    EXPECT_EQ(goods.StoreRoomGoods.size(), 1u);
    EXPECT_EQ(goods.SellNums, 12);
    EXPECT_EQ(goods.BaseUnLockItemNum, 1);
    EXPECT_NE(Stored("GoodsData"), goodsBefore);

    // Parameters that map onto fields of other names, in their documented order.
    dc().SetReportData({}, {}, {}, 111, 222, 1, 2, 3, 4, 5, 6, 7);
    const ReportData r = dc().GetReportData();
    // The nine numbers passed in all differ, so two swapped parameters would show up as two wrong
    // places in the list.
    EXPECT_EQ(std::vector<std::int64_t>({r.TotalAssets, r.LastTotalAssets, r.TransportCash, r.PayWages, r.InviteCost,
                                         r.RiskReduceCash, r.RiskRudeceEarnings, r.RiskReduceFame,
                                         r.RiskIncreaseRemainDay}),
              std::vector<std::int64_t>({111, 222, 1, 2, 3, 4, 5, 6, 7}));

    EventConfig e;
    e.Id = 3;
    // A null entry and a repeated event both count: the lists are stored as given, without
    // dropping empties or merging equal ids.
    dc().SetEventData({std::nullopt, e}, {e, e}, {8});
    const EventData events = dc().GetEventData();
    EXPECT_EQ(events.CurrentEvent.size(), 2u);
    EXPECT_EQ(events.EffectiveEvent.size(), 2u);
    EXPECT_EQ(events.NeverAgainEvent, std::vector<std::int32_t>{8});

    dc().SetStaffData({Staff{}}, true, false, 4);
    // Comes after the whole-record write, to show that it changes the next staff number and leaves
    // the list, the unpaid flag and the remaining days alone.
    dc().SetStaffNum(7);
    const StaffData staff = dc().GetStaffData();
    EXPECT_EQ(staff.StaffList.size(), 1u);
    EXPECT_TRUE(staff.Unpaid);
    EXPECT_EQ(staff.BuffRemainDay, 4);
    EXPECT_EQ(staff.NextStaffNum, 7);

    dc().SetLastReflashTime(Time(1997, 5, 6, 1, 0));
    EXPECT_EQ(dc().GetProjectData().LastReflashDay, Time(1997, 5, 6, 1, 0));
    EXPECT_EQ(dc().GetProjectData().ProjectDic.size(), 2u);

    const DateTime start = *DateTime::Parse("2022-01-01T00:00:00+08:00");
    // This overload takes a time and sets only StartTime, keeping the two configured goals. The
    // one below takes two lists and keeps StartTime, while its empty second list clears the goals.
    dc().SetSettleData(start);
    EXPECT_EQ(dc().GetSettleData().StartTime, start);
    EXPECT_EQ(dc().GetSettleData().SettlementConfigs.size(), 2u);
    dc().SetSettleData({"1997第一桶金"}, {});
    EXPECT_EQ(dc().GetSettleData().StartTime, start);
    EXPECT_TRUE(dc().GetSettleData().SettlementConfigs.empty());

    dc().SetAdsDataLegendAdTimes(3);
    EXPECT_EQ(dc().GetAdsData().InviteLegendPersonTimes, 3);

    // A guide the record lacks is added rather than failing the write.
    GuideData noGuides;
    dc().SetGuideData(noGuides);
    dc().SetGuideData(GuideType::Research, true);
    // at() throws on a missing key, so this also proves that the entry was added.
    EXPECT_TRUE(dc().GetGuideData().GuideDicData.at(GuideType::Research).HasFinish);
}

TEST_F(DataControllerTest, SaveDataRunsItsStepsInOrderAndOneFailureCostsTheOthersNothing) {
    dc().Start();
    const auto before = Snapshot();
    dc().SaveData();  // before any run: no manager loaded, nothing written
    EXPECT_EQ(Snapshot(), before);

    std::vector<std::string> calls;
    // Swaps the installed steps for ones that only note their name. The lambda copies who, because
    // the loop variable is gone by the time SaveData runs them.
    dc().SaveSteps.clear();
    for (const char* who : {"ShopManager", "EventManager", "SettleManager"})
        dc().SaveSteps.push_back({who, [&calls, who] {
                                      calls.push_back(who);
                                      if (std::string_view(who) == "EventManager") throw PlainError("event list broken");
                                  }});
    dc().SaveData();
    // The middle step throws after noting its name, yet the last one still runs and SaveData
    // returns normally.
    EXPECT_EQ(calls, (std::vector<std::string>{"ShopManager", "EventManager", "SettleManager"}));

    calls.clear();
    dc().OnApplicationPause(false);  // resuming does nothing
    EXPECT_TRUE(calls.empty());
    dc().OnApplicationPause(true);
    // Pausing runs the three steps once, and quitting afterwards runs them again, which gives the
    // 6 below.
    EXPECT_EQ(calls.size(), 3u);
    dc().OnApplicationQuit();
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(DataControllerTest, AnUnreadableRecordIsKeptAsideReportedAndReplaced) {
    dc().Start();
    std::vector<RecordRepair> reported;
    DataController::inst().Hooks.RecordRepaired = [&](const RecordRepair& r) { reported.push_back(r); };

    // Well-formed JSON with one wrong type deep inside. The null first slot is legal, so the
    // reported path has to point at index 1.
    const std::string broken = R"({"OnSellGoods":[null,{"Price":"cheap"}]})";
    Prefs::SetGoodsData(broken);
    const GoodsData goods = dc().getGoodsData();
    // The caller gets a usable new-game record from the very read that met the broken text.
    EXPECT_EQ(RecordCodec::Encode(goods), RecordCodec::Encode(DataController::NewGoodsData()));
    EXPECT_EQ(Stored("GoodsData.broken-1"), broken);
    EXPECT_EQ(Stored("GoodsData"), RecordCodec::Encode(goods));  // the next read finds a good record
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].Key, "GoodsData");
    EXPECT_EQ(reported[0].KeptAs, "GoodsData.broken-1");
    EXPECT_NE(reported[0].Problem.find("at OnSellGoods[1].Price: expected a whole number"), std::string::npos)
        << reported[0].Problem;
    EXPECT_EQ(dc().Repairs().size(), 1u);

    // The same text again is not copied twice; another text gets the next name; nothing is overwritten.
    Prefs::SetGoodsData(broken);
    // The result is ignored: reading is what triggers the repair.
    dc().getGoodsData();
    Prefs::SetGoodsData("not json");
    dc().getGoodsData();
    EXPECT_EQ(Stored("GoodsData.broken-1"), broken);
    EXPECT_EQ(Stored("GoodsData.broken-2"), "not json");
    EXPECT_FALSE(Prefs::HasKey("GoodsData.broken-3"));

    // A field write on a broken player record keeps the old text and writes into a fresh record.
    Prefs::SetUserData("[1,2]");
    dc().setCash(1234);
    // The text was valid JSON but an array, which is no player record either. The fresh record has
    // the new cash and, as the check on Power shows, the new-game values elsewhere.
    EXPECT_EQ(Stored("UserData.broken-1"), "[1,2]");
    EXPECT_EQ(dc().getUserData().Cash, 1234);
    EXPECT_EQ(dc().getUserData().Power, 5);

    // A start finds and mends an unreadable record at once, before anything reads it.
    Prefs::SetText("Achievement", "{\"Times\":\"three\"}");
    dc().Start();
    EXPECT_EQ(reported.back().Key, "Achievement");
    EXPECT_EQ(Stored("Achievement.broken-1"), "{\"Times\":\"three\"}");

    // A record that went missing is started afresh (nothing to keep aside).
    Prefs::DeleteKey("GuideData");
    EXPECT_EQ(dc().GetGuideData().GuideDicData.size(), 7u);
    EXPECT_EQ(reported.back().Key, "GuideData");
    EXPECT_TRUE(reported.back().KeptAs.empty());
    // One report per repair: three for the goods record, then the player, achievement and guide
    // records. The repeated goods text counts although it was not copied again.
    EXPECT_EQ(reported.size(), 6u);
}

TEST_F(DataControllerTest, PrestigeLevelReachableWithCashAndFame) {
    UserData u;
    u.Cash = 100000;
    u.Fame = 50;
    // Exactly 100000 cash and 50 fame are enough, as both targets are inclusive.
    EXPECT_EQ(u.CheckPrestigeLevel(1), 2);
    u.Cash = 5'000'000;
    EXPECT_EQ(u.CheckPrestigeLevel(1), 2);  // fame holds it back from level 3
    u.Fame = 500;
    // Asked from level 1, the answer is 3: the check goes past level 2 when both targets of level
    // 3 are met.
    EXPECT_EQ(u.CheckPrestigeLevel(1), 3);
    EXPECT_EQ(u.CheckPrestigeLevel(3), 3);  // already at the top
    u.Cash = 0;
    EXPECT_EQ(u.CheckPrestigeLevel(2), 2);  // never goes down
}

TEST_F(DataControllerTest, PrefsKeysAndTheirDefaults) {
    // Start is not called here, so these reads find an empty store and show the defaults.
    EXPECT_FALSE(Prefs::InitState());
    EXPECT_FALSE(Prefs::IsADRemoved());
    EXPECT_EQ(Prefs::UserData(), "");
    EXPECT_EQ(DataPrefs::userID(), "");
    PrefsStore::Current().SetInt("InitState", 2);  // only 1 reads as true
    EXPECT_FALSE(Prefs::InitState());
    EXPECT_TRUE(Prefs::HasKey("InitState"));
    Prefs::SetInitState(true);
    EXPECT_EQ(PrefsStore::Current().GetInt("InitState", 0), 1);
    Prefs::SetIsADRemoved(true);
    EXPECT_TRUE(Prefs::IsADRemoved());
    DataPrefs::SetUserID("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(DataPrefs::userID(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    Prefs::SetAchievementData("{}");
    // The key is plain Achievement, without the Data ending that the accessor's name has.
    EXPECT_EQ(PrefsStore::Current().GetString("Achievement", ""), "{}");
}

// Records are kept decoded and written through: another connection to the store file (another process, the
// command-line tool) sees every change as soon as the write returns; a write that changes nothing stores
// nothing; a record written through Prefs behind the controller's back, or another store, is read afresh.
TEST_F(DataControllerTest, KeptRecordsAreWrittenThroughAndReadAgainWhenTheStoreChanges) {
    // Puts the store in the data folder's file before the first write, so that the second
    // connection opened below has something to read.
    Prefs::OpenDataFolder();
    dc().Start();
    // Another connection to the file, as another process would read it (without the one-game lock).
    auto other = SqlitePrefsStore::OpenFile(folder.File(std::string(Prefs::StoreFileName)),
                                            SqlitePrefsStore::Durability::SyncEachFrame, SqlitePrefsStore::Sharing::Shared);
    // Reads and decodes afresh on each call, so it shows what the file holds at that moment and
    // not what the controller keeps in memory.
    auto storedCash = [&] { return RecordCodec::Decode<UserData>(other->GetString("UserData", "")).Cash; };

    dc().setCash(1234);
    EXPECT_EQ(storedCash(), 1234);
    dc().SetStaffNum(9);
    EXPECT_EQ(RecordCodec::Decode<StaffData>(other->GetString("StaffData", "")).NextStaffNum, 9);
    GoodsData goods = dc().getGoodsData();
    goods.StoreRoomGoods.push_back(Goods{3, 40, 10, 2});
    dc().SetGoodsData(goods);
    EXPECT_EQ(RecordCodec::Decode<GoodsData>(other->GetString("GoodsData", "")), goods);

    // Unchanged values store nothing: no write at all reaches the store.
    const auto before = Prefs::Revision();
    // Each of these calls repeats a stored value, except setPower(-1), whose value is refused. The
    // revision moves with writes to the store, so an equal number afterwards means that none of
    // them wrote.
    dc().setCash(1234);
    dc().SetStaffNum(9);
    dc().SetGoodsData(goods);
    dc().setPower(-1);
    dc().setGoodsData(goods.AllAreaShopGoods, goods.StoreRoomGoods, goods.OnSellGoods, goods.GoodsSummary,
                      goods.DoublePriceGoods, goods.SellNums);
    EXPECT_EQ(Prefs::Revision(), before);
    EXPECT_EQ(storedCash(), 1234);

    // A write through Prefs is seen by the next read; so is a store of its own.
    UserData changed = dc().getUserData();
    changed.Fame = 77;
    Prefs::SetUserData(RecordCodec::Encode(changed));
    EXPECT_EQ(dc().getUserData().Fame, 77);
    // getArea has to follow the changed store as well, not only the full record read.
    EXPECT_EQ(dc().getArea(), changed.CurrentArea);
    PrefsStore::Use(SqlitePrefsStore::OpenInMemory());
    dc().Start();
    // The new store is empty, so Start sets up a new game in it. A record still kept from the old
    // store would show 1234 cash and 77 fame here.
    EXPECT_EQ(dc().getUserData().Cash, 5000);
    EXPECT_EQ(dc().getUserData().Fame, 0);
}
