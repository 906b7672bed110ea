// The content's texts in the current language: markers, the records switching language, the saved
// copies that stay Chinese and show in English, and a companion that is missing, broken or incomplete.
#include "data/ContentText.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "business/ProjectManager.h"
#include "business/SettleManager.h"
#include "core/Singleton.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/UserData.h"
#include "game/GameSetup.h"
#include "game/Language.h"
#include "people/InviteManager.h"

namespace {

const std::filesystem::path kEnglish = std::filesystem::path(VELTRANE_TEST_DATA) / "content" / "english";

struct LangGuard {
    Lang was = Text::Current();
    ~LangGuard() { Text::SetCurrent(was); }
};

// ---- markers -------------------------------------------------------------------------------------------------

struct MarkerCase {
    Lang lang;
    const char* text;
    const char* marker;
    const char* with;
    const char* filled;
};

TEST(ContentMarkerTest, ChineseFillsEveryOccurrenceEnglishOnlyWholeWords) {
    const MarkerCase cases[] = {
        // Chinese: every occurrence, as the content was written (an "x" inside "xx" too)
        {Lang::Zh, "xx笑了，关系+z。", "xx", "张伟", "张伟笑了，关系+z。"},
        {Lang::Zh, "损失x元", "x", "300", "损失300元"},
        {Lang::Zh, "xx和xx", "xx", "李", "李和李"},
        {Lang::Zh, "xx元", "x", "5", "55元"},
        {Lang::Zh, "next", "x", "5", "ne5t"},
        // English: only a marker standing as a word of its own
        {Lang::En, "xx smiles at you.", "xx", "Zhang Wei", "Zhang Wei smiles at you."},
        {Lang::En, "xx's brick phone rings.", "xx", "Li Ning", "Li Ning's brick phone rings."},
        {Lang::En, "The next box costs ¥x.", "x", "300", "The next box costs ¥300."},
        {Lang::En, "x", "x", "1", "1"},
        {Lang::En, "xx", "x", "1", "xx"},
        {Lang::En, "x2 and 2x", "x", "1", "x2 and 2x"},
        {Lang::En, "Relationship +z.", "z", "[color=#c9ff6b]5[/color]", "Relationship +[color=#c9ff6b]5[/color]."},
        {Lang::En, "(z) zoo z", "z", "9", "(9) zoo 9"},
        {Lang::En, "n7 and n77", "n7", "A", "A and n77"},
        {Lang::En, "X marks x", "x", "1", "X marks 1"},
        {Lang::En, "x x", "x", "x y", "x y x y"},  // what is put in is not searched again
        {Lang::En, "xx gives you the yy.", "yy", "Old Radio", "xx gives you the Old Radio."},
        {Lang::En, "nothing here", "", "1", "nothing here"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentText::ReplaceMarker(c.text, c.marker, c.with, c.lang), c.filled)
            << (c.lang == Lang::En ? "en" : "zh") << " \"" << c.text << "\" " << c.marker;
}

TEST(ContentMarkerTest, AmountsAreGroupedInEnglishOnly) {
    EXPECT_EQ(ContentText::Amount(12500, Lang::Zh), "12500");
    EXPECT_EQ(ContentText::Amount(12500, Lang::En), "12,500");
    EXPECT_EQ(ContentText::Amount(1250000, Lang::En), "1,250,000");
    EXPECT_EQ(ContentText::Amount(999, Lang::En), "999");
    EXPECT_EQ(ContentText::Amount(-30000, Lang::En), "-30,000");
    EXPECT_EQ(ContentText::Amount(0, Lang::En), "0");
}

TEST(ContentMarkerTest, TheCurrentLanguageDecidesByDefault) {
    LangGuard guard;
    Text::SetCurrent(Lang::Zh);
    EXPECT_EQ(ContentText::ReplaceMarker("box x", "x", "1"), "bo1 1");
    Text::SetCurrent(Lang::En);
    EXPECT_EQ(ContentText::ReplaceMarker("box x", "x", "1"), "box 1");
}

// ---- the records in two languages ----------------------------------------------------------------------------

class ContentLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Text::SetCurrent(Lang::Zh);
        ConfigManager::UseConfigFile(kEnglish / "Config.json");
        ConfigManager::UseNameConfigFile(kEnglish / "NameConfig.json");
    }
    void TearDown() override { Singletons::ResetAll(); }
    LangGuard lang_;
};

TEST_F(ContentLanguageTest, UseSwitchesTheLoadedRecordsAndTextsWithoutEnglishStayChinese) {
    const auto& person = ConfigManager::GetPersonConfig(1);
    EXPECT_EQ(person.Name, "赵立根");
    GameLanguage::Use(Lang::En);
    EXPECT_EQ(person.Name, "Zhao Ligen");
    EXPECT_EQ(person.Position, "售货员");                                // no English: its Chinese
    EXPECT_EQ(ConfigManager::GetGoodsConfig(0).Describe, "东北的新米。");  // stale English: not used
    EXPECT_EQ(ConfigManager::GetRumorConfig(100).RumorText.at(1), "He often goes to the market.");
    EXPECT_EQ(ConfigManager::GetInviteConfig(InviteType::Net).Name, "Online Hiring");
    EXPECT_EQ(ConfigManager::Instance().config.InviteConfigs.at(0).Name, "Job Advert");
    GameLanguage::Use(Lang::Zh);
    EXPECT_EQ(person.Name, "赵立根");
    EXPECT_EQ(ConfigManager::GetInviteConfig(InviteType::Advitise).Name, "发广告");
}

TEST_F(ContentLanguageTest, AConfigurationLoadedLaterTakesTheLanguageInUse) {
    Singletons::ResetAll();
    Text::SetCurrent(Lang::En);
    ConfigManager::UseConfigFile(kEnglish / "Config.json");
    EXPECT_EQ(ConfigManager::GetLegendPersonConfig(100)->Position, "Factory Director");
}

TEST_F(ContentLanguageTest, SavedCopiesKeepTheChineseWhileTheGameShowsEnglish) {
    GameLanguage::Use(Lang::En);
    const InviteData invite = DataController::NewInviteData();
    EXPECT_EQ(invite.PersonConfigs.at(0).Name, "赵立根");
    const SettleData run = DataController::NewSettleData();
    EXPECT_EQ(run.SettlementConfigs.at(0).Text, "年，你结识了第一位传奇朋友xx。");
    EXPECT_EQ(InviteManager::MakePerson(*ConfigManager::GetLegendPersonConfig(100)).Name, "欧阳雪樵");
    EXPECT_EQ(InviteManager::MakePerson(1).Name, "赵立根");
    EXPECT_EQ(ProjectManager::MakeProject(ConfigManager::GetProjectConfig(5)).Name, "街角早餐铺");
    EXPECT_EQ(ConfigManager::ZhCopy(ConfigManager::GetRumorConfig(100)).RumorText.at(0), "听说有人在咖啡馆见过他。");
    // and shown in English
    EXPECT_EQ(ContentText::Show("欧阳雪樵"), "Ouyang Xueqiao");
    EXPECT_EQ(ContentText::Show("街角早餐铺"), "Corner Breakfast Stall");
    EXPECT_EQ(ContentText::Show("1999年，你结识了第一位传奇朋友欧阳雪樵。"), "1999: You made your first legend friend, Ouyang Xueqiao.");
    EXPECT_EQ(ContentText::Show("2001年，你的现金第一次突破一万元。"), "2001: Your cash topped ¥10,000 for the first time.");
    EXPECT_EQ(ContentText::Show("资金周转不灵，损失现金12500元"), "Cash flow ran dry: you lost ¥12,500.");
    EXPECT_EQ(ContentText::Show("资金周转不灵，损失现金300元"), "Cash flow ran dry: you lost ¥300.");
    EXPECT_EQ(ContentText::Show("李建华"), "Li Jianhua");
    EXPECT_EQ(ContentText::Show("赵红梅"), "赵红梅");  // a name without English
    EXPECT_EQ(ContentText::Show("小明"), "小明");      // a name the player typed
    EXPECT_EQ(ContentText::Show("1999年，你在街上走。"), "1999年，你在街上走。");
}

TEST_F(ContentLanguageTest, TheChronicleOfAGamePlayedInEnglishIsSavedInChinese) {
    GameLanguage::Use(Lang::En);
    auto& data = DataController::inst();
    data.Start();  // the records of a new game, made while the game speaks English
    GameSetup::RunStep("SettleManager");
    UserData user = data.getUserData();
    user.CurrentTime = Time(1998, 3, 1);
    data.setUserData(user);
    auto& settle = SettleManager::Instance();
    settle.AddSettleText(SettleType::Friend, 1, 100);
    settle.SaveData();
    const auto saved = data.GetSettleData();
    ASSERT_EQ(saved.SettleText.size(), 1u);
    EXPECT_EQ(saved.SettleText[0], "1998年，你结识了第一位传奇朋友欧阳雪樵。");
    EXPECT_EQ(saved.SettlementConfigs.at(0).Text, "年，你的现金第一次突破一万元。");
    EXPECT_EQ(ContentText::Show(saved.SettleText[0]), "1998: You made your first legend friend, Ouyang Xueqiao.");
}

TEST_F(ContentLanguageTest, AMissingOrBrokenCompanionLeavesTheGameInChinese) {
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane-companion-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(kEnglish / "Config.json", dir / "Config.json", std::filesystem::copy_options::overwrite_existing);
    Text::SetCurrent(Lang::En);
    ConfigManager::UseConfigFile(dir / "Config.json");  // no companion
    EXPECT_EQ(ConfigManager::GetPersonConfig(1).Name, "赵立根");
    std::ofstream(dir / "Config.en.json") << "{\"PersonConfigs/1/Name\": {\"zh\": ";
    ConfigManager::UseConfigFile(dir / "Config.json");  // not JSON
    EXPECT_EQ(ConfigManager::GetPersonConfig(1).Name, "赵立根");
    std::ofstream(dir / "Config.en.json") << R"({"PersonConfigs/1/Name": {"zh": "赵立根", "en": "Zhao Ligen"},
                                                 "PersonConfigs/1/Position": "Shop Assistant"})";
    ConfigManager::UseConfigFile(dir / "Config.json");  // one entry broken: the rest is used
    EXPECT_EQ(ConfigManager::GetPersonConfig(1).Name, "Zhao Ligen");
    EXPECT_EQ(ConfigManager::GetPersonConfig(1).Position, "售货员");
    std::filesystem::remove_all(dir);
}

}  // namespace
