// The UI package's texts and the text table that holds their English (assets/text/package.json): every
// Chinese text of the package has its entry with the same Chinese, and a component is built in the
// interface language of the moment.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Singleton.h"
#include "core/Text.h"
#include "core/TextPairs.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/GTextInput.h"
#include "ui/GTween.h"
#include "ui/UIObjectFactory.h"
#include "ui/UIPackage.h"

namespace {

struct LangGuard {
    Lang was = Text::Current();
    ~LangGuard() { Text::SetCurrent(was); }
};

class PackageTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UIPackage::AddPackage("VeltranePackage");
        UIPackage::AddPackage("RulesFit");
    }
    void SetUp() override {
        Singletons::ResetAll();
        UIObjectFactory::ClearExtensions();
        VeltranePackageBinder::BindAll();
        RulesFitBinder::BindAll();
    }
    void TearDown() override {
        GTween::KillAll();
        Singletons::ResetAll();
    }
    LangGuard guard;
};

struct PackageText {
    std::string value, where;
};

// Every text attribute of every component as read (inherited ones under their base's ids), by id.
void AddTexts(const PackageDef& pkg, std::map<std::string, PackageText>& out) {
    auto add = [&](const Attrs& values, const Attrs& ids, const std::string& where) {
        for (const auto& [attr, id] : ids.Items())
            if (const std::string* v = values.Find(attr)) out.emplace(id, PackageText{*v, where + " " + attr});
    };
    for (const auto& name : pkg.order) {
        const ComponentDef* def = pkg.Find(name);
        add(def->attrs, def->textIds, def->file);
        for (const ChildDef& c : def->children) {
            const std::string where = def->file + ":" + std::to_string(c.line) + " " + c.name;
            add(c.attrs, c.textIds, where);
            for (const GearDef& g : c.gears) add(g.props, g.textIds, where + " <on c=\"" + g.controller + "\">");
        }
    }
}

using TableEntries = std::map<std::string, std::string>;  // id -> its Chinese in the table

// Where the package's Chinese texts and the table part company: a text with no entry, an entry whose
// Chinese is not the package's any more, an entry no text has.
std::vector<std::string> OutOfStep(const std::map<std::string, PackageText>& texts, const TableEntries& table) {
    std::vector<std::string> out;
    for (const auto& [id, t] : texts) {
        if (!TextPairs::HasChinese(t.value)) continue;
        const auto entry = table.find(id);
        if (entry == table.end())
            out.push_back(t.where + ": \"" + t.value + "\" has no entry " + id +
                          " in assets/text/package.json (tools/uitext/package_texts.py --write adds it; then write its English)");
        else if (entry->second != t.value)
            out.push_back(t.where + ": the package now reads \"" + t.value + "\" but " + id + " in package.json has \"" + entry->second +
                          "\": its English needs a look (package_texts.py --write updates the Chinese)");
    }
    for (const auto& [id, zh] : table)
        if (!texts.count(id)) out.push_back(id + " in package.json names no text of the package any more");
    return out;
}

}  // namespace

TEST_F(PackageTexts, EveryChineseTextOfThePackageHasItsEntryAndNoEntryIsStale) {
    std::map<std::string, PackageText> texts;
    for (const auto& p : UIPackage::Packages()) {
        for (const auto& name : p->Def().order) (void)p->Find(name);
        AddTexts(p->Def(), texts);
    }
    TableEntries table;
    for (const auto& e : Text::Entries())
        if (e.table == "package.json") table.emplace(e.id, e.zh);
    for (const auto& problem : OutOfStep(texts, table)) ADD_FAILURE() << problem;
    EXPECT_GT(std::count_if(texts.begin(), texts.end(), [](const auto& t) { return TextPairs::HasChinese(t.second.value); }), 800);
    EXPECT_GT(table.size(), 800u);
}

// A designer's edits the check must catch, on a package of one component.
TEST_F(PackageTexts, TheCheckNamesATextWithNoEntryAChangedOneAndAStaleEntry) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("PackageTexts_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "package.xml") << R"(<package name="Tiny" id="tiny01"/>)";
    std::ofstream(dir / "Card.xml") << R"(<component size="200,100">
  <controller name="c1" pages="2"/>
  <text name="n1" size="100,40" text="你好"/>
  <text name="n2" size="100,40" text="再见"><on c="c1" page="1" text="回头见"/></text>
  <text name="n3" size="100,40" text="12345"/>
</component>)";
    const auto pkg = PackageReader::ReadDir(dir.string());
    std::map<std::string, PackageText> texts;
    AddTexts(*pkg, texts);
    ASSERT_TRUE(texts.count("pkg.Tiny.Card.n2.c1.1.text"));
    const TableEntries table{{"pkg.Tiny.Card.n1.text", "你好"}, {"pkg.Tiny.Card.n2.text", "再会"}, {"pkg.Tiny.Card.n9.text", "旧的"}};
    const auto problems = OutOfStep(texts, table);
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("\"回头见\" has no entry pkg.Tiny.Card.n2.c1.1.text"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("now reads \"再见\""), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("pkg.Tiny.Card.n9.text"), std::string::npos) << problems[2];
    fs::remove_all(dir);
}

TEST_F(PackageTexts, AComponentIsBuiltInTheLanguageOfTheMomentAndRebuildsInTheOther) {
    struct Case {
        const char* component;
        const char* path;  // a child, through child components
        const char* zh;
        const char* en;
    };
    const Case cases[] = {
        {"UINotice", "n89", "提示", "Notice"},                                  // a text
        {"UIStart", "n224", "开始新的人生", "Start a New Life"},              // a button's title set on the child
        {"BtnCancel", "title", "取消", "Cancel"},                               // the component's own title
        {"UIAction", "n196", "今天想做点什么？", "What shall we do today?"},
        {"UICreateName", "n63", "", ""},                                        // an input: its prompt below
    };
    for (Lang lang : {Lang::En, Lang::Zh, Lang::En}) {
        Text::SetCurrent(lang);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.component) + "/" + c.path + " in " + std::string(Text::Code(lang)));
            auto* obj = dynamic_cast<GComponent*>(UIPackage::CreateObject("VeltranePackage", c.component));
            ASSERT_NE(obj, nullptr);
            GObject* child = obj->FindPath(c.path);
            ASSERT_NE(child, nullptr);
            const std::string want = lang == Lang::En ? c.en : c.zh;
            if (auto* input = child->As<GTextInput>())
                EXPECT_EQ(input->prompt, lang == Lang::En ? "Enter a name" : "输入名字");
            else if (auto* b = child->As<GButton>())
                EXPECT_EQ(b->Title(), want);
            else
                EXPECT_EQ(child->Text(), want);
            delete obj;
        }
    }
}

TEST_F(PackageTexts, PageLooksAndInheritedChildrenSpeakTheLanguageToo) {
    for (Lang lang : {Lang::En, Lang::Zh}) {
        Text::SetCurrent(lang);
        const bool en = lang == Lang::En;
        // A page look's text: the staff badge reads free, then on duty.
        auto* icon = dynamic_cast<GComponent*>(UIPackage::CreateObject("VeltranePackage", "StaffIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetChild("n253")->Text(), en ? "Free" : "空闲");
        icon->GetController("c1")->SetSelectedIndex(1);
        EXPECT_EQ(icon->GetChild("n253")->Text(), en ? "On duty" : "在岗");
        icon->GetController("c1")->SetSelectedIndex(0);
        EXPECT_EQ(icon->GetChild("n253")->Text(), en ? "Free" : "空闲");
        delete icon;
        // A child inherited from a template and given its own text by <set>.
        auto* map = dynamic_cast<GComponent*>(UIPackage::CreateObject("VeltranePackage", "ButtonWithMap"));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->GetChild("title")->Text(), en ? "Map" : "地图");
        delete map;
    }
}
