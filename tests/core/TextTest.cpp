/*
 * Checks the lookup of texts by id, the filling of their fields, the choice of a language from a
 * code or locale, and the comparison of a Chinese text with its English one. That comparison is
 * used on the loaded tables and is itself tested on made-up pairs, which show the differences it
 * must catch.
 */
#include <gtest/gtest.h>

#include "core/NoticeText.h"
#include "core/Text.h"
#include "core/TextPairs.h"

namespace {

struct LangGuard {
    Lang was = Text::Current();
    ~LangGuard() { Text::SetCurrent(was); }
};

TEST(Text, TablesAreSoundAndEveryTextHasBothLanguages) {
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(Text::TableProblems().empty()) << Text::TableProblems().front();
    // Without entries the loop below would pass having compared nothing.
    ASSERT_FALSE(Text::Entries().empty());
    for (const auto& e : Text::Entries()) {
        for (const auto& p : TextPairs::Compare(e.zh, e.en)) ADD_FAILURE() << e.table << ": " << e.id << ": " << p;
    }
}

TEST(Text, ReadsInTheCurrentLanguage) {
    LangGuard guard;
    Text::SetCurrent(Lang::Zh);
    EXPECT_EQ(Tr("notice.cash_short"), "你当前的现金不足");
    // The constant is turned into text at each conversion, in the language then current: Chinese
    // here, English after the switch below.
    const std::string notice = NoticeText::InsufficientBalance;
    EXPECT_EQ(notice, NoticeText::InsufficientBalance);
    Text::SetCurrent(Lang::En);
    EXPECT_EQ(Tr("notice.cash_short"), "You don't have enough cash");
    EXPECT_EQ(std::string_view(NoticeText::InsufficientBalance), "You don't have enough cash");
    // A language named in the call wins over the current one, which is English by now.
    EXPECT_EQ(Text::Get("notice.cash_short", Lang::Zh), "你当前的现金不足");
    EXPECT_EQ(Tr("no.such.text"), "no.such.text");
    EXPECT_FALSE(Text::Has("no.such.text"));
}

TEST(Text, FillsNamedFieldsAndSurvivesABadText) {
    EXPECT_EQ(Text::FormatArgs("{n} × {name}", fmt::make_format_args(fmt::arg("n", 3), fmt::arg("name", "Rice"))), "3 × Rice");
    // fmt throws on a field it has no argument for; FormatArgs gives back the unfilled text
    // instead.
    EXPECT_EQ(Text::FormatArgs("{missing}", fmt::make_format_args(fmt::arg("n", 3))), "{missing}");
}

TEST(Text, LanguageCodesAndLocales) {
    EXPECT_EQ(Text::Parse("EN"), Lang::En);
    EXPECT_EQ(Text::Parse("zh"), Lang::Zh);
    EXPECT_EQ(Text::Parse("fr"), std::nullopt);
    struct Case {
        const char* locale;
        Lang lang;
    };
    // The language part must be exactly "en", in either case, so "eng" doesn't count. Unlike
    // Parse, which refuses "fr", this falls back to Chinese.
    for (const Case c : {Case{"en_GB.UTF-8", Lang::En}, Case{"en-US", Lang::En}, Case{"en", Lang::En}, Case{"EN_us", Lang::En},
                         Case{"zh_CN.UTF-8", Lang::Zh}, Case{"C.UTF-8", Lang::Zh}, Case{"", Lang::Zh}, Case{"eng", Lang::Zh},
                         Case{"de_DE", Lang::Zh}}) {
        EXPECT_EQ(Text::FromLocale(c.locale), c.lang) << c.locale;
    }
}

TEST(TextPairs, FindsWhatAnEnglishTextLacks) {
    struct Case {
        const char* zh;
        const char* en;
        bool sound;
    };
    // Placeholders, field names and colour tags must survive translation; the sample after "=" may
    // change. Empty English, or Chinese characters left in it, fails too.
    for (const Case c : {
             Case{"xx送你yy，关系提升z。", "xx gives you yy. Relationship +z.", true},
             Case{"xx送你yy，关系提升z。", "xx gives you a gift. Relationship +z.", false},  // yy lost
             Case{"损失x元", "You lose ¥x, next time be careful.", true},                       // "next" is no marker
             Case{"损失x元", "You lose money.", false},
             Case{"资产：{Asset=0}", "Assets: {Asset=0}", true},
             Case{"资产：{Asset=0}", "Assets: {Cash=0}", false},
             Case{"{Name=钟岳川}收下了", "{Name=Zhong Yuechuan} accepts", true},  // a variable's sample is translated
             Case{"{Name=钟岳川}收下了", "Zhong Yuechuan accepts", false},
             Case{"买入{n}件", "Bought {n}", true},
             Case{"[color=#FF0000]亏损[/color]", "[color=#FF0000]Loss[/color]", true},
             Case{"[color=#FF0000]亏损[/color]", "Loss", false},
             Case{"现金不足", "", false},
             Case{"现金不足", "Not enough 现金", false},
         }) {
        EXPECT_EQ(TextPairs::Compare(c.zh, c.en).empty(), c.sound) << c.zh << " / " << c.en;
    }
}

}  // namespace
