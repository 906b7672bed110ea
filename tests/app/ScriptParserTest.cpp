/*
 * Checks how script text is turned into steps or into complaints, without an app or a screen.
 * ParseScript takes a whole script and gives back its steps beside a list of errors, both carrying
 * the line they came from, and ParseScriptPath splits a single control path into segments. Each
 * kind of step fills its own few fields, so the tests read only those that matter for a step. No
 * state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace {

TEST(ScriptParser, ReadsEveryStep) {
    const auto script = ParseScript(R"(# a comment, then a blank line

click m_UI_UILogo/m_btnCADPA
longpress m_UI_UIOpeningStory 1.5
type m_UI_UICreateName/m_n63 张 三
type m_UI_UICreateName/m_n63 "  padded "
slide m_UI_UIMain/m_n91/m_slider 42.5
select m_UI_UITouXiang/m_n91 2
advance 2
expect-text m_UI_UILogo/m_LabelVersionNumber v 0.1.0
expect-page m_UI_UIMain m_c1 9
expect-visible m_UI_UIStory01
expect-gone m_UI_UIAgeFit
expect-record UserData /Cash 5000
expect-record UserData /Name 张三
expect-record UserData "" {"Cash": 5000}
expect-analytics Opening_number
expect-quit
dump UserData
screenshot out/logo.png
explore 3000 18446744073709551615
test-add-cash 450000
)");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().line << ": " << script.errors.front().message;
    ASSERT_EQ(script.steps.size(), 20u);
    const auto& s = script.steps;

    EXPECT_EQ(s[0].kind, StepKind::Click);
    EXPECT_EQ(s[0].line, 3);
    ASSERT_EQ(s[0].path.segments.size(), 2u);
    EXPECT_EQ(s[0].path.segments[1].name, "m_btnCADPA");

    EXPECT_EQ(s[1].kind, StepKind::LongPress);
    EXPECT_DOUBLE_EQ(s[1].number, 1.5);
    EXPECT_EQ(s[2].text, "张 三");  // the rest of the line, inner spaces kept
    // Quotes keep the outer spaces, and the quotes themselves are not part of the text.
    EXPECT_EQ(s[3].text, "  padded ");
    EXPECT_DOUBLE_EQ(s[4].number, 42.5);
    EXPECT_EQ(s[5].index, 2u);
    EXPECT_DOUBLE_EQ(s[6].number, 2.0);
    EXPECT_EQ(s[7].text, "v 0.1.0");
    EXPECT_EQ(s[8].text, "m_c1");
    EXPECT_EQ(s[8].index, 9u);
    EXPECT_EQ(s[11].pointer, "/Cash");
    EXPECT_EQ(s[11].value, nlohmann::json(5000));
    EXPECT_EQ(s[12].value, nlohmann::json("张三"));  // not JSON: compared as text
    // An empty JSON pointer means the whole document, so this step compares against the record
    // itself and not one field.
    EXPECT_EQ(s[13].pointer, "");
    EXPECT_EQ(s[13].value, nlohmann::json::parse(R"({"Cash": 5000})"));
    EXPECT_EQ(s[14].text, "Opening_number");
    EXPECT_EQ(s[15].kind, StepKind::ExpectQuit);
    EXPECT_EQ(s[16].text, "UserData");
    EXPECT_EQ(s[17].text, "out/logo.png");
    EXPECT_EQ(s[18].kind, StepKind::Explore);
    EXPECT_EQ(s[18].index, 3000u);
    EXPECT_EQ(s[18].seed, 18446744073709551615u);  // any 64-bit seed a failing walk printed
    EXPECT_EQ(s[19].kind, StepKind::TestAddCash);
    EXPECT_EQ(s[19].index, 450000u);
}

TEST(ScriptParser, ListItemsAreIndexes) {
    const auto path = ParseScriptPath("m_UI_UITouXiang/m_n91/2/m_n94");
    ASSERT_TRUE(path);
    ASSERT_EQ(path->segments.size(), 4u);
    EXPECT_FALSE(path->segments[1].index);
    // A part made of digits becomes an index, while a name such as m_n91 leaves the index unset.
    EXPECT_EQ(path->segments[2].index, 2u);
    EXPECT_EQ(path->segments[3].name, "m_n94");
}

TEST(ScriptParser, EveryMalformedLineIsReportedWithItsLine) {
    struct Case {
        const char* line;
        const char* complaint;  // a part of the message
    };
    const Case cases[] = {
        {"jump m_UI_UIMain", "unknown step"},
        {"click", "path is missing"},
        {"click a//b", "empty part"},
        {"click /a", "empty part"},
        {"click 3/m_n1", "screen name"},
        {"click a b", "unexpected"},
        {"advance", "seconds"},
        {"advance -1", "seconds"},
        {"advance soon", "seconds"},
        {"advance nan", "seconds"},
        {"longpress m_a", "seconds"},
        {"select m_a -1", "index"},
        {"select m_a 1.5", "index"},
        {"slide m_a high", "slider value"},
        {"expect-page m_UI_UIMain", "switch"},
        {"expect-page m_UI_UIMain m_c1", "index"},
        {"expect-record UserData", "pointer"},
        {"expect-record UserData Cash 5", "JSON pointer"},
        {"expect-record UserData /Cash", "value is missing"},
        {"expect-analytics", "event"},
        {"expect-quit now", "unexpected"},
        {"dump", "key"},
        {"screenshot shot.jpg", ".png"},
        {"explore 100", "seed"},
        {"explore many 1", "index"},
        {"explore 100 -3", "seed"},
        {"test-add-cash lots", "amount"},
    };
    std::string text = "advance 1\n";
    for (const auto& c : cases) text += std::string(c.line) + "\n";
    const auto script = ParseScript(text);
    EXPECT_EQ(script.steps.size(), 1u);
    ASSERT_EQ(script.errors.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(script.errors[i].line, static_cast<int>(i) + 2);
        EXPECT_EQ(script.errors[i].source, cases[i].line);
        EXPECT_NE(script.errors[i].message.find(cases[i].complaint), std::string::npos)
            << cases[i].line << " -> " << script.errors[i].message;
    }
}

TEST(ScriptParser, WindowsLineEndsAndIndentationAreFine) {
    const auto script = ParseScript("  advance 0.5\r\n\t# indented comment\r\nexpect-quit\r\n");
    ASSERT_TRUE(script.errors.empty());
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[1].line, 3);
}

}  // namespace
