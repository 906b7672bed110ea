// The content's English: the shipped companions cover every text, switching languages rewrites the loaded
// records and back exactly, and the checker names each way a companion can go wrong.
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/Text.h"
#include "core/TextPairs.h"
#include "data/ConfigChecker.h"
#include "data/ConfigLoader.h"
#include "data/ConfigManager.h"
#include "data/ConfigTexts.h"
#include "data/ContentText.h"

namespace {

using ::testing::HasSubstr;

const std::filesystem::path kAssets = std::filesystem::path(VELTRANE_SOURCE_ASSETS);
// The tests below quote ids and texts from these files, so a change there has to be matched in the
// expected messages.
const std::filesystem::path kBroken = std::filesystem::path(VELTRANE_TEST_DATA) / "content" / "english";

// Puts back the language that was current when it was built. The destructor also runs when an
// ASSERT leaves a test early, so a switch to English does not leak into the next test.
struct LangGuard {
    Lang was = Text::Current();
    ~LangGuard() { Text::SetCurrent(was); }
};

using Texts = std::vector<std::pair<std::string, std::string>>;

// Copies the paths and texts in the order ForEach hands them out. The result is a snapshot that a
// later language switch leaves alone, and comparing two of them checks paths, texts and order in
// one go.
Texts TextsOf(const Config& config) {
    Texts texts;
    ConfigTexts::ForEach(config, [&](const std::string& path, const std::string& text) { texts.emplace_back(path, text); });
    return texts;
}

std::string Lines(const std::vector<ConfigIssue>& issues) {
    std::string text;
    for (const auto& issue : issues) text += issue.Text() + "\n";
    return text;
}

// Resets the singletons on both sides of a test, so that state kept in them does not carry over.
// The member lang_ is destroyed after TearDown has run.
class ShippedEnglishTest : public ::testing::Test {
protected:
    void SetUp() override { Singletons::ResetAll(); }
    void TearDown() override { Singletons::ResetAll(); }
    LangGuard lang_;
};

TEST_F(ShippedEnglishTest, InEnglishNoConfigurationTextKeepsChinese) {
    Text::SetCurrent(Lang::En);
    std::size_t texts = 0;
    for (const auto& [path, text] : TextsOf(ConfigManager::Instance().config)) {
        ++texts;
        EXPECT_FALSE(TextPairs::HasChinese(text)) << path << ": " << text;
    }
    // Guards against a hollow pass: with no texts the loop above would check nothing and succeed.
    EXPECT_GT(texts, 2000u);
}

TEST_F(ShippedEnglishTest, SwitchingBackToChineseRestoresEveryTextWhereItWas) {
    const Texts document = TextsOf(ConfigLoader::LoadConfigOrThrow(kAssets / "config" / "Config.json"));
    const auto& config = ConfigManager::Instance().config;
    // The address is kept across both switches. The records have to be rewritten in place, because
    // a reference held into them would be left dangling if the rows were rebuilt elsewhere.
    const std::string* name = &config.GoodsConfigs.at(0).Name;
    const std::string chinese = *name;

    ConfigManager::ApplyLanguage(Lang::En);
    EXPECT_EQ(&config.GoodsConfigs.at(0).Name, name);
    EXPECT_NE(*name, chinese);
    EXPECT_NE(TextsOf(config), document);

    ConfigManager::ApplyLanguage(Lang::Zh);
    EXPECT_EQ(*name, chinese);
    EXPECT_EQ(TextsOf(config), document);
}

TEST_F(ShippedEnglishTest, StoredChineseCopiesShowInEnglish) {
    const Config document = ConfigLoader::LoadConfigOrThrow(kAssets / "config" / "Config.json");
    const auto english = ConfigTexts::LoadCompanion(kAssets / "config" / "Config.en.json").Value;
    // The path has to exist in the companion, since the result of Find is dereferenced at once.
    const auto en = [&](const std::string& path) { return english.Find(path)->En; };
    const auto& person = document.PersonConfigs.front();
    const auto& project = document.ProjectConfigs.front();
    const auto& legend = document.LegendPersonConfigs.front();
    const auto line = std::find_if(document.SettlementConfigs.begin(), document.SettlementConfigs.end(),
                                   [](const SettlementConfig& s) { return s.Type == SettleType::Friend; });
    ASSERT_NE(line, document.SettlementConfigs.end());
    // Composes a stored line from a year, a Chinese settlement line and a legend person's name in
    // place of xx. Show has to turn both the line and the name inside it into English and leave
    // the year as it is.
    const std::string stored = "1998" + ContentText::ReplaceMarker(line->Text, "xx", legend.Name, Lang::Zh);
    // Settlement lines are keyed by their position in the list, while persons and projects go by
    // Id: a line found third gives SettlementConfigs/2/Text.
    const std::string lineKey = "SettlementConfigs/" + std::to_string(line - document.SettlementConfigs.begin()) + "/Text";
    const std::string legendEn = en("LegendPersonConfigs/" + std::to_string(legend.Id) + "/Name");

    Text::SetCurrent(Lang::En);
    EXPECT_EQ(ContentText::Show(person.Name), en("PersonConfigs/" + std::to_string(person.Id) + "/Name"));
    EXPECT_EQ(ContentText::Show(person.Position), en("PersonConfigs/" + std::to_string(person.Id) + "/Position"));
    EXPECT_EQ(ContentText::Show(project.Name), en("ProjectConfigs/" + std::to_string(project.Id) + "/Name"));
    EXPECT_EQ(ContentText::Show("李建华"), "Li Jianhua");  // a random name
    const std::string shown = ContentText::Show(stored);
    EXPECT_EQ(shown, "1998" + ContentText::ReplaceMarker(en(lineKey), "xx", legendEn));
    EXPECT_THAT(shown, HasSubstr("1998: "));
    EXPECT_FALSE(TextPairs::HasChinese(shown)) << shown;

    Text::SetCurrent(Lang::Zh);
    EXPECT_EQ(ContentText::Show(stored), stored);
    EXPECT_EQ(ContentText::Show(person.Name), person.Name);
}

// ---- the checker on a broken companion ---------------------------------------------------------------------

TEST(ContentEnglishCheckTest, EachBrokenEntryOfTheCompanionIsNamed) {
    const Config config = ConfigLoader::LoadConfigOrThrow(kBroken / "Config.json");
    const auto english = ConfigTexts::LoadCompanion(kBroken / "Config.en.json");
    // Reading the companion must give no issue of its own, so that the ones counted below come
    // from CheckEnglish alone.
    ASSERT_TRUE(english.Issues.empty()) << Lines(english.Issues);
    const std::string lines = Lines(ConfigChecker::CheckEnglish(config, english.Value, "Config.en.json"));
    EXPECT_THAT(lines, HasSubstr("Config.en.json: PersonConfigs/1/Position: has no English for \"售货员\""));
    EXPECT_THAT(lines, HasSubstr("GoodsConfigs/0/Describe: is stale: the Chinese is now \"东北的新米。\""));
    // The Chinese has the fields xx and z, the English just xx; the message lists both sides,
    // which shows that z was lost.
    EXPECT_THAT(lines, HasSubstr("InterActionConfigs/1/Text: fields differ: Chinese xx z / English xx"));
    EXPECT_THAT(lines, HasSubstr("InterActionConfigs/2/Text: Chinese left in the English"));
    EXPECT_THAT(lines, HasSubstr("ItemConfigs/9/Name: has no text behind it in the document"));
    // and nothing about the sound entries
    for (const char* sound : {"GoodsConfigs/0/Name", "PersonConfigs/1/Name", "SettlementConfigs/0", "RumorConfigs",
                              "InviteConfigs", "LegendPersonConfigs"})
        EXPECT_THAT(lines, ::testing::Not(HasSubstr(sound))) << lines;
    // Five faults are expected and each takes one line, so a sixth issue that the checks above do
    // not look for still fails here.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5) << lines;

    const NameConfig names = ConfigLoader::LoadNameConfigOrThrow(kBroken / "NameConfig.json");
    const auto namesEnglish = ConfigTexts::LoadCompanion(kBroken / "NameConfig.en.json").Value;
    // Names are keyed by position from 0, so NameList/1 is the second name. The exact comparison
    // also shows that the other names raise nothing.
    EXPECT_EQ(Lines(ConfigChecker::CheckEnglish(names, namesEnglish, "NameConfig.en.json")),
              "NameConfig.en.json: NameList/1: has no English for \"赵红梅\"\n");
}

TEST(ContentEnglishCheckTest, ACompanionThatIsMissingOrNoJsonIsOneProblem) {
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane-english-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(kBroken / "Config.json", dir / "Config.json", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kBroken / "NameConfig.json", dir / "NameConfig.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kBroken / "NameConfig.en.json", dir / "NameConfig.en.json",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_THAT(Lines(ConfigChecker::CheckFiles(dir / "Config.json", dir / "NameConfig.json", std::nullopt)),
                HasSubstr("Config.en.json: is missing: the document's texts have no English"));
    // The text stops after the colon, so parsing fails and the whole companion gives a single
    // issue.
    const auto broken = ConfigTexts::ReadCompanion("{\"GoodsConfigs/0/Name\": ", "Config.en.json");
    ASSERT_EQ(broken.Issues.size(), 1u);
    EXPECT_THAT(broken.Issues[0].Text(), HasSubstr("Config.en.json: not a valid JSON document"));
    std::filesystem::remove_all(dir);
}

TEST(ContentEnglishCheckTest, EntriesOfTheWrongShapeAreNamedAndTheRestIsKept) {
    struct Case {
        const char* text;
        const char* problems;  // one per line
        std::size_t kept;
    };
    // A bad entry costs one issue and is dropped while its neighbours stay: in the first case "a"
    // lacks "en", so one problem is named and "b" alone is kept. An additional key such as "note"
    // is accepted, a top level that is no object gives one issue for the whole text, and a
    // repeated key gives none.
    const Case cases[] = {
        {R"({"a": {"zh": "大米"}, "b": {"zh": "米", "en": "Rice"}})", "x.json: a: must be {\"zh\": text, \"en\": text}\n", 1},
        {R"({"a": "Rice", "b": {"zh": "米", "en": "Rice", "note": "the grain"}})",
         "x.json: a: must be {\"zh\": text, \"en\": text}\n", 1},
        {R"({"a": {"zh": 3, "en": "Rice"}, "b": [1, 2], "c": {"zh": ["米"], "en": "Rice"}})",
         "x.json: a: must be {\"zh\": text, \"en\": text}\nx.json: b: must be {\"zh\": text, \"en\": text}\n"
         "x.json: c: must be {\"zh\": text, \"en\": text}\n",
         0},
        {R"(["a"])", "x.json: must be one JSON object of path → {\"zh\", \"en\"}\n", 0},
        {R"({"a": {"zh": "米", "en": "Rice"}, "a": {"zh": "米", "en": "Rice grain"}})", "", 1},
        {"{}", "", 0},
    };
    for (const auto& c : cases) {
        const auto read = ConfigTexts::ReadCompanion(c.text, "x.json");
        EXPECT_EQ(Lines(read.Issues), c.problems) << c.text;
        EXPECT_EQ(read.Value.Entries.size(), c.kept) << c.text;
    }
    // Of two entries under the same key the later one wins, which the count of 1 above cannot
    // show.
    EXPECT_EQ(ConfigTexts::ReadCompanion(R"({"a": {"zh": "米", "en": "Rice"}, "a": {"zh": "米", "en": "Rice grain"}})", "x")
                  .Value.Find("a")
                  ->En,
              "Rice grain");
}

}  // namespace
