/*
 * Checks the way from marked-up text to laid-out lines. ApplyTemplateVars fills in the {name}
 * places, ParseRichText turns tags into styled spans, and LayoutText breaks those spans into lines
 * of runs. The layout tests measure with NullFontMetrics, so widths are plain arithmetic and need
 * no installed font: at size 10 a box of 40 holds four Chinese characters.
 */
#include <gtest/gtest.h>

#include "ui/RichText.h"
#include "ui/TextLayout.h"

TEST(RichText, ColourTagsBecomeSpans) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> spans;  // text, colour ("" = default)
    };
    const Case cases[] = {
        {"现金", {{"现金", ""}}},
        {"[color=#c9ff6b]12[/color]元", {{"12", "#C9FF6B"}, {"元", ""}}},
        {"[color=#FF0000]-3000[/color]", {{"-3000", "#FF0000"}}},
        {"a[color=#00FF00]b[color=#0000FF]c[/color]d[/color]e", {{"a", ""}, {"b", "#00FF00"}, {"c", "#0000FF"}, {"d", "#00FF00"}, {"e", ""}}},
        // Broken or unknown tags stay as written rather than vanish.
        {"[color=#zz]x[/color]", {{"[color=#zz]x[/color]", ""}}},
        {"[color=#FF0000]open", {{"open", "#FF0000"}}},
        {"[b]粗[/b]体", {{"粗", ""}, {"体", ""}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto spans = ParseRichText(c.text);
        // Has to end the test on a mismatch: the loop below indexes c.spans by the parsed count,
        // and one span too many would read past its end.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].first) << c.text;
            // Hex() writes upper case, so #c9ff6b in the text is expected as #C9FF6B.
            EXPECT_EQ(spans[i].color ? spans[i].color->Hex() : std::string(), c.spans[i].second) << c.text;
        }
    }
    EXPECT_TRUE(ParseRichText("[b]粗[/b]")[0].bold);
}

TEST(RichText, TemplateVariables) {
    std::map<std::string, std::string, std::less<>> vars{{"Asset", "1200"}, {"Name", "[color=#FF0000]王[/color]"}};
    EXPECT_EQ(ApplyTemplateVars("资产：{Asset=0}", vars), "资产：1200");
    // What follows the = is used only when the variable is missing: Asset above ignores its 0,
    // Money takes it.
    EXPECT_EQ(ApplyTemplateVars("资产：{Money=0}", vars), "资产：0");
    EXPECT_EQ(ApplyTemplateVars("{Money}元", vars), "元");
    EXPECT_EQ(ApplyTemplateVars("{ not a var } {x", vars), "{ not a var } {x");
    // A value may carry tags of its own, so variables go in before the markup is parsed or
    // stripped.
    EXPECT_EQ(StripRichText(ApplyTemplateVars("你好{Name}", vars)), "你好王");
}

TEST(TextLayout, ChineseWrapsAnywhereButKeepsPunctuation) {
    NullFontMetrics fm;  // one em per Chinese character
    TextStyle st;
    st.size = 10;
    auto lines = [&](const char* s, float width) {
        std::vector<std::string> out;
        // A height of 0 sets no limit: the cases below still get their two lines.
        for (const auto& l : LayoutText(ParseRichText(s), st, width, 0, true, false, fm).lines) {
            std::string t;
            for (const auto& r : l.runs) t += r.text;
            out.push_back(t);
        }
        return out;
    };
    EXPECT_EQ(lines("你当前的现金不足", 40), (std::vector<std::string>{"你当前的", "现金不足"}));
    // A comma never starts a line: the character before it moves down with it.
    EXPECT_EQ(lines("一二三四，五六", 40), (std::vector<std::string>{"一二三", "四，五六"}));
    // All six characters would fit in 100, so the break comes from the newline alone.
    EXPECT_EQ(lines("第一行\n第二行", 100), (std::vector<std::string>{"第一行", "第二行"}));
    // Latin words break at spaces.
    EXPECT_EQ(lines("aaa bbb", 25), (std::vector<std::string>{"aaa", "bbb"}));
}

TEST(TextLayout, EllipsisCutsWhatDoesNotFit) {
    NullFontMetrics fm;
    TextStyle st;
    st.size = 10;
    auto one = LayoutText(ParseRichText("你当前的现金不足"), st, 45, 0, false, true, fm);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_TRUE(one.truncated);
    // Four characters fit in 45, but the fourth gives way to make room for the mark.
    EXPECT_EQ(one.lines[0].runs[0].text, "你当前…");
    EXPECT_LE(one.width, 45.f);
    // Two lines fit in the height: the second ends with the ellipsis.
    auto two = LayoutText(ParseRichText("一二三四五六七八九十"), st, 40, 2 * fm.LineHeight(10), true, true, fm);
    // Ten characters at four to a line would need three.
    ASSERT_EQ(two.lines.size(), 2u);
    // The mark is three bytes in UTF-8, hence the last three bytes of the run.
    EXPECT_EQ(two.lines[1].runs.back().text.substr(two.lines[1].runs.back().text.size() - 3), "…");
    // English ends in three full stops on the baseline, not the mid-height Chinese mark.
    auto english = LayoutText(ParseRichText("Not enough cash"), st, 45, 0, false, true, fm);
    ASSERT_EQ(english.lines.size(), 1u);
    EXPECT_TRUE(english.truncated);
    const std::string cut = english.lines[0].runs[0].text;
    EXPECT_TRUE(cut.ends_with("...")) << cut;
    EXPECT_LE(english.width, 45.f);
}

TEST(TextLayout, AWordTooLongForTheLineIsBrokenAndSaysSo) {
    NullFontMetrics fm;
    TextStyle st;
    st.size = 10;
    EXPECT_TRUE(LayoutText(ParseRichText("Newspaper"), st, 30, 0, true, false, fm).brokeWord);
    EXPECT_FALSE(LayoutText(ParseRichText("News paper"), st, 30, 0, true, false, fm).brokeWord);
    // Chinese may break between characters, so wrapping 80 into 30 breaks no word.
    EXPECT_FALSE(LayoutText(ParseRichText("你当前的现金不足"), st, 30, 0, true, false, fm).brokeWord);
}
