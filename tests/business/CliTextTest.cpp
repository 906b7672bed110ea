// What the command line prints amounts, dates and areas as, and takes areas as, in either language.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Text.h"
#include "tools/cli/CliOutput.h"

namespace {

// Checks how the command line words amounts, dates, counts and areas in Chinese and English, and
// how it reads a typed area. The output depends on one shared current language, so tests switch it
// through a scope guard: the default initializer of `was` runs before the constructor body and so
// captures the old language, which the destructor puts back. Guards therefore have to end in
// reverse order of their creation.
struct InLanguage {
    explicit InLanguage(Lang lang) { Text::SetCurrent(lang); }
    ~InLanguage() { Text::SetCurrent(was); }
    Lang was = Text::Current();
};

TEST(CliText, AmountsAndDatesInEachLanguage) {
    struct Case {
        std::int64_t n;
        const char* zhMoney;
        const char* enMoney;
        const char* enSigned;
    };
    // The sign stands before the ¥, zero gets no plus even when signed, and INT64_MIN is included
    // because its magnitude does not fit a signed 64-bit value, so plain negation would overflow.
    for (const Case& c : {Case{0, "0", "¥0", "¥0"}, Case{999, "999", "¥999", "+¥999"}, Case{1000, "1000", "¥1,000", "+¥1,000"},
                          Case{1250000, "1250000", "¥1,250,000", "+¥1,250,000"}, Case{-35, "-35", "-¥35", "-¥35"},
                          Case{-1234567, "-1234567", "-¥1,234,567", "-¥1,234,567"},
                          Case{INT64_MIN, "-9223372036854775808", "-¥9,223,372,036,854,775,808", "-¥9,223,372,036,854,775,808"}}) {
        {
            // The inner block ends this guard before the English one starts.
            const InLanguage zh(Lang::Zh);
            EXPECT_EQ(CliOut::Money(c.n), c.zhMoney);
            EXPECT_EQ(CliOut::Grouped(c.n), c.zhMoney);
        }
        const InLanguage en(Lang::En);
        EXPECT_EQ(CliOut::Money(c.n), c.enMoney);
        EXPECT_EQ(CliOut::SignedMoney(c.n), c.enSigned);
    }
    const InLanguage en(Lang::En);
    EXPECT_EQ(CliOut::Date(Time(1997, 1, 3)), "3 Jan 1997");
    EXPECT_EQ(CliOut::Date(2001, 12, 31), "31 Dec 2001");
    // An explicit language wins over the current one, which is English here.
    EXPECT_EQ(CliOut::Date(Time(1998, 2, 1), Lang::Zh), "1998年2月1日");
    // The result is a text key, not the text: a count of 1 adds "_1" where such a key exists.
    EXPECT_EQ(CliOut::Counted("cli.news.effect", 1), "cli.news.effect_1");
    EXPECT_EQ(CliOut::Counted("cli.news.effect", 2), "cli.news.effect");
    EXPECT_EQ(CliOut::Counted("cli.none", 1), "cli.none");  // a text with no singular of its own
}

TEST(CliText, AreasAreTakenInEitherLanguageAndShownInTheCurrentOne) {
    struct Case {
        const char* typed;
        AreaName area;
    };
    for (const Lang lang : {Lang::Zh, Lang::En}) {
        const InLanguage in(lang);
        // Every spelling has to work under both languages, so the typed language need not match
        // the current one.
        for (const Case& c : {Case{"华南", AreaName::South}, Case{"华南地区", AreaName::South}, Case{"South", AreaName::South},
                              Case{"south china", AreaName::South}, Case{"1", AreaName::South}, Case{"Central China", AreaName::Middle},
                              Case{"Middle", AreaName::Middle}, Case{"the Northwest", AreaName::NorthWest},
                              Case{"northwest", AreaName::NorthWest}, Case{"西南", AreaName::SouthWest}})
            EXPECT_EQ(CliOut::AreaArg(c.typed), c.area) << c.typed;
        // "China" or "the" alone names no area, and a doubled name shows that a matching beginning
        // is not enough.
        for (const char* wrong : {"Mars", "", "7", "China", "the", "华南华南"})
            EXPECT_THROW((void)CliOut::AreaArg(wrong), CliOut::UsageError) << wrong;
    }
    {
        const InLanguage zh(Lang::Zh);
        EXPECT_EQ(CliOut::AreaText(AreaName::North), "华北地区");
        // Just the start of the list is compared, so the later areas are left open.
        EXPECT_EQ(CliOut::AreaChoices().substr(0, std::string("华东 East、华南 South").size()), "华东 East、华南 South");
    }
    const InLanguage en(Lang::En);
    EXPECT_EQ(CliOut::AreaText(AreaName::North), "North China");
    EXPECT_EQ(CliOut::AreaText(AreaName::North, Lang::Zh), "华北地区");
    EXPECT_EQ(CliOut::AreaChoices().substr(0, std::string("East China (East), South China (South)").size()),
              "East China (East), South China (South)");
}

}  // namespace
