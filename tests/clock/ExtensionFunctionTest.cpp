/*
 * Checks the helper functions that turn game values into display text and whole numbers, and that
 * look goods up in ordered dictionaries. Text results run through one table of deferred calls,
 * while number conversion, missing names, lookups and area descriptions have tests of their own.
 * The helpers are called statically, but some of their results depend on shared state: area names
 * follow the current language and area descriptions the loaded configuration. The table expects
 * Chinese without choosing it, so a test that switches language has to put the old one back.
 */
#include "data/ExtensionFunction.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/Singleton.h"
#include "core/Text.h"
#include "data/ConfigManager.h"

namespace {

using EF = ExtensionFunction;

// One row of the table: a label for failure messages, the call and the exact text it must return.
struct TextCase {
    const char* name;
    // Deferred, so the helper runs inside the checking loop and not while the table is built. Each
    // lambda also fixes the overload, such as ShowNum for 64 or 32 bits.
    std::function<std::string()> call;
    std::string expected;
};

TEST(ExtensionFunctionTest, TextForms) {
    // Shortened numbers are cut, not rounded: 9'999'999 gives 9999K and 12345678901 gives 12B. The
    // 64-bit form shortens from 10000, the 32-bit one only above 100'000'000, and -50000 stays in
    // full. Colour channels are cut too: 0.5 of 255 is 127.5, so 7F, and 107.9 gives 6B. Staff
    // numbers are padded to five digits up to 123, yet 1234 is expected bare.
    const std::vector<TextCase> cases = {
        {"ShowNum 64 below ten thousand", [] { return EF::ShowNum(std::int64_t{9999}); }, "9999"},
        {"ShowNum 64 ten thousand", [] { return EF::ShowNum(std::int64_t{10000}); }, "10K"},
        {"ShowNum 64 last K", [] { return EF::ShowNum(std::int64_t{9'999'999}); }, "9999K"},
        {"ShowNum 64 millions", [] { return EF::ShowNum(std::int64_t{123456789}); }, "123M"},
        {"ShowNum 64 billions", [] { return EF::ShowNum(std::int64_t{12345678901}); }, "12B"},
        {"ShowNum 64 trillions", [] { return EF::ShowNum(std::int64_t{12'345'678'901'234}); }, "12T"},
        {"ShowNum 64 negative", [] { return EF::ShowNum(std::int64_t{-50000}); }, "-50000"},
        {"ShowNum 32 at the limit", [] { return EF::ShowNum(std::int32_t{100'000'000}); }, "100000000"},
        {"ShowNum 32 above", [] { return EF::ShowNum(std::int32_t{123'456'789}); }, "123M"},
        {"ToInt16 0", [] { return EF::ToInt16(0); }, "00"},
        {"ToInt16 171", [] { return EF::ToInt16(171); }, "AB"},
        {"ToInt16 255", [] { return EF::ToInt16(255); }, "FF"},
        {"ToInt16 clamps", [] { return EF::ToInt16(300) + EF::ToInt16(-4); }, "FF00"},
        {"SetColor unit floats", [] { return EF::SetColor("s", EF::Rgba{1, 0.5f, 0, 1}); }, "[color=#FF7F00]s[/color]"},
        {"SetColor byte floats", [] { return EF::SetColor("s", EF::Rgba{201, 255, 107.9f, 0}); },
         "[color=#C9FF6B]s[/color]"},
        {"SetColor text", [] { return EF::SetColor("5", std::string_view("#c9ff6b")); }, "[color=#c9ff6b]5[/color]"},
        {"SetColor text without #", [] { return EF::SetColor("5", std::string_view("red")); }, "5"},
        {"GetChineseWord 0", [] { return EF::GetChineseWord(0); }, "一"},
        {"GetChineseWord 1", [] { return EF::GetChineseWord(1); }, "一"},
        {"GetChineseWord 10", [] { return EF::GetChineseWord(10); }, "十"},
        {"GetChineseWord 16", [] { return EF::GetChineseWord(16); }, "十六"},
        {"GetProjectChineseWord", [] { return EF::GetProjectChineseWord(2); }, "项目二"},
        {"GetGoodsTypeName", [] { return EF::GetGoodsTypeName(GoodsType::House); }, "房产"},
        {"GetAreaTypeName", [] { return EF::GetAreaTypeName(AreaName::SouthWest); }, "西南地区"},
        {"GetAreaTypeName None", [] { return EF::GetAreaTypeName(AreaName::None); }, "请选择出身地"},
        {"GetAreaLabel", [] { return EF::GetAreaLabel(AreaName::SouthWest); }, "西南地区"},
        {"GetTitleTypeName", [] { return EF::GetTitleTypeName(0); }, "无称号"},
        {"GetProjectTypeName", [] { return EF::GetProjectTypeName(ProjectType::Electronics); }, "电子业"},
        {"heat 9", [] { return EF::GetGoodsReddegreeDescribe(9); }, "无人问津"},
        {"heat 10", [] { return EF::GetGoodsReddegreeDescribe(10); }, "冷淡"},
        {"heat 20", [] { return EF::GetGoodsReddegreeDescribe(20); }, "饱和"},
        {"heat 39", [] { return EF::GetGoodsReddegreeDescribe(39); }, "欢迎"},
        {"heat 49", [] { return EF::GetGoodsReddegreeDescribe(49); }, "热销"},
        {"heat 50", [] { return EF::GetGoodsReddegreeDescribe(50); }, "炙手可热"},
        // Against the goods' own heat: an antique of heat 8 selling 7 a day is not "无人问津".
        {"heat 7 of 8", [] { return EF::GetGoodsHeatDescribe(7, 8); }, "饱和"},
        {"heat 3 of 8", [] { return EF::GetGoodsHeatDescribe(3, 8); }, "无人问津"},
        {"heat 4 of 8", [] { return EF::GetGoodsHeatDescribe(4, 8); }, "冷淡"},
        {"heat 8 of 8", [] { return EF::GetGoodsHeatDescribe(8, 8); }, "欢迎"},
        {"heat 13 of 8", [] { return EF::GetGoodsHeatDescribe(13, 8); }, "炙手可热"},
        {"heat 5 of 0", [] { return EF::GetGoodsHeatDescribe(5, 0); }, "炙手可热"},
        {"staff 7", [] { return EF::GetStaffNumber(7); }, "00007"},
        {"staff 42", [] { return EF::GetStaffNumber(42); }, "00042"},
        {"staff 123", [] { return EF::GetStaffNumber(123); }, "00123"},
        {"staff 1234", [] { return EF::GetStaffNumber(1234); }, "1234"},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the name tells which row failed.
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
}

// Two conversions with different manners: ToLong takes a float and yields a number even for NaN or
// values out of range, while Tolong takes text and throws on what it cannot read.
TEST(ExtensionFunctionTest, WholeNumbers) {
    // Below 2^24 (16777216) a float holds each whole number exactly, so no digit may be lost here.
    EXPECT_EQ(EF::ToLong(12345678.0f), 12345678);
    EXPECT_EQ(EF::ToLong(-2.7f), -2);
    EXPECT_EQ(EF::ToLong(2.7f), 2);
    // A plain cast of NaN or of 1e30 to a 64-bit integer is undefined in C++, so these need
    // handling before the cast: zero for NaN, the nearest limit for the others.
    EXPECT_EQ(EF::ToLong(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(EF::ToLong(1e30f), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(EF::ToLong(-1e30f), std::numeric_limits<std::int64_t>::min());

    EXPECT_EQ(EF::Tolong("12345"), 12345);
    // The fraction is dropped, not rounded, and -7.5 goes towards zero to -7.
    EXPECT_EQ(EF::Tolong("12345.99"), 12345);
    EXPECT_EQ(EF::Tolong("-7.5"), -7);
    // The largest value must come back to the last digit, which a detour through double would not
    // give: it would round to 2^63.
    EXPECT_EQ(EF::Tolong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // A digit is required before the point, trailing letters are refused, and one above the
    // maximum throws where ToLong would clamp.
    for (const char* bad : {"", ".5", "abc", "12a", "9223372036854775808", "-"})
        EXPECT_THROW(EF::Tolong(bad), PlainError) << '"' << bad << '"';
}

// In English an area on its own reads without the article its sentences give it.
TEST(ExtensionFunctionTest, AnAreaAsALabelHasNoArticleInEnglish) {
    // The language is shared by the whole process. A failed EXPECT does not leave the test, so the
    // restore at the end still runs; an ASSERT in between could skip it.
    const Lang was = Text::Current();
    Text::SetCurrent(Lang::En);
    EXPECT_EQ(EF::GetAreaTypeName(AreaName::NorthWest), "the Northwest");
    EXPECT_EQ(EF::GetAreaLabel(AreaName::NorthWest), "Northwest");
    EXPECT_EQ(EF::GetAreaLabel(AreaName::East), "East China");
    Text::SetCurrent(was);
}

TEST(ExtensionFunctionTest, ValuesWithoutANameAreErrors) {
    // -1 and 17 lie just outside the accepted range of 0 to 16.
    EXPECT_THROW(EF::GetChineseWord(-1), PlainError);
    EXPECT_THROW(EF::GetChineseWord(17), PlainError);
    EXPECT_THROW(EF::GetGoodsTypeName(GoodsType::None), PlainError);
    // None is a valid area with a prompt as its text, so a value outside the named ones is forced
    // by a cast. For goods and projects None itself throws.
    EXPECT_THROW(EF::GetAreaTypeName(static_cast<AreaName>(8)), PlainError);
    EXPECT_THROW(EF::GetTitleTypeName(1), PlainError);
    EXPECT_THROW(EF::GetProjectTypeName(ProjectType::None), PlainError);
}

TEST(ExtensionFunctionTest, DictionaryLookupsFollowInsertionOrder) {
    // Keys out of order: the position counts, not the key.
    OrderedDict<std::int32_t, Goods> market;
    // Position 0 is key 9, the largest, so a container sorted by key would fail the checks below.
    market.Set(9, Goods{90, 1, 1, 1});
    market.Set(5, Goods{50, 1, 1, 1});
    market.Set(8, Goods{50, 2, 2, 2});
    // ASSERT, because the next line dereferences the result.
    ASSERT_NE(EF::GetGoodsFormDicIndex(market, 1), nullptr);
    EXPECT_EQ(EF::GetGoodsFormDicIndex(market, 1)->Id, 50);
    EXPECT_EQ(EF::GetGoodsFormDicIndex(market, 0)->Id, 90);
    // With three entries, 3 is the first position past the end; it and a negative one give
    // nullptr, not an exception.
    EXPECT_EQ(EF::GetGoodsFormDicIndex(market, 3), nullptr);
    EXPECT_EQ(EF::GetGoodsFormDicIndex(market, -1), nullptr);
    EXPECT_EQ(EF::GetGoodsKeyFormGoodsId(market, 50), 5);  // the first of two holding the goods
    // Goods not found give -1, so callers must test the key before using it.
    EXPECT_EQ(EF::GetGoodsKeyFormGoodsId(market, 70), -1);

    OrderedDict<std::int32_t, OnSellGoods> onSale;
    OnSellGoods slot;
    slot.Id = 7;
    onSale.Set(2, slot);
    // Looked up through a const dictionary here and a mutable one below, and both must compile.
    // The entry has key 2 but position 0.
    ASSERT_NE(EF::GetGoodsFormDicIndex(std::as_const(onSale), 0), nullptr);
    EXPECT_EQ(EF::GetGoodsFormDicIndex(std::as_const(onSale), 0)->Id, 7);
    EXPECT_EQ(EF::GetGoodsFormDicIndex(onSale, 1), nullptr);
}

TEST(ExtensionFunctionTest, AreaInfoComesFromTheConfiguration) {
    Singletons::ResetAll();
    // South is the only entry and stands at index 0, although its saved value is 1, so it has to
    // be found by Type and not by position.
    Config config;
    AreaConfig south;
    south.Type = AreaName::South;
    south.Describe2 = "南方";
    config.AreaConfigs.push_back(south);
    ConfigManager::UseConfig(config);
    EXPECT_EQ(EF::GetAreaTypeInfo(AreaName::South), "南方");
    // None gets a placeholder although the configuration has no entry for it.
    EXPECT_EQ(EF::GetAreaTypeInfo(AreaName::None), "暂无");
    EXPECT_THROW(EF::GetAreaTypeInfo(AreaName::North), PlainError);  // an area the document lacks
    Singletons::ResetAll();
}

}  // namespace
