#pragma once
// Small text and lookup helpers shared by many windows and managers: colour tags, short number forms,
// Chinese numerals, the display names of categories, areas and lines of business, heat words, lookups in
// the market's dictionaries by position, staff numbers.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Text.h"
#include "data/ConfigEnums.h"
#include "data/Goods.h"
#include "data/OrderedDict.h"

class ExtensionFunction {
public:
    // An RGBA colour of floats, either in 0..1 or already in 0..255.
    struct Rgba {
        float r = 0, g = 0, b = 0, a = 1;
    };

    // "[color=#RRGGBB]s[/color]"; alpha is ignored.
    static std::string SetColor(std::string_view s, Rgba color);
    // Tags s with a "#RRGGBB" colour text; any other colour text leaves s as it is.
    static std::string SetColor(std::string_view s, std::string_view Color);

    // The integral part of f (toward zero). NaN gives 0; values beyond the 64-bit range give its ends.
    static std::int64_t ToLong(float f);
    // The text up to its first "." as a whole number; a text that is not one throws PlainError.
    static std::int64_t Tolong(std::string_view s);

    // 9999, 10K, 123M, 12B, 10T: cash and asset amounts in the width of a label.
    static std::string ShowNum(std::int64_t Num);
    // Up to 100,000,000 as is, above that in millions.
    static std::string ShowNum(std::int32_t Num);

    // Two upper-case hex digits of a colour channel; values outside 0..255 are clamped to it.
    static std::string ToInt16(int i);

    // "一" for 0 and 1, then "二" ... "十六" ("1" ... "16" in English); anything else throws PlainError.
    static std::string GetChineseWord(int i);
    static std::string GetProjectChineseWord(int i);  // "项目一" / "Project 1"

    static std::string GetGoodsTypeName(GoodsType type);
    static std::string GetAreaTypeName(AreaName type);  // None reads "请选择出身地"
    static std::string GetAreaTypeName(AreaName type, Lang lang);  // in that language, whichever is in use
    // The name as a label on its own (a list entry, a badge, a heading); GetAreaTypeName for a sentence.
    static std::string GetAreaLabel(AreaName type);
    static std::string GetTitleTypeName(int titleName);
    // The area's travel description from the configuration; "暂无" for None.
    static std::string GetAreaTypeInfo(AreaName type);
    static std::string GetGoodsReddegreeDescribe(int Reddegree);
    // The heat of a goods where it is sold, in words against its configured heat (Reddegree of its
    // GoodsConfig): what a sale slot shows beside the units it sells a day.
    static std::string GetGoodsHeatDescribe(int Reddegree, int BaseReddegree);
    static std::string GetProjectTypeName(ProjectType type);

    // The value at position index in the dictionary's enumeration (insertion) order; null past the end.
    static const Goods* GetGoodsFormDicIndex(const OrderedDict<std::int32_t, Goods>& dic, int index);
    static Goods* GetGoodsFormDicIndex(OrderedDict<std::int32_t, Goods>& dic, int index);
    static const OnSellGoods* GetGoodsFormDicIndex(const OrderedDict<std::int32_t, OnSellGoods>& dic, int index);
    static OnSellGoods* GetGoodsFormDicIndex(OrderedDict<std::int32_t, OnSellGoods>& dic, int index);
    // The key of the first entry, in enumeration order, whose goods Id equals Id; -1 when none.
    static int GetGoodsKeyFormGoodsId(const OrderedDict<std::int32_t, Goods>& dic, int Id);

    // Staff numbers are shown five characters wide: 7 -> 00007, 123 -> 00123, 1234 -> 1234.
    static std::string GetStaffNumber(int Num);
};
