/*
 * Checks how configuration documents become Config records, how problems are reported and how
 * records are written back. ConfigLoader gives back a value together with a list of issues, each
 * naming file, place and message, and its OrThrow forms turn a failure into a PlainError.
 * Underneath are two readers: a direct one that works on the text and gives up on anything
 * unusual, and one that walks a parsed JSON tree and can explain the problem. The last test holds
 * both to the same records, so a change to one must be matched in the other.
 */
#include "data/ConfigLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Error.h"
#include "data/ConfigTextReader.h"

namespace {

using ::testing::HasSubstr;

// The test data folder comes from the build as a macro, so the tests do not depend on the working
// directory.
const std::filesystem::path kFixture = std::filesystem::path(VELTRANE_TEST_DATA) / "config" / "Config.json";

TEST(ConfigLoader, FixtureLoadsEveryListAndValue) {
    const auto loaded = ConfigLoader::LoadConfig(kFixture);
    // Nothing below means much after a failed load, so the test stops here and prints the issues.
    // The same guard opens the other tests that expect a sound document.
    ASSERT_TRUE(loaded.Ok()) << loaded.Message();
    const Config& c = loaded.Value;
    EXPECT_EQ(c.AreaConfigs.size(), 3u);
    EXPECT_EQ(c.AreaDisConfigs.size(), 7u);
    EXPECT_EQ(c.GoodsConfigs.size(), 8u);
    EXPECT_EQ(c.ReserchConfigs.size(), 3u);
    EXPECT_EQ(c.NormalPersonIconConfigs, (std::vector<std::string>{"n10", "n11"}));

    // A negative rate shows that signs survive. The price field is spelled Electronic_ and the
    // project field Electronics_, so the two names cannot be swapped freely.
    EXPECT_EQ(c.AreaConfigs[0].Electronic_PriceFluctuationRate, -20);
    EXPECT_EQ(c.AreaConfigs[1].Electronics_ProjectReflashRate, 50);
    EXPECT_EQ(c.AreaConfigs[2].SpecialGoods, GoodsType::House);
    EXPECT_EQ(c.PrestigeConfigs[2].TargetCash, 10000000000LL);  // beyond 32 bits
    // The last band of the last goods entry is read, which shows that the fixed list of five is
    // filled to its end.
    EXPECT_EQ(c.GoodsConfigs[7].PriceFluctuationRates[4].MaX, 150);
    EXPECT_EQ(c.ProjectProbabilityConfigs[0].LevelProbality, (std::array<std::int32_t, 5>{50, 30, 20, 0, 0}));
    EXPECT_EQ(c.InterActionConfigs[3].ActionType, ActionType::Chat);
    EXPECT_EQ(c.InterActionConfigs[3].RewardType, ActionRewardType::Item);
    // Vectors compare element by element, so the order of the areas counts as well as their
    // presence.
    EXPECT_EQ(c.EventConfigs[3].AreaList, (std::vector<AreaName>{AreaName::South, AreaName::East}));
    EXPECT_EQ(c.EventConfigs[2].Results[1].Type, ResultType::Fame);
    // Reaches through four levels of nesting, where a field list missing at any level would leave
    // the default value.
    EXPECT_EQ(c.TriggerEventConfigs[1].SecondResults.Rewards[0].Type, RewardType::Friend);
    EXPECT_EQ(c.ItemConfigs[2].buffType, BuffType::UnLockTransport);
    EXPECT_EQ(c.RumorConfigs[0].RumorText[1], "他喜欢名表");
    EXPECT_EQ(c.LegendPersonConfigs[0].Name, "马先生");
}

TEST(ConfigLoader, AbsentKeysKeepFreshValues) {
    // Empty entries leave each field at its initial value, and an explicit null for Name or
    // Results is treated like an absent key. A null entry in a list is different and counts as a
    // problem.
    const auto loaded = ConfigLoader::ReadConfig(
        R"({"GoodsConfigs":[{}], "ProjectProbabilityConfigs":[{}], "AreaConfigs":[{}], "InterActionConfigs":[{}],
            "TriggerEventConfigs":[{}], "ItemConfigs":[{"Name":null}], "EventConfigs":[{"Results":null}]})",
        "mini.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.Message();
    const Config& c = loaded.Value;

    const GoodsConfig& g = c.GoodsConfigs.at(0);
    EXPECT_EQ(g.Id, 0);
    EXPECT_EQ(g.Type, GoodsType::Food);
    EXPECT_EQ(g.Name, "");
    for (const auto& band : g.PriceFluctuationRates) EXPECT_EQ(band.Min + band.MaX, 0);
    // A fixed list that is absent stays at five zeros; only a list that is present must have the
    // right length.
    EXPECT_EQ(c.ProjectProbabilityConfigs.at(0).LevelProbality, (std::array<std::int32_t, 5>{}));
    EXPECT_EQ(c.AreaConfigs.at(0).Type, AreaName::East);
    EXPECT_EQ(c.AreaConfigs.at(0).House_Reddegree, 0);
    EXPECT_EQ(EnumValue(c.InterActionConfigs.at(0).ActionType), 0);  // matches no action
    EXPECT_FALSE(c.InterActionConfigs.at(0).HasReward);
    EXPECT_TRUE(c.TriggerEventConfigs.at(0).Conditions.empty());
    EXPECT_TRUE(c.TriggerEventConfigs.at(0).FirstResults.Rewards.empty());
    EXPECT_EQ(c.ItemConfigs.at(0).Name, "");
    EXPECT_TRUE(c.EventConfigs.at(0).Results.empty());
    // Lists missing from the document altogether stay empty and raise no issue.
    EXPECT_TRUE(c.PersonConfigs.empty());
    EXPECT_TRUE(c.ReserchConfigs.empty());
}

TEST(ConfigLoader, UnknownKeysAreIgnoredAndResearchHasOneKey) {
    // Neither ResearchConfigs nor reserchConfigs matches the key that is read, ReserchConfigs.
    // Both are skipped without an issue, so a misspelled list shows up only as missing data.
    const auto loaded = ConfigLoader::ReadConfig(
        R"({"Comment":"x", "ResearchConfigs":[{"Id":1}], "reserchConfigs":[{"Id":2}],
            "TransportConfigs":[{"Id":3, "Speed":[1,2], "unlock":true}]})",
        "keys.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.Message();
    EXPECT_TRUE(loaded.Value.ReserchConfigs.empty());
    ASSERT_EQ(loaded.Value.TransportConfigs.size(), 1u);
    EXPECT_EQ(loaded.Value.TransportConfigs[0].Id, 3);
    EXPECT_FALSE(loaded.Value.TransportConfigs[0].Unlock);  // keys are case-sensitive
}

TEST(ConfigLoader, EnumerationsMayBeGivenByMemberName) {
    // The name gives the same member as its number 56 would, so hand-written documents can use
    // either form.
    const auto loaded = ConfigLoader::ReadConfig(R"({"ItemConfigs":[{"buffType":"Increase_GameTime"}]})", "x.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.Message();
    EXPECT_EQ(loaded.Value.ItemConfigs[0].buffType, BuffType::Increase_GameTime);
}

TEST(ConfigLoader, MalformedDocumentsNameFileEntryAndKey) {
    // Each document holds exactly one problem. An empty place means that the document as a whole
    // is at fault; otherwise the place is a path with indexes from 0. In the first row the parser
    // stops at column 26, the closing brace after the stray comma. The last row cuts a text of 18
    // characters to 12, and as each takes three bytes in UTF-8, a cut at an arbitrary byte could
    // split one.
    struct Case {
        const char* text;
        const char* where;
        const char* message;
    } cases[] = {
        {R"({"GoodsConfigs":[{"Id":1,}]})", "", "not a valid JSON document: parse error at line 1, column 26"},
        {"", "", "not a valid JSON document"},
        {R"([1,2])", "", "the document must be one JSON object, found a list"},
        {R"({"GoodsConfigs":{}})", "GoodsConfigs", "expected a list, found an object"},
        {R"({"GoodsConfigs":[3]})", "GoodsConfigs[0]", "expected an object, found 3"},
        {R"({"GoodsConfigs":[null]})", "GoodsConfigs[0]", "the entry is null"},
        {R"({"GoodsConfigs":[{},{"Price":"12"}]})", "GoodsConfigs[1].Price", "expected a whole number, found the text \"12\""},
        {R"({"GoodsConfigs":[{"Price":1.5}]})", "GoodsConfigs[0].Price", "1.5 is not a 32-bit whole number"},
        {R"({"GoodsConfigs":[{"Price":3000000000}]})", "GoodsConfigs[0].Price", "3000000000 is not a 32-bit whole number"},
        {R"({"SettleConfigs":[{"TargetCash":1e30}]})", "SettleConfigs[0].TargetCash", "is not a 64-bit whole number"},
        {R"({"TransportConfigs":[{"Unlock":1}]})", "TransportConfigs[0].Unlock", "expected true or false, found 1"},
        {R"({"GoodsConfigs":[{"Name":7}]})", "GoodsConfigs[0].Name", "expected a text, found 7"},
        {R"({"AreaConfigs":[{"Type":8}]})", "AreaConfigs[0].Type", "8 is not a value of AreaName (0 to 7)"},
        {R"({"InterActionConfigs":[{"ActionType":0}]})", "InterActionConfigs[0].ActionType", "0 is not a value of ActionType (1 to 5)"},
        {R"({"ItemConfigs":[{"buffType":"Increase_Luck"}]})", "ItemConfigs[0].buffType", "\"Increase_Luck\" names no BuffType member"},
        {R"({"EventConfigs":[{"AreaList":[0,"x"]}]})", "EventConfigs[0].AreaList[1]", "\"x\" names no AreaName member"},
        {R"({"GoodsConfigs":[{"PriceFluctuationRates":[{},{}]}]})", "GoodsConfigs[0].PriceFluctuationRates", "expected a list of 5 entries, found 2"},
        {R"({"GoodsConfigs":[{"PriceFluctuationRates":[{},{"MaX":"a"},{},{},{}]}]})", "GoodsConfigs[0].PriceFluctuationRates[1].MaX", "expected a whole number"},
        {R"({"TriggerEventConfigs":[{"SecondResults":{"Rewards":[{"Type":13}]}}]})", "TriggerEventConfigs[0].SecondResults.Rewards[0].Type", "13 is not a value of RewardType (0 to 12)"},
        {R"({"RumorConfigs":[{"RumorText":"one line"}]})", "RumorConfigs[0].RumorText", "expected a list, found the text \"one line\""},
        // A long text is shortened between characters, never inside one.
        {R"({"GoodsConfigs":[{"Price":"运动鞋运动鞋运动鞋运动鞋运动鞋运动鞋"}]})", "GoodsConfigs[0].Price",
         "found the text \"运动鞋运动鞋运动鞋运动鞋...\""},
    };
    for (const auto& c : cases) {
        // Adds the document text to any failure inside the loop, since the rows have no names.
        SCOPED_TRACE(c.text);
        const auto loaded = ConfigLoader::ReadConfig(c.text, "Bad.json");
        // Exactly one issue also shows that an error is not reported again by the enclosing list
        // or object, and it makes reading the first element below valid.
        ASSERT_EQ(loaded.Issues.size(), 1u) << loaded.Message();
        EXPECT_EQ(loaded.Issues[0].File, "Bad.json");
        EXPECT_EQ(loaded.Issues[0].Where, c.where);
        // Only part of the message is compared, which leaves the wording of the JSON library's own
        // parse errors free to vary.
        EXPECT_THAT(loaded.Issues[0].Message, HasSubstr(c.message));
        EXPECT_THAT(loaded.Message(), HasSubstr("Bad.json: "));
    }
}

TEST(ConfigLoader, ReportsEveryProblemAndKeepsTheRest) {
    // The errors sit in two lists and three entries, with sound values beside them, so stopping at
    // the first error or dropping a bad entry would show.
    const auto loaded = ConfigLoader::ReadConfig(
        R"({"GoodsConfigs":[{"Id":0,"Price":"a"},{"Id":1,"Price":5,"Type":99}], "TransportConfigs":[{"Id":"x","CostDay":3}]})",
        "Config.json");
    ASSERT_EQ(loaded.Issues.size(), 3u);
    // The whole text is compared to fix the order, which is that of the document, and the line
    // breaks, which stand between issues but not after the last.
    EXPECT_EQ(loaded.Message(),
              "Config.json: GoodsConfigs[0].Price: expected a whole number, found the text \"a\"\n"
              "Config.json: GoodsConfigs[1].Type: 99 is not a value of GoodsType (0 to 8)\n"
              "Config.json: TransportConfigs[0].Id: expected a whole number, found the text \"x\"");
    // The sound values are kept, and a bad entry keeps its position.
    ASSERT_EQ(loaded.Value.GoodsConfigs.size(), 2u);
    // The bad Type in the same entry did not stop its Price from being stored.
    EXPECT_EQ(loaded.Value.GoodsConfigs[1].Price, 5);
    EXPECT_EQ(loaded.Value.TransportConfigs[0].CostDay, 3);

    std::string many = R"({"GoodsConfigs":[)";
    // The comma goes before each entry but the first, which keeps the document valid JSON and
    // leaves only the 25 bad prices to report.
    for (int i = 0; i < 25; ++i) many += std::string(i ? "," : "") + R"({"Price":"?"})";
    const auto flood = ConfigLoader::ReadConfig(many + "]}", "Config.json");
    // The limit applies to the printed message, not to the list: all 25 issues are kept, while the
    // text shows 20 and sums up the other 5.
    EXPECT_EQ(flood.Issues.size(), 25u);
    EXPECT_THAT(flood.Message(), HasSubstr("\n... and 5 more problems"));
}

TEST(ConfigLoader, MissingOrBrokenFilesThrowNamingTheFile) {
    const auto missing = std::filesystem::path(VELTRANE_TEST_DATA) / "config" / "NoSuchFile.json";
    // The plain form does not throw for a missing file; it returns one issue, so a caller has to
    // look at the issues before using the value.
    const auto loaded = ConfigLoader::LoadConfig(missing);
    ASSERT_EQ(loaded.Issues.size(), 1u);
    EXPECT_THAT(loaded.Message(), HasSubstr(missing.string() + ": cannot read the file"));
    // Written as a try block because EXPECT_THROW alone would not look at the message, which has
    // to name the file.
    try {
        ConfigLoader::LoadConfigOrThrow(missing);
        // FAIL records the failure and returns from the test, so a load that wrongly succeeds
        // cannot pass unnoticed.
        FAIL() << "a missing document loaded";
    } catch (const PlainError& e) {
        EXPECT_THAT(e.what(), HasSubstr("NoSuchFile.json"));
    }
    EXPECT_THROW(ConfigLoader::LoadNameConfigOrThrow(missing), PlainError);
}

TEST(ConfigLoader, NameDocumentLoads) {
    const auto names = ConfigLoader::LoadNameConfigOrThrow(kFixture.parent_path() / "NameConfig.json");
    EXPECT_EQ(names.NameList, (std::vector<std::string>{"陈大发", "林小雨", "赵有钱"}));
    // List elements are checked one at a time: the sound first name raises nothing and the number
    // at index 1 is the only issue.
    const auto bad = ConfigLoader::ReadNameConfig(R"({"NameList":["a",2]})", "NameConfig.json");
    ASSERT_EQ(bad.Issues.size(), 1u);
    EXPECT_EQ(bad.Issues[0].Text(), "NameConfig.json: NameList[1]: expected a text, found 2");
}

// Writing walks the same field lists as reading: what is written reads back to the same document.
TEST(ConfigJson, WriteReadsBackToTheSameDocument) {
    const Config original = ConfigLoader::LoadConfigOrThrow(kFixture);
    const auto written = ConfigJson::Write(original);
    // The written form goes through text and the normal loader, so quoting and number formatting
    // are tested along with the field lists.
    const auto reread = ConfigLoader::ReadConfig(written.dump(), "written");
    ASSERT_TRUE(reread.Ok()) << reread.Message();
    // Comparing the written forms covers each field the writer knows. A field left out of its list
    // would be absent from both sides, which is why two records are also compared with literal
    // texts below.
    EXPECT_EQ(ConfigJson::Write(reread.Value), written);

    // Field order and integer enumerations, as the saved records keep them.
    PersonConfig p;
    p.Id = 10;
    p.Name = "张三";
    // Unset fields are written too, as 0 or an empty text, so a record has the same keys whatever
    // it holds.
    EXPECT_EQ(ConfigJson::Write(p).dump(),
              R"({"Id":10,"Name":"张三","SpritePath":"","MinMind":0,"MaxMind":0,"MinWillPower":0,"MaxWillPower":0,)"
              R"("MinManagement":0,"MaxManagement":0,"Position":"","Salary":0})");
    SettlementConfig s{SettleType::PerstigeLive, 3, "xx"};
    // PerstigeLive is written as 5, not by name, so renumbering the enumeration would change what
    // existing records mean.
    EXPECT_EQ(ConfigJson::Write(s).dump(), R"({"Type":5,"TargetNum":3,"Text":"xx"})");
}

}  // namespace

namespace {

// What the tree's reader makes of a document: the records (as written back) and the issues.
struct TreeRead {
    // The ordered form keeps keys in the order they were written, so a comparison also notices
    // fields in a different order.
    nlohmann::ordered_json written;
    std::size_t issues = 0;
};
// Runs the tree reader by itself, without the loader, to give the last test an independent answer
// to compare with.
TreeRead ReadThroughTree(const std::string& text) {
    Config config;
    std::vector<ConfigIssue> issues;
    // With exceptions turned off, a syntax error comes back as a discarded value, which must be
    // tested before the document is used.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    // A document that cannot be walked counts as one issue, matching the single issue the loader
    // reports for the same text.
    if (doc.is_discarded() || !doc.is_object()) return {{}, 1};
    ConfigJson::Read(doc, config, issues, "x.json");
    return {ConfigJson::Write(config), issues.size()};
}

}  // namespace

// A sound document is read straight from its text, to exactly the records the tree's reader makes; a
// document with anything to report is left to the tree, which says what is wrong.
TEST(ConfigJson, TheTextReaderReadsWhatTheTreeReadsOrGivesUp) {
    // Binary mode keeps the bytes unchanged on each platform. If the file cannot be opened the
    // text stays empty, which is not a valid document, so the first row fails instead of passing
    // quietly.
    std::ifstream in(std::filesystem::path(VELTRANE_SOURCE_ASSETS) / "config" / "Config.json", std::ios::binary);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    struct Case {
        std::string name, text;
        // False means that the direct reader must decline, not that the document is bad. With a
        // repeated key, for example, the JSON library keeps the last value, so Id 1 followed by Id
        // 2 reaches the tree as a plain 2.
        bool direct;  // read straight from the text
    };
    const std::vector<Case> cases = {
        {"the shipped document", shipped.str(), true},
        {"null and absent keys, unknown keys", R"({"ItemConfigs":[{"Name":null,"Comment":{"a":[1,{}]}}],"x":[]})", true},
        {"enumerations by value and by name", R"({"ItemConfigs":[{"buffType":3},{"buffType":"Increase_GameTime"}]})", true},
        {"escapes in texts and keys", R"({"RumorConfigs":[{"RumorText":["a\"b\u4e2d"], "\u0049D":1}]})", true},
        {"beyond 32 bits", R"({"PrestigeConfigs":[{"TargetCash":10000000000}]})", true},
        {"a whole number written with a fraction", R"({"GoodsConfigs":[{"Id":3.0}]})", false},
        {"out of range", R"({"GoodsConfigs":[{"Id":3000000000}]})", false},
        {"a null entry", R"({"GoodsConfigs":[null]})", false},
        {"a repeated key", R"({"GoodsConfigs":[{"Id":1,"Id":2}]})", false},
        {"a fixed list of the wrong length", R"({"ProjectProbabilityConfigs":[{"LevelProbality":[1,2]}]})", false},
        {"no such member", R"({"ItemConfigs":[{"buffType":"Nothing"}]})", false},
        {"a syntax error", R"({"GoodsConfigs":[{"Id":1}])", false},
        {"not an object", R"([1])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each row, so nothing read from an earlier document can hide a missing
        // value.
        Config direct;
        // Declining too often is a failure as well: the loader would still give correct answers
        // through the tree, so only this check shows that the direct path is really taken.
        ASSERT_EQ(ConfigJson::ReadText(c.text, direct), c.direct);
        const TreeRead tree = ReadThroughTree(c.text);
        // The direct record is compared only when its reader accepted the text; after it gives up,
        // the contents are not to be relied on.
        if (c.direct) {
            EXPECT_EQ(tree.issues, 0u);
            EXPECT_EQ(ConfigJson::Write(direct), tree.written);
        }
        // The loader's answer is the tree's, whichever reader did the work.
        const auto loaded = ConfigLoader::ReadConfig(c.text, "x.json");
        // Equal counts show that falling back loses no issue and adds none of its own.
        EXPECT_EQ(loaded.Issues.size(), tree.issues);
        // Also covers rows that the direct reader declined but the tree accepts, where the loader
        // must return the tree's records and not a half-filled direct result.
        if (tree.issues == 0) {
            EXPECT_EQ(ConfigJson::Write(loaded.Value), tree.written);
        }
    }
}
