// The JSON form of the saved records: exact text of fresh records, dictionary and enumeration keys, null
// entries, date-times, reading into fresh records, and faults reported with where they sit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Error.h"
#include "data/AchievementData.h"
#include "data/AdsData.h"
#include "data/CompanyData.h"
#include "data/EventData.h"
#include "data/FriendData.h"
#include "data/GoodsData.h"
#include "data/GuideData.h"
#include "data/InviteData.h"
#include "data/ItemData.h"
#include "data/PersonData.h"
#include "data/ProjectData.h"
#include "data/RecordCodec.h"
#include "data/ReportData.h"
#include "data/ResearchData.h"
#include "data/RumorData.h"
#include "data/SettleData.h"
#include "data/StaffData.h"
#include "data/UserData.h"

namespace {
// Encodes a record, decodes that text and encodes the result again. When the returned text equals
// a plain Encode of the same record, the reader took in everything the writer put out. A field
// missing from both texts would go unnoticed here, so some tests compare exact texts or decoded
// records as well.
template <class R>
std::string RoundTrip(const R& record) {
    return RecordCodec::Encode(RecordCodec::Decode<R>(RecordCodec::Encode(record)));
}

// Runs decode and hands back the message of the PlainError it throws. A decode that succeeds gives
// "(no error)", which holds none of the fragments the tests search for, so an accepted bad text
// fails the check. An exception of another type is not caught here and fails the calling test.
std::string DecodeError(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const PlainError& e) {
        return e.what();
    }
    return "(no error)";
}

// The result of Parse is dereferenced unchecked, so the literal must stay a valid date-time. It
// has seven fraction digits and an offset other than zero, so a writer or reader that rounds the
// fraction or drops the offset shows up.
DateTime SampleDateTime() {
    return *DateTime::Parse("2021-03-04T10:11:12.3456789+08:00");
}

// Builds an event row that puts many kinds of value in one record: text, an enumeration field, a
// list of enumerations, a list of objects with a negative number, and a flag. Only Id varies
// between calls, and members not assigned here keep their fresh values.
EventConfig SampleEvent(int id) {
    EventConfig e;
    e.Id = id;
    e.Name = "寒潮";
    e.Type = EventType::Daily;
    e.AreaList = {AreaName::North, AreaName::None};
    e.EventText = "北方降温";
    e.DurationTime = 2;
    e.Probability = 30;
    e.Results = {Result{ResultType::GoodsPrice, 0, 20}, Result{ResultType::Cash, 0, -500}};
    e.TrigerYear = 1998;
    e.TrigerMonth = 3;
    e.LoopTrigger = true;
    return e;
}
}  // namespace

// Compares the whole text, so member order, spelling and the absence of spaces count as well as
// the values. Unset texts are written as null, not "". An enumeration held as a field is written
// as its number: CurrentArea 7 is AreaName::None.
TEST(RecordCodec, FreshPlayerRecordIsExactlyTheDocumentedText) {
    EXPECT_EQ(RecordCodec::Encode(UserData{}),
              R"({"Name":null,"HeadProtarit":null,"PrestigeLevel":1,"Age":18,"Cash":5000,"MaxCash":5000,"Fame":0,)"
              R"("TimeSand":0,"BornArea":0,"CurrentArea":7,"CurrentTime":{"Year":1997,"Month":1,"Day":1,"WeekDay":0,)"
              R"("WeekNum":0},"Power":5})");
}

// Each row's text is encoded while the table is built, so an Encode that throws ends the test
// before any comparison is made.
TEST(RecordCodec, FreshRecordsOfEveryKind) {
    struct Case {
        const char* name;
        std::string encoded;
        const char* expected;
    };
    // Some fresh values are not simply zero or empty and must stay so, because reading starts from
    // them: ProjectDic already has the slots "0" and "1", both null, MaxProjectNum is 2 and
    // NextStaffNum is 1. An unset date-time is written as year 1 without an offset, the form that
    // reads back as empty.
    const Case cases[] = {
        {"GoodsData", RecordCodec::Encode(GoodsData{}),
         R"({"AllAreaShopGoods":{},"StoreRoomGoods":[],"OnSellGoods":[],"GoodsSummary":{},"DoublePriceGoods":[],)"
         R"("BaseUnLockItemNum":1,"SellNums":0})"},
        {"ProjectData", RecordCodec::Encode(ProjectData{}),
         R"({"FirstProject":null,"SecondProject":null,"ProjectDic":{"0":null,"1":null},)"
         R"("LastReflashDay":{"Year":0,"Month":0,"Day":0,"WeekDay":0,"WeekNum":0},"FinishProjectNum":0,"MaxProjectNum":2})"},
        {"CompanyData", RecordCodec::Encode(CompanyData{}), R"({"AllAreaCompany":{},"MyCompany":[]})"},
        {"StaffData", RecordCodec::Encode(StaffData{}),
         R"({"StaffList":[],"NextStaffNum":1,"Unpaid":false,"UnNeedPaid":false,"BuffRemainDay":0})"},
        {"FriendData", RecordCodec::Encode(FriendData{}),
         R"({"FriendList":[],"HasFindFriendList":[],"HasNewFriend":false,"FreeFriend":false})"},
        {"InviteData", RecordCodec::Encode(InviteData{}),
         R"({"HasWatchAd":false,"BaseInviteNum":3,"InviteDic":{},"PersonConfigs":[]})"},
        {"ResearchData", RecordCodec::Encode(ResearchData{}), R"({"ResearchList":[],"LockResearchDic":{}})"},
        {"ReportData", RecordCodec::Encode(ReportData{}),
         R"({"GoodsReports":{},"CompanyReports":{},"ProjectReports":{},"SundriesExpenditure":0,"TotalAssets":0,)"
         R"("LastTotalAssets":0,"TransportCash":0,"PayWages":0,"InviteCost":0,"RiskReduceCash":0,"RiskReduceFame":0,)"
         R"("RiskRudeceEarnings":0,"RiskIncreaseRemainDay":0})"},
        {"ItemData", RecordCodec::Encode(ItemData{}), R"({"ItemList":[],"VideoNum":0,"HasNewItem":false})"},
        {"EventData", RecordCodec::Encode(EventData{}),
         R"({"NeverAgainEvent":[],"CurrentEvent":[],"EffectiveEvent":[]})"},
        {"PersonData", RecordCodec::Encode(PersonData{}), R"({"PersonList":[]})"},
        {"SettleData", RecordCodec::Encode(SettleData{}),
         R"({"StartTime":"0001-01-01T00:00:00","SettleText":[],"SettlementConfigs":[]})"},
        {"RumorData", RecordCodec::Encode(RumorData{}), R"({"Rumor":null,"Index":0,"RemainTime":0})"},
        {"AdsData", RecordCodec::Encode(AdsData{}),
         R"({"Rumor":false,"HasUnlockSpeedUp":false,"HasUnlockSellBuff":false,"HasExtendTime":false,)"
         R"("InviteLegendPersonTimes":0,"HasUnlockStruggleBuff":false,"StruggleRemainDay":0,"LastTimeSandDay":0,)"
         R"("GetTimeSandTimes":0,"LastCashAdTime":"0001-01-01T00:00:00"})"},
        {"GuideData", RecordCodec::Encode(GuideData{}),
         R"({"GuideDicData":{},"FinishGuide":false,"FinishOpeningStory":false,"FinishEndStory":false,)"
         R"("FinishQuickEndStory":false})"},
        {"AchievementData", RecordCodec::Encode(AchievementData{}),
         R"({"HigestAssets":0,"Times":0,"TotalAssets":0,"HigestPrestigeLevel":0,"MillionTimes":0,)"
         R"("TenMillionTimes":0,"HunderdMillionTimes":0})"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run names every
    // record whose text differs.
    for (const auto& c : cases) EXPECT_EQ(c.encoded, c.expected) << c.name;
}

// Fields are given values unlike their fresh ones, because Decode starts from a fresh record: a
// field the reader skips falls back to its fresh value and changes the second text. For example,
// MaxProjectNum is set to 3; if it were skipped, the second text would say 2.
TEST(RecordCodec, EveryRecordSurvivesARoundTripWithAllItsFields) {
    UserData user;
    user.Name = "张三";
    user.HeadProtarit = "ui://Head/2";
    user.PrestigeLevel = 4;
    user.Age = 22;
    // Nine billion is beyond the 32-bit limit of 2,147,483,647, so this amount survives only if it
    // is written and read with 64 bits the whole way.
    user.Cash = 9'000'000'000LL;
    user.MaxCash = 9'100'000'000LL;
    user.Fame = 340;
    user.TimeSand = -3;
    user.BornArea = AreaName::SouthWest;
    user.CurrentArea = AreaName::North;
    user.CurrentTime = Time(2001, 12, 31, 7, 1);
    user.Power = 0;

    GoodsData goods;
    // Key 3 is set before key 1, so the entries are not added in ascending order. The trip has to
    // give back whatever order the first text had.
    goods.AllAreaShopGoods[AreaName::East].Set(3, Goods{3, 120, 40, 5});
    goods.AllAreaShopGoods[AreaName::East].Set(1, Goods{1, 80, 10, 2});
    goods.AllAreaShopGoods[AreaName::NorthWest].Set(7, Goods{7, 99999, 1, 1});
    goods.StoreRoomGoods = {Goods{2, 50, 6, 3}};
    // Empty slots stand on both sides of the filled one. Each must come back as an entry of its
    // own, since dropping a null would move the goods from index 1 to index 0.
    goods.OnSellGoods = {std::nullopt, OnSellGoods{{5, 70, 8, 4}}, std::nullopt};
    goods.GoodsSummary.Set(GoodsType::House, 2);
    goods.GoodsSummary.Set(GoodsType::Food, 9);
    goods.DoublePriceGoods = {5, 3};
    goods.BaseUnLockItemNum = 2;
    goods.SellNums = 77;

    ProjectData projects;
    Project p;
    p.Id = 12;
    p.Name = "超市";
    p.Price = 30000;
    p.Risk = 3;
    p.RemainDay = 40;
    p.Earnings = 5000;
    p.EventBuff = 10;
    p.Fame = 20;
    p.ReduceRiskEarning = 100;
    p.HasInvert = true;
    p.HasFinish = false;
    // The second risk has no text at all, which is written as null. That is a different value from
    // an empty text and must not turn into one.
    p.RiskList = {ProjectRisk{"火灾"}, ProjectRisk{std::nullopt}};
    // The same project is stored twice and is written out in full both times. Set(1, p) fills the
    // slot that is empty in a fresh record, and Set(2, nullopt) adds a third slot holding null, so
    // the dictionary carries both filled and empty entries.
    projects.FirstProject = p;
    projects.ProjectDic.Set(1, p);
    projects.ProjectDic.Set(2, std::nullopt);
    projects.LastReflashDay = Time(1998, 2, 3, 4, 1);
    projects.FinishProjectNum = 3;
    projects.MaxProjectNum = 3;

    CompanyData companies;
    companies.AllAreaCompany[AreaName::Middle] = {Company{4, 30, 28, 3, true, 0}};
    companies.MyCompany = {Company{4, 30, 28, 3, false, 5'000'000'000LL}};

    StaffData staff;
    staff.StaffList = {Staff{1, "李四", "ui://icon", "经理", 1, true, false, 50, 60, 70, 3000, 11}};
    staff.NextStaffNum = 2;
    staff.Unpaid = true;
    staff.UnNeedPaid = true;
    staff.BuffRemainDay = 9;

    FriendData friends;
    friends.FriendList = {Friend{101, 40, 1, 2, 3, 500}};
    friends.HasFindFriendList = {101, 102};
    friends.HasNewFriend = true;
    friends.FreeFriend = true;

    InviteData invites;
    invites.HasWatchAd = true;
    invites.BaseInviteNum = 4;
    // One result has no person list and the other has a list with one person, so the trip covers
    // both the null and the filled state of the optional list.
    invites.InviteDic.Set(InviteType::Advitise, InviteResult{30, std::nullopt});
    invites.InviteDic.Set(InviteType::Net, InviteResult{60, std::vector<Person>{Person{7, "王五", "p.png", "工人", 900, 1, 2, 3}}});
    PersonConfig person;
    person.Id = 7;
    person.Name = "王五";
    person.MaxMind = 9;
    person.Salary = 900;
    invites.PersonConfigs = {person};

    ResearchData research;
    research.ResearchList = {1, 4};
    research.LockResearchDic.Set(BuffType::Increase_GameTime, {70, 71});
    research.LockResearchDic.Set(BuffType::Increase_SellPrice, {});

    ReportData report;
    // An entry is added first and then changed through at(), which refers to the stored report.
    // The id given to the constructor repeats the dictionary key, so the two have to be kept equal
    // by hand.
    report.GoodsReports.Set(3, GoodsReport(3));
    report.GoodsReports.at(3).BuyNum = 10;
    report.CompanyReports.Set(4, CompanyReport(4));
    report.CompanyReports.at(4).Dividends = 7'000'000'000LL;
    report.ProjectReports.Set(12, ProjectReport(12));
    report.ProjectReports.at(12).StartTime = Time(1997, 3, 1, 2, 0);
    report.ProjectReports.at(12).RiskDescribe = {"火灾 -500"};
    report.TotalAssets = 123456789012LL;
    report.LastTotalAssets = 5000;
    report.TransportCash = 1;
    report.PayWages = 2;
    report.InviteCost = 3;
    report.RiskReduceCash = 4;
    report.RiskReduceFame = 5;
    report.RiskRudeceEarnings = 6;
    report.RiskIncreaseRemainDay = 7;

    ItemData items;
    items.ItemList = {Item{3}, Item{9}};
    items.HasNewItem = true;

    EventData events;
    events.NeverAgainEvent = {5};
    events.CurrentEvent = {std::nullopt, SampleEvent(2), std::nullopt};
    events.EffectiveEvent = {SampleEvent(2)};

    PersonData persons;
    persons.PersonList = {StrengthenPerson{101, 1, 2, 3, 4}};

    SettleData settle;
    settle.StartTime = SampleDateTime();
    settle.SettleText = {"1997年第一次盈利"};
    settle.SettlementConfigs = {SettlementConfig{SettleType::Money, 10000, "xx"}};

    RumorData rumor;
    RumorConfig r;
    r.RumorID = 101;
    r.RumorText = {"一", "二"};
    rumor.Rumor = r;
    rumor.Index = 1;
    rumor.RemainTime = 10;

    AdsData ads;
    ads.HasUnlockSpeedUp = true;
    ads.InviteLegendPersonTimes = 2;
    ads.StruggleRemainDay = 3;
    ads.GetTimeSandTimes = 4;
    // A negative offset with a half hour and a one-digit fraction, to complement the positive
    // whole-hour offset and seven digits of SampleDateTime.
    ads.LastCashAdTime = *DateTime::Parse("2024-12-31T23:59:59.5-05:30");

    GuideData guides;
    guides.GuideDicData.Set(GuideType::Research, Guide{true, 0});
    guides.GuideDicData.Set(GuideType::Shop, Guide{false, 2});
    guides.FinishOpeningStory = true;

    AchievementData achievements{999'999'999'999LL, 3, 1'000'000'000'000LL, 6, 2, 1, 0};

    // Each row pairs the text of the original with the text after the trip. Both are made while
    // the table is built, so a Decode that refuses its own writer's text throws here and ends the
    // test before the loop.
    const std::pair<const char*, std::pair<std::string, std::string>> cases[] = {
        {"UserData", {RecordCodec::Encode(user), RoundTrip(user)}},
        {"GoodsData", {RecordCodec::Encode(goods), RoundTrip(goods)}},
        {"ProjectData", {RecordCodec::Encode(projects), RoundTrip(projects)}},
        {"CompanyData", {RecordCodec::Encode(companies), RoundTrip(companies)}},
        {"StaffData", {RecordCodec::Encode(staff), RoundTrip(staff)}},
        {"FriendData", {RecordCodec::Encode(friends), RoundTrip(friends)}},
        {"InviteData", {RecordCodec::Encode(invites), RoundTrip(invites)}},
        {"ResearchData", {RecordCodec::Encode(research), RoundTrip(research)}},
        {"ReportData", {RecordCodec::Encode(report), RoundTrip(report)}},
        {"ItemData", {RecordCodec::Encode(items), RoundTrip(items)}},
        {"EventData", {RecordCodec::Encode(events), RoundTrip(events)}},
        {"PersonData", {RecordCodec::Encode(persons), RoundTrip(persons)}},
        {"SettleData", {RecordCodec::Encode(settle), RoundTrip(settle)}},
        {"RumorData", {RecordCodec::Encode(rumor), RoundTrip(rumor)}},
        {"AdsData", {RecordCodec::Encode(ads), RoundTrip(ads)}},
        {"GuideData", {RecordCodec::Encode(guides), RoundTrip(guides)}},
        {"AchievementData", {RecordCodec::Encode(achievements), RoundTrip(achievements)}},
    };
    for (const auto& [name, texts] : cases) EXPECT_EQ(texts.first, texts.second) << name;

    // The direct writer and the JSON tree give the same text.
    EXPECT_EQ(RecordCodec::Encode(goods), RecordCodec::ToJson(goods).dump());
    // dump() without arguments writes no spaces or line breaks, so equality also fixes the layout
    // and the member order. By default it throws on text that is not valid UTF-8, so this form of
    // the check suits only records with well-formed texts.
    EXPECT_EQ(RecordCodec::Encode(events), RecordCodec::ToJson(events).dump());
    EXPECT_EQ(RecordCodec::Encode(settle), RecordCodec::ToJson(settle).dump());
    EXPECT_EQ(RecordCodec::Encode(invites), RecordCodec::ToJson(invites).dump());

    // The decoded values, not only the texts, are the ones written (spot checks of each kind of value).
    EXPECT_EQ(RecordCodec::Decode<UserData>(RecordCodec::Encode(user)), user);
    // Comparing records finds what comparing texts cannot: a field that the writer leaves out is
    // missing from both texts, yet the decoded record then holds its fresh value instead of the
    // one set above.
    EXPECT_EQ(RecordCodec::Decode<GoodsData>(RecordCodec::Encode(goods)), goods);
    EXPECT_EQ(RecordCodec::Decode<ReportData>(RecordCodec::Encode(report)), report);
    EXPECT_EQ(RecordCodec::Decode<AdsData>(RecordCodec::Encode(ads)), ads);
}

TEST(RecordCodec, DictionaryKeysAndNullEntriesAreWrittenAsDocumented) {
    // Dictionaries keyed by an enumeration use the member's name, and those keyed by a number use
    // its decimal digits, because JSON member names are strings. Here East leads to goods number 3
    // under the key "3".
    GoodsData goods;
    goods.AllAreaShopGoods[AreaName::East].Set(3, Goods{3, 120, 40, 5});
    goods.OnSellGoods = {std::nullopt, OnSellGoods{{5, 70, 8, 4}}};
    goods.GoodsSummary.Set(GoodsType::HouseholdAppliance, 2);
    EXPECT_EQ(RecordCodec::Encode(goods),
              R"({"AllAreaShopGoods":{"East":{"3":{"Id":3,"Price":120,"Num":40,"Reddegree":5}}},"StoreRoomGoods":[],)"
              R"("OnSellGoods":[null,{"Id":5,"Price":70,"Num":8,"Reddegree":4}],)"
              R"("GoodsSummary":{"HouseholdAppliance":2},"DoublePriceGoods":[],"BaseUnLockItemNum":1,"SellNums":0})");

    // Net is set before Advitise and is expected first in the text. A fresh InviteResult writes
    // its person list as null, not as [].
    InviteData invites;
    invites.InviteDic.Set(InviteType::Net, InviteResult{});
    invites.InviteDic.Set(InviteType::Advitise, InviteResult{});
    EXPECT_EQ(RecordCodec::ToJson(invites)["InviteDic"].dump(),
              R"({"Net":{"FinishDay":0,"InvitePerson":null},"Advitise":{"FinishDay":0,"InvitePerson":null}})");

    GuideData guides;
    // Covers the values 0 to 6 by casting, so the position of a name in the expected list is also
    // its number: 4 is "Distrubute". These spellings are part of the stored form. A changed one
    // would no longer match the keys in records already written, and the reader refuses a key it
    // does not know.
    for (int t = 0; t < 7; ++t) guides.GuideDicData.Set(static_cast<GuideType>(t), Guide{});
    std::vector<std::string> names;
    // The tree is held in a variable because items() refers into it. Called on a temporary inside
    // the range-for, it would refer to a destroyed object before C++23.
    const auto json = RecordCodec::ToJson(guides);
    for (const auto& [key, value] : json["GuideDicData"].items()) names.push_back(key);
    EXPECT_EQ(names, (std::vector<std::string>{"Shop", "Project", "Company", "Invite", "Distrubute", "Friend", "Research"}));

    ResearchData research;
    research.LockResearchDic.Set(BuffType::Increase_SellPrice, {1, 2});
    EXPECT_EQ(RecordCodec::ToJson(research)["LockResearchDic"].dump(), R"({"Increase_SellPrice":[1,2]})");

    // A value outside the enumeration is written in decimal (a save never fails for it), and the record
    // then reads as broken, naming the key, instead of handing the rules a value they cannot use.
    goods.GoodsSummary.Set(static_cast<GoodsType>(42), 1);
    // goods still holds HouseholdAppliance from the start of the test, so the new entry is
    // expected behind it. The reader takes a decimal key only when the number belongs to a member,
    // which is why "42" is refused below.
    const std::string encoded = RecordCodec::Encode(goods);
    EXPECT_NE(encoded.find(R"("GoodsSummary":{"HouseholdAppliance":2,"42":1})"), std::string::npos) << encoded;
    EXPECT_NE(DecodeError([&] { RecordCodec::Decode<GoodsData>(encoded); })
                  .find("at GoodsSummary.42: \"42\" is not a GoodsType member name"),
              std::string::npos);
}

TEST(RecordCodec, ReadingStartsFromTheFreshRecord) {
    // An object without members leaves the fresh record untouched. CurrentArea shows why this
    // matters: its fresh value is None, number 7, whereas a reader starting from zeros would give
    // the area numbered 0.
    const UserData fromEmpty = RecordCodec::Decode<UserData>("{}");
    EXPECT_EQ(fromEmpty, UserData{});
    EXPECT_EQ(fromEmpty.Cash, 5000);
    EXPECT_EQ(fromEmpty.Power, 5);
    EXPECT_EQ(fromEmpty.CurrentArea, AreaName::None);

    // The fresh slots 0 and 1 stay; a slot in the JSON is merged over them.
    const auto projects = RecordCodec::Decode<ProjectData>(R"({"ProjectDic":{"1":null}})");
    // EntryAt looks up by position and at() by key, so the checks cover the order as well as the
    // content. The JSON names only slot 1, and slot 0 must still be there in front of it.
    ASSERT_EQ(projects.ProjectDic.size(), 2u);
    EXPECT_EQ(projects.ProjectDic.EntryAt(0).first, 0);
    EXPECT_EQ(projects.ProjectDic.EntryAt(1).first, 1);
    EXPECT_FALSE(projects.ProjectDic.at(0).has_value());
    EXPECT_FALSE(projects.ProjectDic.at(1).has_value());
    EXPECT_EQ(projects.MaxProjectNum, 2);
    // The JSON gives slot 2 before slot 0. Key 0 already exists, so its value is replaced at
    // position 0; key 2 is new and goes to the end, position 2; key 1 is left alone. The size
    // becomes 3.
    const auto more = RecordCodec::Decode<ProjectData>(R"({"ProjectDic":{"2":{"Id":5},"0":{"Id":4}}})");
    ASSERT_EQ(more.ProjectDic.size(), 3u);
    EXPECT_EQ(more.ProjectDic.at(0)->Id, 4);  // replaced in place, keeps its position
    EXPECT_EQ(more.ProjectDic.EntryAt(2).first, 2);
    EXPECT_EQ(more.ProjectDic.at(2)->Name, std::nullopt);  // fresh element values where the JSON is silent

    // Unknown members are ignored; a date read from JSON starts from zeros.
    const auto user = RecordCodec::Decode<UserData>(R"({"Cash":7,"Extra":[1,2],"CurrentTime":{"Year":1999}})");
    // CurrentTime does not merge with its fresh value, unlike the record around it. The fresh date
    // is 1997-1-1, so merging would give month 1 and day 1, while the expected date has only the
    // year 1999 and zeros elsewhere.
    EXPECT_EQ(user.Cash, 7);
    EXPECT_EQ(user.MaxCash, 5000);
    EXPECT_EQ(user.CurrentTime, Time(1999, 0, 0, 0, 0));

    // Enumeration keys may also be read in decimal; integer-valued numbers written as 5.0 are accepted.
    const auto goods = RecordCodec::Decode<GoodsData>(R"({"GoodsSummary":{"7":1,"Food":2},"SellNums":5.0})");
    // The decimal key "7" and the name "Food" stand side by side in one dictionary, and 7 is read
    // as House.
    EXPECT_EQ(goods.GoodsSummary.at(GoodsType::House), 1);
    EXPECT_EQ(goods.GoodsSummary.at(GoodsType::Food), 2);
    EXPECT_EQ(goods.SellNums, 5);
}

TEST(RecordCodec, DateTimesAreIsoLocalTimesWithOffset) {
    SettleData settle;
    settle.StartTime = SampleDateTime();
    EXPECT_EQ(RecordCodec::ToJson(settle)["StartTime"], "2021-03-04T10:11:12.3456789+08:00");
    // The fraction is written with only the digits it needs: half a second comes out as .5, not
    // .5000000.
    settle.StartTime = *DateTime::Parse("2021-03-04T10:11:12.5+08:00");
    EXPECT_EQ(RecordCodec::ToJson(settle)["StartTime"], "2021-03-04T10:11:12.5+08:00");

    // A time given in UTC comes back with its "Z", neither converted to the local zone nor
    // rewritten as +00:00. The year 1 text without an offset, which fresh records contain, has to
    // be recognised as the empty date-time again.
    const auto read = RecordCodec::Decode<AdsData>(R"({"LastCashAdTime":"2020-02-29T23:00:00Z"})");
    EXPECT_EQ(read.LastCashAdTime.ToIso(), "2020-02-29T23:00:00Z");
    EXPECT_TRUE(RecordCodec::Decode<AdsData>(R"({"LastCashAdTime":"0001-01-01T00:00:00"})").LastCashAdTime.IsEmpty());
}

TEST(RecordCodec, FaultsSayWhereTheySitAndWhatIsWrong) {
    struct Case {
        const char* json;
        const char* error;
    };
    // A fault in a field is reported as "at", the path and the reason, with a dot before each
    // nested member, as in CurrentTime.Day. A fault of the whole text has no path. Numbers are
    // refused rather than wrapped or rounded: 3000000000 is above the 32-bit limit of 2147483647,
    // and 1.5 is not whole.
    const Case userCases[] = {
        {"", "not valid JSON"},
        {R"({"Cash":)", "not valid JSON"},
        {"[]", "expected an object, found array []"},
        {"null", "expected an object, found null"},
        {R"({"Cash":"lots"})", "at Cash: expected a whole number (64-bit), found string \"lots\""},
        {R"({"Fame":3000000000})", "at Fame: expected a whole number (32-bit), found number 3000000000"},
        {R"({"Fame":1.5})", "at Fame: expected a whole number (32-bit), found number 1.5"},
        {R"({"Age":null})", "at Age: expected a whole number (32-bit), found null"},
        {R"({"Name":5})", "at Name: expected a text, found number 5"},
        {R"({"CurrentTime":{"Day":"x"}})", "at CurrentTime.Day: expected a whole number (32-bit), found string \"x\""},
    };
    // Each row is a fragment searched for in the message, so the wording around it may change. The
    // second DecodeError call is evaluated only if the check fails, to print the message that
    // really came.
    for (const auto& c : userCases)
        EXPECT_NE(DecodeError([&] { RecordCodec::Decode<UserData>(c.json); }).find(c.error), std::string::npos)
            << c.json << " -> " << DecodeError([&] { RecordCodec::Decode<UserData>(c.json); });

    // List positions count from 0 and are written in brackets, while dictionary keys follow a dot.
    // In the first row the null at index 0 is accepted as an empty slot, and the fault sits at
    // index 1. StoreRoomGoods has no empty slots, so a null there is itself the fault.
    const Case goodsCases[] = {
        {R"({"OnSellGoods":[null,{"Price":"x"}]})", "at OnSellGoods[1].Price: expected a whole number"},
        {R"({"StoreRoomGoods":[null]})", "at StoreRoomGoods[0]: expected an object, found null"},
        {R"({"AllAreaShopGoods":{"Atlantis":{}}})", "at AllAreaShopGoods.Atlantis: \"Atlantis\" is not a AreaName member name"},
        {R"({"AllAreaShopGoods":{"East":{"x1":{}}}})", "at AllAreaShopGoods.East.x1: dictionary key \"x1\" is not a whole number"},
        {R"({"AllAreaShopGoods":{"East":{"3":{"Num":true}}}})", "at AllAreaShopGoods.East.3.Num: expected a whole number"},
        {R"({"DoublePriceGoods":{}})", "at DoublePriceGoods: expected a list, found object {}"},
    };
    for (const auto& c : goodsCases)
        EXPECT_NE(DecodeError([&] { RecordCodec::Decode<GoodsData>(c.json); }).find(c.error), std::string::npos)
            << c.json << " -> " << DecodeError([&] { RecordCodec::Decode<GoodsData>(c.json); });

    EXPECT_NE(DecodeError([] { RecordCodec::Decode<AdsData>(R"({"LastCashAdTime":"yesterday"})"); })
                  .find("at LastCashAdTime: expected an ISO 8601 date-time"),
              std::string::npos);
    // A flag must be true or false; the number 1 is not taken as true.
    EXPECT_NE(DecodeError([] { RecordCodec::Decode<StaffData>(R"({"Unpaid":1})"); }).find("at Unpaid: expected true or false"),
              std::string::npos);
}

TEST(RecordCodec, TextsAreEscapedLikeAnyJsonWriterAndBadUtf8IsReplacedNotRefused) {
    // The length 19 counts the 18 characters and the literal's closing zero byte, so a NUL is part
    // of that text. "a\xff" and "b" are separate literals because the hex escape would otherwise
    // swallow the b. The last four texts are not valid UTF-8: a stray byte is followed by a
    // character cut short, an encoded surrogate, an overlong form and a code point above U+10FFFF.
    const std::string texts[] = {
        "张三 \"老板\" \\ 路径", std::string("tab\tnew\nline\r\b\f\x01\x1f\x7f", 19), "emoji \xF0\x9F\x98\x80 ok",
        "a\xff" "b", "\xE4\xB8", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80"};
    for (const auto& t : texts) {
        UserData user;
        user.Name = t;
        const std::string encoded = RecordCodec::Encode(user);
        // The arguments ask for no indentation, no escaping of non-ASCII characters, and
        // replacement of bad bytes instead of the default throw. Encode has to match the library
        // byte for byte, including how many replacement characters it writes.
        EXPECT_EQ(encoded, RecordCodec::ToJson(user).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
            << t;
        // The reader refuses raw bytes that are not valid UTF-8, so replacing them while writing
        // is what keeps such a record readable.
        EXPECT_NO_THROW(RecordCodec::Decode<UserData>(encoded)) << t;
    }
    UserData user;
    user.Name = std::string("a\xff" "b");
    // The replacement loses data: the byte FF comes back as the three bytes of U+FFFD, not as
    // itself.
    EXPECT_EQ(RecordCodec::Decode<UserData>(RecordCodec::Encode(user)).Name, "a\xEF\xBF\xBD" "b");  // U+FFFD
}

// Every way a stored text can be wrong ends in the one error the store's reader handles (PlainError), with
// the place when there is one: nothing else may escape, or a single bad record stops every command.
TEST(RecordCodec, EveryBrokenTextIsAPlainErrorThatSaysWhatIsWrong) {
    struct Case {
        std::string json;
        const char* error;
    };
    // The number rows sit on the limits. 9223372036854775808 is 2^63, one above the largest 64-bit
    // value, and 9.2233720368547758e18 is the same number as a double. The largest 64-bit value
    // also rounds to 2^63 as a double, so a range check made in doubles must exclude that bound.
    // 1e400 is too large for a double, and 1e-400 is too small for one but still not a whole
    // number, so it must not pass as 0.
    const Case cases[] = {
        // numbers no field can hold
        {R"({"Cash":1e400})", "at Cash: expected a whole number (64-bit), found number 1e400"},
        {R"({"Cash":-1e400})", "at Cash: expected a whole number (64-bit), found number -1e400"},
        {R"({"Cash":99999999999999999999})", "at Cash: expected a whole number (64-bit), found number 99999999999999999999"},
        {R"({"Cash":9223372036854775808})", "at Cash: expected a whole number (64-bit)"},
        {R"({"Cash":9.2233720368547758e18})", "at Cash: expected a whole number (64-bit)"},
        {R"({"Age":2147483648})", "at Age: expected a whole number (32-bit)"},
        {R"({"Age":1e-400})", "at Age: expected a whole number (32-bit)"},
        // enumeration values that name no member
        {R"({"CurrentArea":99})", "at CurrentArea: expected a value of AreaName (0 to 7), found number 99"},
        {R"({"BornArea":-1})", "at BornArea: expected a value of AreaName (0 to 7), found number -1"},
        {R"({"BornArea":1.5})", "at BornArea: expected a value of AreaName (0 to 7), found number 1.5"},
        {R"({"BornArea":"East"})", "at BornArea: expected a value of AreaName (0 to 7), found string \"East\""},
        // a member twice: which one was meant cannot be told
        {R"({"Cash":1,"Cash":2})", "at Cash: the member appears twice"},
        // not JSON at all, or not only JSON
        {R"({"Cash":1} x)", "not valid JSON: at byte 11: expected the end of the text, found 'x'"},
        {R"({"Cash":01})", "not valid JSON"},
        {R"({"Cash":1.})", "not valid JSON"},
        {R"({"Cash":-})", "not valid JSON"},
        {R"({"Cash":+1})", "not valid JSON"},
        {R"({"Cash":1,})", "not valid JSON"},
        {R"({"Name":"a\q"})", "not valid JSON"},
        {R"({"Name":"\ud800"})", "not valid JSON"},
        {R"({"Name":"\udc00x"})", "not valid JSON"},
        {std::string("{\"Name\":\"tab\there\"}"), "not valid JSON"},
        {std::string("{\"Name\":\"a\xff\"}"), "not valid JSON"},
        {std::string("{\"Name\":\"\xE4\xB8\"}"), "not valid JSON"},
        {R"({"Extra":[1,{"a":[true,nul]}]})", "not valid JSON"},
        {R"({"Extra":[1 2]})", "not valid JSON"},
        {R"({"Cash" 1})", "not valid JSON"},
        {"{", "not valid JSON"},
        {"", "not valid JSON: at byte 0: expected a value, found the end of the text"},
    };
    // Byte positions count from 0: in {"Cash":1} x the closing brace is byte 9, the space 10 and
    // the x 11. Enumeration fields take only numbers, so "East" is refused as a value although it
    // is a valid dictionary key.
    for (const auto& c : cases)
        EXPECT_NE(DecodeError([&] { RecordCodec::Decode<UserData>(c.json); }).find(c.error), std::string::npos)
            << c.json << " -> " << DecodeError([&] { RecordCodec::Decode<UserData>(c.json); });

    // The same for enumerations inside lists and dictionary keys, and in configuration rows kept in records.
    EXPECT_NE(DecodeError([] { RecordCodec::Decode<GoodsData>(R"({"GoodsSummary":{"8":1,"9":2}})"); })
                  .find("at GoodsSummary.9: \"9\" is not a GoodsType member name"),
              std::string::npos);
    // The two indexes in the path belong to different lists: the event is the second entry, after
    // an accepted null, and the area is the second in its AreaList. 8 is the first number past the
    // range 0 to 7.
    EXPECT_NE(DecodeError([] { RecordCodec::Decode<EventData>(R"({"CurrentEvent":[null,{"AreaList":[0,8]}]})"); })
                  .find("at CurrentEvent[1].AreaList[1]: expected a value of AreaName (0 to 7), found number 8"),
              std::string::npos);

    // A long value is cut for the message between characters, never inside one.
    const std::string longText = "{\"Cash\":\"" + std::string(11, 'a') + "张三张三张三张三张三张三张三张三\"}";
    // The eleven letters shift the three-byte characters so that a cut at a fixed byte count can
    // land inside one. Counting the opening quote, the eight characters kept end after 36 bytes,
    // and a ninth would end after 39.
    const std::string message = DecodeError([&] { RecordCodec::Decode<UserData>(longText); });
    EXPECT_NE(message.find("found string \"aaaaaaaaaaa张三张三张三张三..."), std::string::npos) << message;
    // dump() throws on invalid UTF-8 by default, so getting through it shows that no character was
    // split.
    EXPECT_NO_THROW((void)nlohmann::json(message).dump()) << "the message is valid UTF-8";
}

TEST(RecordCodec, ReadsAnyValidJsonSpellingOfItsValues) {
    // Escapes of every kind, a surrogate pair, whitespace everywhere, unknown members of any shape and depth.
    const std::string text =
        " {\r\n \"Name\" : \"\\u5f20\\u4e09 \\\"\\\\\\/\\b\\f\\n\\r\\t \\ud83d\\ude00\" ,"
        "\t\"Unknown\": {\"deep\": [[[[[[[[[[[[[[[[[[[[{\"x\": null}]]]]]]]]]]]]]]]]]]]], \"more\": -0.5e-3},"
        " \"Cash\" : 1E3 , \"Fame\": -0, \"CurrentTime\": {\"Year\": 2000, \"Hour\": 7}, \"Power\": 2.0 } ";
    const UserData user = RecordCodec::Decode<UserData>(text);
    EXPECT_EQ(user.Name, "张三 \"\\/\b\f\n\r\t \xF0\x9F\x98\x80");
    EXPECT_EQ(user.Cash, 1000);
    EXPECT_EQ(user.Fame, 0);
    EXPECT_EQ(user.CurrentTime, Time(2000, 0, 0, 0, 0));
    EXPECT_EQ(user.Power, 2);
    EXPECT_EQ(user.MaxCash, 5000);

    // Nesting far deeper than any record inside an ignored member is passed over without recursion.
    const std::string deep = "{\"Unknown\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"Age\":30}";
    // With 100000 open brackets, a reader that calls itself once per level could run out of stack.
    // Age stands after the ignored member, so reading 30 also shows that skipping stopped at the
    // matching bracket.
    EXPECT_EQ(RecordCodec::Decode<UserData>(deep).Age, 30);

    // A member name written with escapes is still the field's name.
    EXPECT_EQ(RecordCodec::Decode<UserData>(R"({"\u0043ash":42})").Cash, 42);
}
