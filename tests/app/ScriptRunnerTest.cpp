// The harness on the real app, headless: what a failing step reports.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "ui/GComponent.h"
#include "ui/GTextInput.h"
#include "ui/UIObjectFactory.h"
#include "game/GameSetup.h"

namespace {

// Each test gets a folder of its own, and Run plays a script on a fresh headless App whose data
// goes there. The tests then judge the returned status and the printed report: 0 when all steps
// pass, 1 when a step fails, 2 when the script does not parse.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        // The process id and the test's name keep test processes running side by side out of each
        // other's folder. An id can come round again, so leftovers are removed before the test
        // starts.
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("vt-runner-") + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override {
        // The data folder is process-wide state: left set, it would point the next test at a
        // folder deleted two lines below.
        Paths::SetDataFolder(std::nullopt);
        Singletons::ResetAll();
        std::filesystem::remove_all(dir_);
    }
    // Runs a script on a fresh app; returns the exit status, the report in `out`. `prepare` may put
    // more on the screen first.
    int Run(const std::string& text, std::string& out, const std::function<void()>& prepare = {}) {
        AppOptions options;
        options.headless = true;
        options.lang = Lang::Zh;  // the scripts read Chinese texts, whatever the machine's language
        options.dataDir = dir_;
        options.script = dir_ / "script.txt";
        options.screenshots = screenshots_;
        std::ostringstream report;
        int status = 0;
        {
            App app(options);
            app.Launch();
            // After Launch, so that what it adds joins a running app's screen, and before the
            // first step, so that the script can already reach it.
            if (prepare) prepare();
            status = ScriptRunner(app, report).Run(ParseScript(text));
        }
        // The stream outlives the block above, so the report is read only once the runner and the
        // app are gone.
        out = report.str();
        return status;
    }
    std::filesystem::path dir_;
    std::optional<std::filesystem::path> screenshots_;  // --screenshots
};

TEST_F(ScriptRunnerTest, AFailingStepSaysWhereWhatAndWhatWasThere) {
    struct Case {
        const char* script;
        const char* report;  // a part of what must be printed
    };
    const Case cases[] = {
        {"advance 0.5\nexpect-text m_UI_UILogo/m_LabelVersionNumber v 9\n",
         "line 2: expect-text m_UI_UILogo/m_LabelVersionNumber v 9\n  expected: text \"v 9\"\n  found:    text \"v " VELTRANE_VERSION "\""},
        {"click m_UI_UILogo/m_nope\n", "found:    no child m_nope in m_UI_UILogo"},
        {"expect-visible m_UI_UIMain\n", "found:    no screen m_UI_UIMain (the screens are: m_UI_UILogo)"},
        {"expect-record UserData /NoSuchField 1\n", "found:    no /NoSuchField in the record"},
        {"expect-quit\n", "found:    the app still running"},
        {"advance 2.1\nclick m_UI_UILogo/m_btnCADPA\n", "no screen m_UI_UILogo"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(Run(c.script, out), 1) << c.script;
        EXPECT_NE(out.find(c.report), std::string::npos) << c.script << "\n" << out;
        // SetUp runs once for the whole table, so the loop itself clears the saved data that the
        // next case would otherwise start from.
        std::filesystem::remove_all(dir_);
    }
}

TEST_F(ScriptRunnerTest, TypeReplacesAFieldsTextAsAPlayerWould) {
    auto addForm = [] {
        auto* form = new GComponent();
        form->name = "m_Form";
        form->ShowUI();
        auto* input = static_cast<GTextInput*>(UIObjectFactory::NewObject("input"));
        // The script calls this field m_n63 and still has to find it.
        input->name = "n63";
        input->SetSize(400, 60);
        // Text already in the field shows that typing replaces and does not append; the typed name
        // holds a space, so the argument runs to the end of the line.
        input->SetText("随机名字");
        form->AddChild(input);
    };
    std::string out;
    EXPECT_EQ(Run("type m_Form/m_n63 张 三\nexpect-text m_Form/m_n63 张 三\n", out, addForm), 0) << out;
    std::filesystem::remove_all(dir_);
    EXPECT_EQ(Run("type m_Form/m_nope x\n", out, addForm), 1);
    EXPECT_NE(out.find("no child m_nope in m_Form"), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, AMalformedScriptRunsNothing) {
    std::string out;
    // The first line is valid on its own; the second alone turns the status to 2.
    EXPECT_EQ(Run("advance 1\nadvance soon\n", out), 2);
    EXPECT_NE(out.find("line 2: advance soon"), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, ScreenshotsAreWrittenAsPng) {
    std::string out;
    const auto shot = dir_ / "shots" / "logo.png";
    ASSERT_EQ(Run("screenshot " + shot.string() + "\n", out), 0) << out;
    std::ifstream in(shot, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG starts with the byte 0x89 and then these three letters. If the file is absent, magic
    // stays zero and the comparison fails.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(ScriptRunnerTest, ARelativeScreenshotGoesToTheScreenshotsFolderOrBesideTheSavedGame) {
    struct Case {
        const char* what;
        std::optional<std::string> screenshots;  // under dir_
        std::string expected;                    // under dir_
    };
    const Case cases[] = {
        {"no --screenshots", std::nullopt, "a/logo.png"},
        {"--screenshots", "shots", "shots/a/logo.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Run copies this member into the app's options, so it is set before the call.
        screenshots_ = c.screenshots ? std::optional(dir_ / *c.screenshots) : std::nullopt;
        std::string out;
        ASSERT_EQ(Run("screenshot a/logo.png\n", out), 0) << out;
        EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / c.expected)) << out;
        // A relative path must not be resolved against the working directory, where it would
        // litter the place the tests run from.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "a" / "logo.png"));
        Singletons::ResetAll();
        GameSetup::Install();
        std::filesystem::remove_all(dir_);
    }
}

}  // namespace
